#pragma once

namespace Helpers::Ads {
class AdManager;
}
namespace Helpers::Analytics {
class AnalyticsManager;
}
namespace Helpers::Haptic {
class HapticManager;
}
namespace Helpers::Notifications {
class InfoText;
}
namespace Helpers::User {
class UserDataManager;
}
namespace Game::Camera {
class CameraManager;
}
namespace Game::Map {
class GameProgress;
}

namespace Game::LeaderBoard {

// What the leaderboard's parts of the play screen reach, handed over in the scene's wiring step.
// Any of them may be missing (a test scene); the parts then skip what needs it.
struct LeaderBoardServices {
    Helpers::User::UserDataManager* udm = nullptr;
    Helpers::Ads::AdManager* adManager = nullptr;
    Helpers::Analytics::AnalyticsManager* analytics = nullptr;
    Helpers::Haptic::HapticManager* haptics = nullptr;
    Helpers::Notifications::InfoText* infoText = nullptr;
    Game::Map::GameProgress* progress = nullptr;
    Game::Camera::CameraManager* camera = nullptr;
};

}  // namespace Game::LeaderBoard
