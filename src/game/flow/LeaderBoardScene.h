#pragma once

namespace Platform {
class Engine;
struct Scene;
}  // namespace Platform

namespace Game::Flow {

// The composition root of the race scene "LeaderBoard", loaded on top of the play scene for a
// visit: the visited competitor's maps far from the player's own, a camera over them, and the
// header with the way back. It reads the competitor from the leaderboard panel.
class LeaderBoardScene {
public:
    static constexpr const char* kName = "LeaderBoard";
    // Where the race maps stand, well away from the player's maps.
    static constexpr float kWorldOffsetY = 1000.0f;
    static constexpr int kCameraPriority = 1000;
    static constexpr int kSortOrder = 600;

    static void Build(Platform::Engine& engine, Platform::Scene& scene);
};

}  // namespace Game::Flow
