#pragma once

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/TempFolder.h"

namespace Testing {

// A headless engine for one test, with a data folder of its own that goes with the test.
// `Frames(n)` runs n frames of exactly 1/60 s. The engine is torn down in TearDown, before the
// members of a derived fixture go, so teardown callbacks may still use them (a derived TearDown
// must call this one).
class EngineFixture : public ::testing::Test {
protected:
    TempFolder dataFolder;
    Platform::HeadlessBackend backend;
    std::unique_ptr<Platform::Engine> engineOwner =
        std::make_unique<Platform::Engine>(backend, Platform::EngineOptions{.dataFolder = dataFolder.path()});
    Platform::Engine& engine = *engineOwner;

    void TearDown() override { engineOwner.reset(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step();
    }
    // Runs frames until `seconds` of game time have passed.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
};

}  // namespace Testing
