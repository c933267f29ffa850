#pragma once

namespace Platform {

class Engine;

// What a back end gives the engine: the clock, the frame's input and events, and drawing.
// The headless back end runs a deterministic clock; the window back end a real one.
class Backend {
public:
    virtual ~Backend() = default;

    // Game seconds the frame about to run covers.
    virtual double NextFrameDelta(const Engine& engine) = 0;
    // Wall-clock seconds since start-up, read once at the start of every frame.
    virtual double RealTimeSinceStartup() = 0;
    // Feeds the frame's touches and application events (focus, low memory, quit) to the engine.
    virtual void PollEvents(Engine& engine) = 0;
    // Draws the frame. Runs after LateUpdate and before end-of-frame routines.
    virtual void Render(Engine& engine) { (void)engine; }
};

}  // namespace Platform
