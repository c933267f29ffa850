#include "app/window/WindowScreenshot.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/headless/BootProblem.h"
#include "app/headless/CommandLine.h"
#include "app/headless/GameSession.h"
#include "app/headless/ScriptInput.h"
#include "app/headless/ScriptRunner.h"
#include "frontend/sdl/SdlScreenshot.h"
#include "platform/engine/Engine.h"

namespace App {

int WindowScreenshot::Run(const CommandLine& line) {
    const std::filesystem::path& file = *line.window.screenshot;
    ScriptInput scriptInput;
    std::istream* script = nullptr;
    if (line.script) {
        if (!scriptInput.Open(*line.script)) return CommandLine::kUsageExitCode;
        script = &scriptInput.Stream();
    }

    GameSession session(line.options);
    const int64_t due = GameSession::FramesFor(line.window.after.value_or(kDefaultSeconds));
    // Without a script, a moment within the boot pictures the opening screen as it stands then.
    session.Boot(script ? GameSession::kBootFrameLimit : std::min<int64_t>(due, GameSession::kBootFrameLimit));
    if (script) {
        ScriptRunner runner(session, stdout);
        if (const int code = runner.Run(*script); code != 0) return code;
    }
    // Game time counts from the first frame, the boot included; a script that ran longer is
    // pictured where it ended.
    session.Frames(std::max<int64_t>(0, due - session.engine().time().frameCount));

    std::string error;
    if (!Frontend::Sdl::SdlScreenshot::Save(session.engine(), file, error)) {
        std::fprintf(stderr, "flyways: no screenshot: %s\n", error.c_str());
        return 1;
    }
    std::printf("screenshot %s at %.2f s of game time\n", file.string().c_str(),
                static_cast<double>(session.engine().time().frameCount) * GameSession::kFrameSeconds);
    // The picture shows the opening screen's message; the run still failed.
    if (const auto problem = BootProblem::Of(session.engine())) {
        std::fprintf(stderr, "flyways: the game did not start: %s\n", problem->c_str());
        return CommandLine::kGameFailedExitCode;
    }
    if (session.ExceptionsLogged() != 0) {
        std::fprintf(stderr, "flyways: the game logged %lld exception(s)\n",
                     static_cast<long long>(session.ExceptionsLogged()));
        return 1;
    }
    return 0;
}

}  // namespace App
