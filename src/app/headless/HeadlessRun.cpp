/*
 * Runs the game in one of three modes and turns the outcome into an exit code. The script and bot
 * modes share a GameSession, which counts exceptions and remembers whether play was reached, and
 * Finish judges that record at the end. The plain boot steps a GameApp directly and is judged only
 * by whether the play scene came up. Results go to standard output and the failures reported here
 * to standard error.
 */
#include "app/headless/HeadlessRun.h"

#include <cstdio>

#include "app/headless/AutoPlayer.h"
#include "app/headless/BootProblem.h"
#include "app/headless/CommandLine.h"
#include "app/headless/GameSession.h"
#include "app/headless/ScriptInput.h"
#include "app/headless/ScriptRunner.h"
#include "game/flow/GameApp.h"
#include "game/flow/LevelManager.h"
#include "game/user/UserDataManager.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessBackend.h"

namespace App {

namespace {

constexpr int kDefaultFrameLimit = 600;

// The run's exit code once its work is done: a game that never reached play or logged an
// exception failed, and one whose last save did not reach the disk lost what it played.
int Finish(GameSession& session, int code) {
    // A failure the run itself found keeps its code; the checks below only decide whether an
    // apparent success stands. They go from play not reached, to exceptions, to the unsaved game,
    // and the first that applies gives the code.
    if (code != 0) return code;
    // A restart may have met a save the disk no longer gives, after play was reached once.
    const auto problem = BootProblem::Of(session.engine());
    if (!session.ReachedPlay() || problem) {
        std::fprintf(stderr, "flyways: the game stopped before play%s%s\n", problem ? ": " : "",
                     problem ? problem->c_str() : "");
        return CommandLine::kGameFailedExitCode;
    }
    if (session.ExceptionsLogged() != 0) {
        std::fprintf(stderr, "flyways: the game logged %lld exception(s)\n",
                     static_cast<long long>(session.ExceptionsLogged()));
        return CommandLine::kGameFailedExitCode;
    }
    if (const auto* user = session.User(); user && user->SavePending()) {
        std::fprintf(stderr, "flyways: the game's last save failed: %s\n", user->LastSaveProblem().c_str());
        return CommandLine::kSaveFailedExitCode;
    }
    return 0;
}

}  // namespace

int HeadlessRun::Run(const CommandLine& line, const ReportChart& chart) {
    // A script takes precedence over the bot when both are given.
    if (line.script) return RunScript(line);
    if (line.autoplaySeconds) return RunAutoplay(line, chart);
    return RunBoot(line);
}

int HeadlessRun::RunScript(const CommandLine& line) {
    ScriptInput script;
    // Opened before the game is made, so an unreadable script ends the run without a boot.
    if (!script.Open(*line.script)) return CommandLine::kUsageExitCode;
    GameSession session(line.options, GameSession::Drawing::NothingDrawn);
    session.Boot();
    // Zero is passed because Finish looks for the boot problem again and turns it into the failure
    // code. A boot that merely has not reached play goes on to the script, which may answer what
    // is in the way.
    if (BootProblem::Of(session.engine())) return Finish(session, 0);
    ScriptRunner runner(session, stdout);
    return Finish(session, runner.Run(script.Stream()));
}

int HeadlessRun::RunAutoplay(const CommandLine& line, const ReportChart& chart) {
    GameSession session(line.options, GameSession::Drawing::NothingDrawn);
    session.Boot();
    // The bot plays from the play scene on; without it there is nothing to report.
    if (!session.ReachedPlay()) return Finish(session, 0);
    AutoPlayer bot(session);
    bot.Play(*line.autoplaySeconds);
    const ProgressReport& report = bot.Report();
    std::fputs(report.Text().c_str(), stdout);
    std::fflush(stdout);
    // The CSV is placed in the game's own storage. It is written before the chart is drawn because
    // the chart callback is given its path, and a failure of either ends the run before Finish.
    const std::filesystem::path csv = session.engine().storage().PathOf(ProgressReport::kCsvFileName);
    if (!report.WriteCsv(csv)) return CommandLine::kGameFailedExitCode;
    if (chart && !chart(report, csv)) return CommandLine::kGameFailedExitCode;
    return Finish(session, 0);
}

int HeadlessRun::RunBoot(const CommandLine& line) {
    // Declared before the game so that it is destroyed after it; the game is built on this object
    // by reference.
    Platform::HeadlessBackend backend;
    Game::Flow::GameApp app(backend, line.options);
    app.Boot();
    // A given frame count is run in full, even past the play scene: with 1000 frames and play
    // reached at 200, the other 800 still run. Without one, the loop stops at 200, or gives up
    // after the default limit.
    const int64_t frames = line.frames.value_or(kDefaultFrameLimit);
    bool reached = false;
    for (int64_t frame = 1; frame <= frames; ++frame) {
        app.engine().Step();
        if (!reached && app.InPlayScene()) {
            reached = true;
            const auto* level = app.FindLevelManager();
            // `reached` lets this line print once only. A missing level manager prints as level 0.
            std::printf("play scene \"Game\" reached at frame %lld, level %d\n", static_cast<long long>(frame),
                        level ? level->CurrentLevelData().Level : 0);
            std::fflush(stdout);
            if (!line.frames) break;
        }
    }
    if (!reached) {
        const auto problem = BootProblem::Of(app.engine());
        std::fprintf(stderr, "flyways: the play scene was not reached in %lld frames%s%s\n",
                     static_cast<long long>(frames), problem ? ": " : "", problem ? problem->c_str() : "");
    }
    return reached ? 0 : CommandLine::kGameFailedExitCode;
}

}  // namespace App
