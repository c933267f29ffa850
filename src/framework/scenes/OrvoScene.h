#pragma once

#include <cstdint>
#include <string_view>

namespace Helpers::OrvoScenes {

// The game's scenes. A scene is loaded by its member's name, so the play scene is "Game".
enum class OrvoScene : int32_t {
    None = 0,
    Opening = 1,
    Game = 2,
};

// The member's name ("None", "Opening", "Game"); empty for a value that is no member.
constexpr std::string_view OrvoSceneName(OrvoScene scene) {
    switch (scene) {
        case OrvoScene::None: return "None";
        case OrvoScene::Opening: return "Opening";
        case OrvoScene::Game: return "Game";
    }
    return {};
}

}  // namespace Helpers::OrvoScenes
