/*
 * Checks how the engine's scheduler runs coroutines: when they first run, what wakes them again,
 * what ends them and where their memory comes from. The small routines report through references
 * to a test's local variables, so those locals must live as long as the routine may resume. Tests
 * start a routine on the scheduler or through a component, move time on with `Frames`, and compare
 * counters or a journal. A frame of the fixture is a sixtieth of a second of game time, which the
 * waits rely on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/EngineFixture.h"

namespace {

using Platform::Component;
using Platform::Routine;

class Owner : public Component {};

// Counts before it suspends, so the counter is one ahead of the frames that have passed since the
// start. It has no end of its own and must be stopped from outside.
Routine CountFrames(int& counter) {
    for (;;) {
        ++counter;
        co_await Platform::NextFrame{};
    }
}

// Notes the frame in which the wait ended, so a test can check the exact frame and not just that
// it came.
Routine AfterGameSeconds(double seconds, std::vector<int64_t>& frames, const Platform::Engine& engine) {
    co_await Platform::WaitSeconds{seconds};
    frames.push_back(engine.time().frameCount);
}

Routine AfterRealSeconds(double seconds, bool& done) {
    co_await Platform::WaitRealtime{seconds};
    done = true;
}

class RoutineTest : public Testing::EngineFixture {};

TEST_F(RoutineTest, FirstStepRunsInsideStartAndLaterStepsOncePerFrame) {
    int counter = 0;
    auto handle = engine.routines().Start(CountFrames(counter), nullptr);
    EXPECT_EQ(counter, 1);
    Frames(3);
    // One from the start plus one for each of three frames.
    EXPECT_EQ(counter, 4);
    engine.routines().Stop(handle);
    Frames(2);
    EXPECT_EQ(counter, 4);
    EXPECT_FALSE(engine.routines().IsRunning(handle));
    engine.routines().Stop(handle);  // stale handle: nothing happens
}

TEST_F(RoutineTest, RoutineOfADestroyedOrDeactivatedComponentNeverResumes) {
    // Both ways of losing the owner go through the same steps. `counter` belongs to one round of
    // the loop, so a routine that outlived its round would write to a dead variable.
    for (const bool destroy : {true, false}) {
        auto& node = engine.CreateNode("owner");
        auto& owner = node.AddComponent<Owner>();
        int counter = 0;
        owner.StartRoutine(CountFrames(counter));
        Frames(1);
        // One count inside StartRoutine and one from the single frame.
        EXPECT_EQ(counter, 2);
        if (destroy) {
            node.Destroy();
        } else {
            node.SetActive(false);
        }
        Frames(3);
        if (!destroy) {
            node.SetActive(true);  // coming back does not bring the routine back
            Frames(2);
        }
        EXPECT_EQ(counter, 2) << (destroy ? "destroyed" : "deactivated");
    }
}

TEST_F(RoutineTest, GameAndRealTimeWaitsFollowTheirOwnClocks) {
    std::vector<int64_t> frames;
    engine.routines().Start(AfterGameSeconds(1.0, frames, engine), nullptr);
    // One frame short of the 60 that make up 1.0 s.
    Frames(59);
    EXPECT_TRUE(frames.empty());
    Frames(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], 60);

    // Real time stands still while game time runs: the real-time wait does not end.
    backend.SetRealTimeFollowsFrames(false);
    bool realDone = false;
    engine.routines().Start(AfterRealSeconds(0.5, realDone), nullptr);
    // Two seconds of game time, four times the wait, yet the real clock has not moved.
    Frames(120);
    EXPECT_FALSE(realDone);
    // Moves the real clock by exactly the wait; the routine still needs a frame in which to be
    // resumed.
    backend.AdvanceRealTime(0.5);
    Frames(1);
    EXPECT_TRUE(realDone);
}

Routine EndOfFrameMark(std::vector<std::string>& journal) {
    co_await Platform::EndOfFrame{};
    journal.push_back("end of frame");
}

class LateRecorder : public Component {
public:
    explicit LateRecorder(std::vector<std::string>& journal) : journal_(journal) {}
    void LateUpdate() override { journal_.push_back("late update"); }

private:
    std::vector<std::string>& journal_;
};

TEST_F(RoutineTest, EndOfFrameWaitResumesAfterLateUpdateOfTheSameFrame) {
    std::vector<std::string> journal;
    engine.CreateNode("late").AddComponent<LateRecorder>(journal);
    // The routine is suspended before the frame begins, so its place in the journal depends only
    // on when EndOfFrame wakes it.
    engine.routines().Start(EndOfFrameMark(journal), nullptr);
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"late update", "end of frame"}));
}

Routine Throws() {
    co_await Platform::NextFrame{};
    throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AnErrorEndsOnlyThatRoutine) {
    int counter = 0;
    engine.routines().Start(Throws(), nullptr);
    engine.routines().Start(CountFrames(counter), nullptr);
    // Swallows the log output of the frames in which the routine throws; the former sink is put
    // back right after them.
    auto previous = Platform::Log::SetSink([](Platform::LogLevel, std::string_view) {});
    Frames(2);
    Platform::Log::SetSink(previous);
    // Start gives 1 and the two frames give 2 more, so the counting routine went on in the frame
    // where the other one threw.
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(engine.routines().RunningCount(), 1u);
}

// The macros enclose routines whose coroutine memory comes from the `RoutineFrames` passed as an
// argument. The parameter has no name because the body does not use it.
FLYWAYS_RECYCLED_ROUTINE_BEGIN
Routine WaitFrames(Platform::RoutineFrames&, int frames, int& finished) {
    for (int frame = 0; frame < frames; ++frame) co_await Platform::NextFrame{};
    ++finished;
}
FLYWAYS_RECYCLED_ROUTINE_END

// A component whose routine is a member function, as most are.
class Blinker : public Component {
public:
    // `RoutineMemory()` hands over the memory store, so the member routine recycles like the free
    // one above.
    void Blink() { StartRoutine(Blinks(RoutineMemory())); }
    int blinks = 0;

private:
    FLYWAYS_RECYCLED_ROUTINE_BEGIN
    Routine Blinks(Platform::RoutineFrames&) {
        co_await Platform::NextFrame{};
        ++blinks;
    }
    FLYWAYS_RECYCLED_ROUTINE_END
};

TEST_F(RoutineTest, RoutinesStartedAgainAndAgainReuseTheMemoryOfFinishedOnes) {
    Platform::RoutineFrames& frames = engine.routines().Frames();
    int finished = 0;
    // However each one ends (finished, stopped, never started), its memory waits for the next.
    engine.routines().Start(WaitFrames(frames, 1, finished), nullptr);
    Frames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(frames.Kept(), 1u);
    // Needs five frames, so it is still waiting when it is stopped.
    const auto stopped = engine.routines().Start(WaitFrames(frames, 5, finished), nullptr);
    EXPECT_EQ(frames.Kept(), 0u) << "taken from the kept one";
    engine.routines().Stop(stopped);
    EXPECT_EQ(frames.Kept(), 1u);
    { Routine unused = WaitFrames(frames, 1, finished); }
    // The unstarted routine took the one kept block and gave it back when its scope ended, so the
    // count is the same as before.
    EXPECT_EQ(frames.Kept(), 1u);

    auto& blinker = engine.CreateNode("blinker").AddComponent<Blinker>();
    for (int i = 0; i < 3; ++i) {
        // Each blink finishes within the one frame that follows, so its memory is back before the
        // next one starts.
        blinker.Blink();
        Frames(1);
    }
    EXPECT_EQ(blinker.blinks, 3);
    // One block from WaitFrames and one from Blinks. Without reuse, the three blinks alone would
    // have left three.
    EXPECT_EQ(frames.Kept(), 2u) << "one of each size, each used three times";

    // Routines still running when the scheduler goes give their memory back before it goes.
    for (int i = 0; i < 4; ++i) engine.routines().Start(WaitFrames(frames, 100, finished), nullptr);
}

}  // namespace
