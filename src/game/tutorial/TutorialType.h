/*
 * Lists the gestures and converts them to their names and back. TutorialTypeNamed has no table of
 * its own: it tries TutorialTypeName on each number in turn.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Game::Tutorial {

// The gestures the tutorial hand can mime.
enum class TutorialType : int32_t {
    // The values must run from 0 without gaps and end with DragLeftRight, the upper bound both in
    // TutorialTypeNamed and in TutorialManager::Show. A gesture added after it is refused by both
    // until they are changed.
    Tap = 0,
    TapAndHold = 1,
    HoldAndDrag = 2,
    SwipeLeft = 3,
    SwipeRight = 4,
    SwipeUp = 5,
    InvisibleJoystick = 6,
    Circle = 7,
    DragLeftRight = 8,
};

constexpr std::string_view TutorialTypeName(TutorialType type) {
    switch (type) {
        case TutorialType::Tap: return "Tap";
        case TutorialType::TapAndHold: return "TapAndHold";
        case TutorialType::HoldAndDrag: return "HoldAndDrag";
        case TutorialType::SwipeLeft: return "SwipeLeft";
        case TutorialType::SwipeRight: return "SwipeRight";
        case TutorialType::SwipeUp: return "SwipeUp";
        case TutorialType::InvisibleJoystick: return "InvisibleJoystick";
        case TutorialType::Circle: return "Circle";
        case TutorialType::DragLeftRight: return "DragLeftRight";
    }
    return {};
}

// The member of that name, or none.
inline std::optional<TutorialType> TutorialTypeNamed(std::string_view name) {
    // The match is exact, so "tap" finds nothing.
    for (int32_t i = 0; i <= static_cast<int32_t>(TutorialType::DragLeftRight); ++i)
        if (TutorialTypeName(static_cast<TutorialType>(i)) == name) return static_cast<TutorialType>(i);
    return std::nullopt;
}

}  // namespace Game::Tutorial
