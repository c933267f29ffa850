#pragma once

#include "game/ui/offers/Offers.h"

namespace Platform {
class Engine;
}

namespace Game::UI {

// Makes the play screen's rewarded offers on the 1080 x 1920 reference canvas: the boost buttons
// in two columns at the screen's sides, the special-jet panel under the coin counter, and the offer
// popup over everything but the info text. The elements a player taps carry stable names:
// "offer.speed", "offer.autoclick", "offer.income", "offer.specialjet", "offer.addmerge", and in the
// popup "popup.claim" and "popup.nothanks". A running boost's countdown is "<offer>.timer"; the
// popup's title "popup.title"; the special-jet panel's sum "offer.specialjet.earned".
class OffersBuilder {
public:
    static constexpr int kSortOrder = 110;
    // Above the settings and rate-us popups (500), below the info text.
    static constexpr int kPopupSortOrder = 520;

    static Offers Build(Platform::Engine& engine);
};

}  // namespace Game::UI
