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
};

}  // namespace Game::UI
