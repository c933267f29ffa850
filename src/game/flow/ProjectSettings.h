#pragma once

#include <string_view>

namespace Game::Flow {

// Settings of the project that live outside the scenes.
struct ProjectSettings {
    // The game's page in the store, where the update notice sends the player.
    static constexpr std::string_view PlayStoreUrl = "https://play.google.com/store/apps/details?id=com.flyways.game";
    // The pages the settings popup links to.
    static constexpr std::string_view TermsOfUseUrl = "https://flyways.game/terms";
    static constexpr std::string_view PrivacyPolicyUrl = "https://flyways.game/privacy";
};

}  // namespace Game::Flow
