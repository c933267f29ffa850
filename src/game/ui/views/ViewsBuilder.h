#pragma once

namespace Platform {
class Engine;
class Node;
}  // namespace Platform

namespace Game::Views {

class FailView;
class GameView;
class MergeAnimation;
class SuccessView;

// Makes the screens of the game states beside the play screen, each on a canvas of its own, and
// the full-screen merge animation. Stable names: "view.game" with "button.taptostart" and
// "button.settings"; "view.success" with "success.earnings", "button.claim" and "button.nothanks";
// "view.fail" with "button.retry"; "merge.panel".
class ViewsBuilder {
public:
    // Above the HUD, below the popups.
    static constexpr int kMergePanelSortOrder = 150;
    static constexpr int kViewSortOrder = 200;

    struct Views {
        GameView* game = nullptr;
        SuccessView* success = nullptr;
        FailView* fail = nullptr;
        Platform::Node* mergePanel = nullptr;
        MergeAnimation* mergeAnimation = nullptr;
    };

    static Views Build(Platform::Engine& engine);
};

}  // namespace Game::Views
