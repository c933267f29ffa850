#pragma once

namespace Platform {
class Node;
}

namespace Game::UI {

class ClaimAnimation;

// Makes the success view's claim animation under `parent`, hidden until it plays: a bundle of notes
// with coins around it over the whole view. Its timing meets the coin counter's count-up, which
// starts 1.2333333 s after the claim and lasts 0.7 s: the notes appear for 0.4 s, rest until the
// count-up starts, then leave for 0.7 s, and the animation ends a little after the count-up.
class ClaimAnimationBuilder {
public:
    static constexpr float kTotalDuration = 2.0f;
    static constexpr float kMoneyAppearDuration = 0.4f;
    static constexpr float kIntermediateDuration = 0.8333333f;
    static constexpr float kMoneyDisappearDuration = 0.7f;

    static ClaimAnimation& Build(Platform::Node& parent);
};

}  // namespace Game::UI
