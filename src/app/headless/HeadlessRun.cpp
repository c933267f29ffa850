#include "app/headless/HeadlessRun.h"

#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/headless/AutoPlayer.h"
#include "app/headless/CommandLine.h"
#include "app/headless/GameSession.h"
#include "app/headless/ScriptRunner.h"
#include "game/flow/GameApp.h"
#include "game/flow/LevelManager.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessBackend.h"

namespace App {

namespace {

constexpr int kDefaultFrameLimit = 600;

// An exception the game logged is a failed expectation of the game itself: the run says so.
int WithExceptions(const GameSession& session, int code) {
    if (code != 0 || session.ExceptionsLogged() == 0) return code;
    std::fprintf(stderr, "flyways: the game logged %lld exception(s)\n", static_cast<long long>(session.ExceptionsLogged()));
    return 1;
}

}  // namespace

int HeadlessRun::Run(const CommandLine& line, const ReportChart& chart) {
    if (line.script) return RunScript(line);
    if (line.autoplaySeconds) return RunAutoplay(line, chart);
    return RunBoot(line);
}

int HeadlessRun::RunScript(const CommandLine& line) {
    std::ifstream file;
    std::istream* script = &std::cin;
    if (*line.script != "-") {
        file.open(*line.script);
        if (!file) {
            std::fprintf(stderr, "flyways: cannot read the script \"%s\"\n", line.script->c_str());
            return CommandLine::kUsageExitCode;
        }
        script = &file;
    }
    GameSession session(line.options);
    session.Boot();
    ScriptRunner runner(session, stdout);
    return WithExceptions(session, runner.Run(*script));
}

int HeadlessRun::RunAutoplay(const CommandLine& line, const ReportChart& chart) {
    GameSession session(line.options);
    session.Boot();
    AutoPlayer bot(session);
    bot.Play(*line.autoplaySeconds);
    const ProgressReport& report = bot.Report();
    std::fputs(report.Text().c_str(), stdout);
    std::fflush(stdout);
    const std::filesystem::path csv = session.engine().storage().PathOf(ProgressReport::kCsvFileName);
    if (!report.WriteCsv(csv)) return 1;
    if (chart) chart(report, csv);
    return WithExceptions(session, 0);
}

int HeadlessRun::RunBoot(const CommandLine& line) {
    Platform::HeadlessBackend backend;
    Game::Flow::GameApp app(backend, line.options);
    app.Boot();
    const int64_t frames = line.frames.value_or(kDefaultFrameLimit);
    bool reached = false;
    for (int64_t frame = 1; frame <= frames; ++frame) {
        app.engine().Step();
        if (!reached && app.InPlayScene()) {
            reached = true;
            const auto* level = app.FindLevelManager();
            std::printf("play scene \"Game\" reached at frame %lld, level %d\n", static_cast<long long>(frame),
                        level ? level->CurrentLevelData().Level : 0);
            std::fflush(stdout);
            if (!line.frames) break;
        }
    }
    if (!reached) std::fprintf(stderr, "flyways: the play scene was not reached in %lld frames\n", static_cast<long long>(frames));
    return reached ? 0 : 1;
}

}  // namespace App
