#pragma once

namespace Platform {
class Engine;
}

namespace Game::LeaderBoard {

class Button_LeaderBoard;
class LeaderB_Popup;
class LeaderBoardEarnStarAnimation;

// The leaderboard's parts of the play screen, as built.
struct LeaderBoardScreen {
    Button_LeaderBoard* button = nullptr;
    LeaderB_Popup* popup = nullptr;
    LeaderBoardEarnStarAnimation* star = nullptr;
};

// Lays out the leaderboard button with its hint, the flying star and the leaderboard panel with
// its rank rows and the name editor, on a screen canvas above the HUD and below the dialogs. The
// rank table comes from the shipped asset.
class LeaderBoardBuilder {
public:
    static constexpr int kSortOrder = 450;
    // Rank rows in the list: every stored competitor and the player.
    static constexpr int kRowCount = 91;

    static LeaderBoardScreen Build(Platform::Engine& engine);
};

}  // namespace Game::LeaderBoard
