/*
 * Checks how queued touches travel through the touch handler: a frame orders them by phase, raises
 * the matching event for each touch and then calls the registered gestures. Tests queue touches on
 * the backend, run a frame and compare a journal of text entries, so both the calls and their
 * order are pinned. Listeners and gestures have to be in place before the frame that delivers the
 * touches. Other tests cover the per-engine instance, gesture registration by class, lookups by
 * index and the screen values a handler keeps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/input/TouchHandler.h"
#include "platform/scenes/SceneManager.h"
#include "support/EngineFixture.h"

namespace {

using Helpers::TouchSystem::GestureHandler;
using Helpers::TouchSystem::TouchHandler;
using Platform::Touch;
using Platform::TouchPhase;

// Touches that are told apart by finger id alone can leave the position at zero; fields not set
// here keep their defaults.
Touch Finger(int id, TouchPhase phase, glm::vec2 position = {0.0f, 0.0f}) {
    Touch touch;
    touch.fingerId = id;
    touch.phase = phase;
    touch.position = position;
    return touch;
}

using Journal = std::vector<std::string>;

// Notes every call it gets, so the journal shows events and gestures interleaved.
class RecordingGesture : public GestureHandler {
public:
    explicit RecordingGesture(float dpi) : GestureHandler(dpi) {}
    // Set after Register, which builds the gesture itself. While it is null, calls are accepted
    // but leave no entry.
    Journal* journal = nullptr;

    void OnTouchBegin(const Touch& t) override { Note("gesture.began", t); }
    void OnTouchMoved(const Touch& t) override { Note("gesture.moved", t); }
    void OnTouchStationary(const Touch& t) override { Note("gesture.stationary", t); }
    void OnTouchEnded(const Touch& t) override { Note("gesture.ended", t); }
    void OnTouchCanceled(const Touch& t) override { Note("gesture.canceled", t); }

private:
    // The "gesture." prefix separates these entries from the event entries: finger 7 beginning
    // gives "gesture.began 7" here and "began 7" from Listen.
    void Note(const char* what, const Touch& t) {
        if (journal) journal->push_back(std::string(what) + " " + std::to_string(t.fingerId));
    }
};

// Adds only a second type, no behaviour. Since it derives from RecordingGesture, a lookup that
// accepted subclasses would confuse the two, so it can show that classes are matched exactly.
class OtherGesture : public RecordingGesture {
public:
    using RecordingGesture::RecordingGesture;
};

class TouchHandlerTest : public Testing::EngineFixture {
protected:
    Journal journal;

    // The callbacks append to the fixture's journal. A gesture given the same journal writes
    // between them, which makes the order of event and gesture visible.
    void Listen(TouchHandler& handler) {
        handler.OnTouchBeginEvent += [this](Touch t) { journal.push_back("began " + std::to_string(t.fingerId)); };
        handler.OnTouchMovedEvent += [this](Touch t) { journal.push_back("moved " + std::to_string(t.fingerId)); };
        handler.OnTouchStationaryEvent +=
            [this](Touch t) { journal.push_back("stationary " + std::to_string(t.fingerId)); };
        handler.OnTouchEndedEvent += [this](Touch t) { journal.push_back("ended " + std::to_string(t.fingerId)); };
        handler.OnTouchCanceled += [this](Touch t) { journal.push_back("canceled " + std::to_string(t.fingerId)); };
    }
};

TEST_F(TouchHandlerTest, TouchesAreDispatchedInPhaseOrderEventFirstThenGestures) {
    TouchHandler& handler = TouchHandler::Instance(engine);
    Listen(handler);
    handler.Register<RecordingGesture>().journal = &journal;

    // The phases arrive mixed, with two Began touches. The expected order 2, 6, 4, 5, 1, 3 shows
    // grouping by phase, and 2 before 6 shows that touches of one phase keep their queue order.
    backend.QueueFrameTouches({Finger(1, TouchPhase::Ended), Finger(2, TouchPhase::Began),
                               Finger(3, TouchPhase::Canceled), Finger(4, TouchPhase::Moved),
                               Finger(5, TouchPhase::Stationary), Finger(6, TouchPhase::Began)});
    Frames(1);
    EXPECT_EQ(journal, (Journal{"began 2", "gesture.began 2", "began 6", "gesture.began 6", "moved 4",
                                "gesture.moved 4", "stationary 5", "gesture.stationary 5", "ended 1", "gesture.ended 1",
                                "canceled 3", "gesture.canceled 3"}));
    // The handler's list follows dispatch order too, so an index into it need not match the
    // position in the queue.
    std::vector<int> order;
    for (const Touch& t : handler.Touches()) order.push_back(t.fingerId);
    EXPECT_EQ(order, (std::vector<int>{2, 6, 4, 5, 1, 3}));

    journal.clear();
    Frames(1);
    EXPECT_TRUE(journal.empty()) << "a frame without touches raises nothing";
    EXPECT_EQ(handler.TouchCount(), 0);
}

TEST_F(TouchHandlerTest, InstanceIsOneHandlerPerEngineThatSurvivesSceneChanges) {
    TouchHandler& first = TouchHandler::Instance(engine);
    EXPECT_EQ(&TouchHandler::Instance(engine), &first);
    Listen(first);

    engine.scenes().Register("Game", [](Platform::Engine&, Platform::Scene&) {});
    engine.scenes().Load("Game");
    // The listener was added before the scene load, so "began 1" proves that the same handler and
    // its subscriptions still work afterwards.
    backend.QueueFrameTouches({Finger(1, TouchPhase::Began)});
    Frames(1);
    EXPECT_EQ(journal, (Journal{"began 1"}));
    EXPECT_EQ(&TouchHandler::Instance(engine), &first);
}

TEST_F(TouchHandlerTest, GesturesAreRegisteredOncePerClass) {
    TouchHandler& handler = TouchHandler::Instance(engine);
    EXPECT_EQ(handler.GetGesture<RecordingGesture>(), nullptr);
    handler.Unregister<RecordingGesture>();  // nothing to remove

    RecordingGesture& recording = handler.Register<RecordingGesture>();
    // A second Register for the same class hands back the existing gesture instead of adding one
    // that would get each touch twice.
    EXPECT_EQ(&handler.Register<RecordingGesture>(), &recording);
    OtherGesture& other = handler.Register<OtherGesture>();
    recording.journal = &journal;
    other.journal = &journal;
    EXPECT_EQ(recording.TouchCount(), 0);

    // Both gestures write to one journal and their entries don't name the class, so two equal
    // lines mean that each was called once.
    backend.QueueFrameTouches({Finger(7, TouchPhase::Began)});
    Frames(1);
    EXPECT_EQ(journal, (Journal{"gesture.began 7", "gesture.began 7"}));
    EXPECT_EQ(recording.TouchCount(), 1) << "gestures read the handler's touches";

    handler.Unregister<RecordingGesture>();
    EXPECT_EQ(handler.GetGesture<RecordingGesture>(), nullptr);
    EXPECT_EQ(handler.GetGesture<OtherGesture>(), &other) << "only the exact class goes";
}

TEST_F(TouchHandlerTest, ChangingGesturesDuringDispatchIsRefused) {
    TouchHandler& handler = TouchHandler::Instance(engine);
    handler.Register<RecordingGesture>();
    // The event is raised before the gestures are called, so this tries to remove a gesture in the
    // middle of dispatch. The handler keeps it and logs one error.
    handler.OnTouchBeginEvent += [&](Touch) { handler.Unregister<RecordingGesture>(); };
    std::vector<std::string> errors;
    auto previous =
        Platform::Log::SetSink([&](Platform::LogLevel, std::string_view text) { errors.emplace_back(text); });
    backend.QueueFrameTouches({Finger(1, TouchPhase::Began)});
    Frames(1);
    // The sink refers to the local errors vector, so the previous one goes back before the
    // assertions, one of which can leave the test early.
    Platform::Log::SetSink(std::move(previous));
    EXPECT_NE(handler.GetGesture<RecordingGesture>(), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("while touches are dispatched"), std::string::npos) << errors[0];
}

TEST_F(TouchHandlerTest, TryGetTouchAnswersWithinTheCount) {
    TouchHandler& handler = TouchHandler::Instance(engine);
    backend.QueueFrameTouches(
        {Finger(3, TouchPhase::Moved, {10.0f, 20.0f}), Finger(4, TouchPhase::Began, {1.0f, 2.0f})});
    Frames(1);

    // Finger 4 was queued second but is at index 0, because Began sorts before Moved; finger 3 is
    // therefore at index 1.
    Touch touch;
    ASSERT_TRUE(handler.TryGetTouch(0, touch));
    EXPECT_EQ(touch.fingerId, 4);
    glm::vec2 position;
    ASSERT_TRUE(handler.TryGetTouchPosition(1, position));
    EXPECT_EQ(position, glm::vec2(10.0f, 20.0f));

    // With two touches, index 2 is just past the end: the call returns false and overwrites the
    // output with defaults. The variables still held finger 4 and (10, 20), so the zeros below
    // come from this call.
    EXPECT_FALSE(handler.TryGetTouch(2, touch));
    EXPECT_EQ(touch.fingerId, 0);
    EXPECT_EQ(touch.position, glm::vec2(0.0f));
    EXPECT_EQ(static_cast<int>(touch.phase), 0);
    EXPECT_FALSE(handler.TryGetTouchPosition(2, position));
    EXPECT_EQ(position, glm::vec2(0.0f));
    // A negative index is treated as a caller's mistake and throws, unlike one that is too high.
    EXPECT_THROW(EXPECT_FALSE(handler.TryGetTouch(-1, touch)), std::out_of_range);
    EXPECT_THROW(EXPECT_FALSE(handler.TryGetTouchPosition(-1, position)), std::out_of_range);
}

TEST_F(TouchHandlerTest, ScreenFactsAreReadWhenTheHandlerIsMade) {
    engine.input().SetScreen({720.0f, 1280.0f}, 320.0f);
    TouchHandler handler(engine);
    // The second SetScreen comes after construction, so the handler and the gestures it registers
    // later still use 720 x 1280 at 320 dpi.
    engine.input().SetScreen({1080.0f, 1920.0f}, 440.0f);
    EXPECT_EQ(handler.ScreenDpi, 320.0f);
    EXPECT_EQ(handler.ScreenSize, glm::ivec2(720, 1280));
    EXPECT_EQ(handler.Register<RecordingGesture>().Dpi, 320.0f);
}

}  // namespace
