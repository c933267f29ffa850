#pragma once

namespace Platform {
class Node;
}

namespace Game::UI {

class ProgressDisplay;

// Makes the success view's progress bar under `parent`, above the view's centre: a 140 x 300 bar
// that fills upwards, with its caption below it. The fill is a plain colour over an empty bar, with
// a shine, a line on its top edge and a glow that shows while it fills.
class ProgressDisplayBuilder {
public:
    static constexpr float kBarWidth = 140.0f;
    static constexpr float kProgressHeight = 300.0f;  // the bar's full height
    static constexpr float kDuration = 1.0f;

    static ProgressDisplay& Build(Platform::Node& parent);
};

}  // namespace Game::UI
