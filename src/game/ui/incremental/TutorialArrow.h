#pragma once

#include "platform/core/Ref.h"

namespace Platform {
class Engine;
class Node;
}  // namespace Platform

namespace Game::UI {

// The bobbing arrow above a purchase button during the player's first purchases.
class TutorialArrow {
public:
    // Shows the arrow and starts it bobbing to local y `bobY` and back for ever.
    static void Show(Platform::Engine& engine, Platform::Node& arrow, float bobY);
    static void Hide(Platform::Engine& engine, Platform::Node& arrow);
    // Shows a hidden arrow when it is wanted and hides a shown one when it is not; a gone arrow is left.
    static void Follow(Platform::Engine& engine, const Platform::Ref<Platform::Node>& arrow, bool wanted, float bobY);
};

}  // namespace Game::UI
