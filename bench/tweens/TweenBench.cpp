// Steps 10,000 tweens for 600 frames of 1/60 s and prints the cost of one tween's step: our
// moves and flight paths against the same moves done with the tweeny library, and the heap
// allocations made per frame once the tweens are running.
//
// `tweens TEXT [ROUNDS]` runs only the cases whose names hold TEXT (and ROUNDS rounds of them), for
// a profiler or cachegrind to look at one case alone; the goals are judged on a full run only.
#include <cstdint>  // before tweeny: its headers use the fixed-width types without including this

#include <tweeny/tweeny.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/random/Random.h"
#include "platform/tween/TweenEngine.h"

namespace {

constexpr int kTweens = 10000;
constexpr int kFrames = 600;
constexpr int kRounds = 7;
constexpr float kFrame = 1.0f / 60.0f;

// One measured case: make the tweens, step them a frame at a time, drop them.
struct Case {
    std::string name;
    std::function<void()> setUp;
    std::function<void()> frame;
    std::function<void()> tearDown;
    double nanosPerStep = 1e30;      // the best round
    double allocationsPerFrame = 0;  // the worst round, after the first frame
};

void RunRound(Case& c) {
    c.setUp();
    c.frame();  // the first step starts the tweens (start values, first pass); not counted
    const size_t before = Bench::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 1; i < kFrames; ++i) c.frame();
    const auto end = std::chrono::steady_clock::now();
    const double nanos = std::chrono::duration<double, std::nano>(end - start).count();
    c.nanosPerStep = std::min(c.nanosPerStep, nanos / (static_cast<double>(kFrames - 1) * kTweens));
    c.allocationsPerFrame =
        std::max(c.allocationsPerFrame, static_cast<double>(Bench::AllocationCount() - before) / (kFrames - 1));
    c.tearDown();
}

// Long enough that no tween ends within the 600 frames, so every frame steps all of them.
float Duration(Platform::Random& random) { return random.Range(12.0f, 20.0f); }

glm::vec3 Somewhere(Platform::Random& random) {
    return {random.Range(-50.0f, 50.0f), random.Range(-50.0f, 50.0f), 0.0f};
}

// An arc's far point, as flights are drawn.
glm::vec3 Bulge(glm::vec3 s, glm::vec3 e, float side) {
    const glm::vec3 t = e - s;
    const float length = glm::length(t);
    const glm::vec3 across = length > 0.0f ? glm::vec3(-t.y, t.x, 0.0f) / length : glm::vec3(0, 1, 0);
    return s + 0.5f * t + side * (length / 5.5f) * across;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string only = argc > 1 ? argv[1] : "";
    const int rounds = argc > 2 ? std::max(std::atoi(argv[2]), 1) : kRounds;
    Platform::HeadlessBackend backend;
    Platform::Engine engine(backend);
    Platform::TweenEngine& tweens = engine.tweens();
    Platform::Random random(20240601);

    std::vector<Platform::Node*> nodes;
    std::vector<glm::vec3> starts, targets;
    std::vector<float> durations, progressPerFrame;
    for (int i = 0; i < kTweens; ++i) {
        nodes.push_back(&engine.CreateNode("plane"));
        starts.push_back(Somewhere(random));
        targets.push_back(Somewhere(random));
        durations.push_back(Duration(random));
        progressPerFrame.push_back(kFrame / durations.back());
    }
    auto placeNodes = [&] {
        for (int i = 0; i < kTweens; ++i) nodes[i]->SetPosition(starts[i]);
    };
    auto stepOurs = [&] { tweens.Step(kFrame, kFrame); };
    auto killOurs = [&] { tweens.KillAll(); };

    // tweeny: the same moves (out-quad, as ours by default); each value is written to its node as
    // ours are, since that is what a move is for.
    using Move3 = tweeny::tween<float, float, float>;
    std::vector<Move3> peers;
    auto makePeers = [&] {
        placeNodes();
        peers.clear();
        for (int i = 0; i < kTweens; ++i) {
            const glm::vec3 s = starts[i], e = targets[i];
            peers.push_back(tweeny::from(s.x, s.y, s.z)
                                .to(e.x, e.y, e.z)
                                .during(static_cast<uint16_t>(durations[i] * 1000.0f))
                                .via(tweeny::easing::quadraticOut));
        }
    };
    volatile float sink = 0.0f;  // keeps the bare tweeny loop from being optimised away
    float phase = 0.0f;

    auto paths = [&](bool closed) {
        return [&, closed] {
            placeNodes();
            Platform::PathOptions options;
            options.closed = closed;
            options.samplesPerSegment = 5;
            options.orientation = Platform::PathOrientation::SideView2D;
            for (int i = 0; i < kTweens; ++i) {
                const glm::vec3 s = starts[i], e = targets[i];
                if (closed) {
                    const glm::vec3 points[] = {s, Bulge(s, e, 1.0f), e, Bulge(s, e, -1.0f)};
                    tweens.Path(*nodes[i], points, durations[i], options).SetEase(Platform::Ease::Linear);
                } else {
                    const glm::vec3 points[] = {s, Bulge(s, e, i % 2 ? 1.0f : -1.0f), e};
                    tweens.Path(*nodes[i], points, durations[i], options).SetEase(Platform::Ease::Linear);
                }
            }
        };
    };

    std::vector<Case> cases;
    cases.push_back({"tweeny move, 3 floats, written to the node", makePeers,
                     [&] {
                         for (int i = 0; i < kTweens; ++i) {
                             const auto& v = peers[i].step(progressPerFrame[i]);
                             nodes[i]->SetPosition({v[0], v[1], v[2]});
                         }
                     },
                     [] {}});
    // For the record, the two parts of that reference.
    cases.push_back({"  of which tweeny's step alone", makePeers,
                     [&] {
                         float sum = 0.0f;
                         for (int i = 0; i < kTweens; ++i) {
                             const auto& v = peers[i].step(progressPerFrame[i]);
                             sum += v[0] + v[1] + v[2];
                         }
                         sink = sink + sum;
                     },
                     [] {}});
    cases.push_back({"  of which the node write alone", [] {},
                     [&] {
                         phase += 0.01f;
                         for (int i = 0; i < kTweens; ++i) nodes[i]->SetPosition(starts[i] + phase);
                     },
                     [] {}});
    cases.push_back({"move, 3-float position",
                     [&] {
                         placeNodes();
                         for (int i = 0; i < kTweens; ++i) tweens.Move(*nodes[i], targets[i], durations[i]);
                     },
                     stepOurs, killOurs});
    cases.push_back({"path, 4 points closed, side-view facing", paths(true), stepOurs, killOurs});
    cases.push_back({"path, 3 points open, side-view facing", paths(false), stepOurs, killOurs});

    if (!only.empty()) {
        std::erase_if(cases, [&](const Case& c) { return c.name.find(only) == std::string::npos; });
        for (int round = 0; round < rounds; ++round)
            for (Case& c : cases) RunRound(c);
        for (const Case& c : cases)
            std::printf("%-44s %7.2f ns per tween-step  %6.2f allocations per frame\n", c.name.c_str(), c.nanosPerStep,
                        c.allocationsPerFrame);
        return 0;
    }
    // Rounds in turn, so that every case meets the same moments of a busy machine.
    for (int round = 0; round < kRounds; ++round)
        for (Case& c : cases) RunRound(c);

    const double reference = cases[0].nanosPerStep;
    std::printf("%d tweens, %d frames of 1/60 s, best of %d rounds\n", kTweens, kFrames, kRounds);
    for (const Case& c : cases)
        std::printf("%-44s %7.2f ns per tween-step  %5.2fx tweeny's move  %6.2f allocations per frame\n",
                    c.name.c_str(), c.nanosPerStep, c.nanosPerStep / reference, c.allocationsPerFrame);
    const Case& move = cases[3];
    const double path = std::max(cases[4].nanosPerStep, cases[5].nanosPerStep);
    const bool allocationGoal =
        move.allocationsPerFrame == 0.0 && cases[4].allocationsPerFrame == 0.0 && cases[5].allocationsPerFrame == 0.0;
    // With a margin below the first goals (0.25x and 1.0x), so that a slower machine still meets those.
    std::printf("goals: move <= 0.2x tweeny %s; path <= 0.8x tweeny %s; no allocation per frame %s\n",
                move.nanosPerStep <= 0.2 * reference ? "met" : "MISSED", path <= 0.8 * reference ? "met" : "MISSED",
                allocationGoal ? "met" : "MISSED");
    return 0;
}
