#pragma once

#include <cstdint>
#include <string_view>

namespace Game::PopupSystem {

// The modal popups of the play scene that the popup controller shows.
enum class PopupType : int32_t { None = 0, Settings = 1, RateUs = 2 };

// The member's name ("Settings"), as logs and the state line write it.
constexpr std::string_view PopupTypeName(PopupType type) {
    switch (type) {
        case PopupType::None: return "None";
        case PopupType::Settings: return "Settings";
        case PopupType::RateUs: return "RateUs";
    }
    return "None";
}

}  // namespace Game::PopupSystem
