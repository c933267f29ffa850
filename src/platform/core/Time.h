#pragma once

#include <cstdint>

namespace Platform {

// The frame clock as the game sees it. The engine writes it at the start of every frame;
// everything else reads it.
struct Time {
    float deltaTime = 0.0f;          // game seconds since the previous frame (scaled)
    float unscaledDeltaTime = 0.0f;  // wall-clock seconds since the previous frame
    double time = 0.0;               // game seconds since start-up, at the start of this frame
    double unscaledTime = 0.0;       // wall-clock seconds since start-up, at the start of this frame
    float timeScale = 1.0f;          // the game never changes it; kept so both clocks stay honest
    int targetFrameRate = 60;
    int64_t frameCount = 0;  // frames started so far; the first frame is 1
};

}  // namespace Platform
