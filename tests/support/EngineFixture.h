#pragma once

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessBackend.h"

namespace Testing {

// A headless engine for one test. `Frames(n)` runs n frames of exactly 1/60 s.
class EngineFixture : public ::testing::Test {
protected:
    Platform::HeadlessBackend backend;
    Platform::Engine engine{backend};

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step();
    }
    // Runs frames until `seconds` of game time have passed.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
};

}  // namespace Testing
