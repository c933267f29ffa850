#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "game/flow/GameApp.h"
#include "game/flow/LevelManager.h"
#include "platform/core/Engine.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

constexpr const char* kUsage =
    "usage: flyways --headless --data-dir DIR [--seed N] [--remote-config FILE] [--frames N]\n"
    "  --headless          run without a window on the deterministic clock (1/60 s per frame)\n"
    "  --data-dir DIR      the player's data folder (save file, settings)\n"
    "  --seed N            seeds every random draw of the run (default 0)\n"
    "  --remote-config F   a JSON file of remote configuration values\n"
    "  --frames N          frames to run (default: until the play scene is reached, at most 600)\n";

constexpr int kDefaultFrameLimit = 600;

struct CommandLine {
    bool headless = false;
    Game::Flow::GameOptions options;
    std::optional<int64_t> frames;
};

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Nothing (after a message) when the arguments cannot be used.
std::optional<CommandLine> Parse(int argc, char** argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        if (argument == "--headless") {
            line.headless = true;
        } else if (argument == "--data-dir" || argument == "--remote-config" || argument == "--seed" ||
                   argument == "--frames") {
            const std::optional<std::string_view> text = value();
            if (!text) {
                std::fprintf(stderr, "flyways: %s needs a value\n", argv[i]);
                return std::nullopt;
            }
            if (argument == "--data-dir") {
                line.options.dataFolder = std::string(*text);
            } else if (argument == "--remote-config") {
                line.options.remoteConfigFile = std::string(*text);
            } else if (argument == "--seed") {
                const auto seed = ParseNumber<uint64_t>(*text);
                if (!seed) {
                    std::fprintf(stderr, "flyways: --seed takes a whole number from 0, not \"%s\"\n", argv[i]);
                    return std::nullopt;
                }
                line.options.seed = *seed;
            } else {
                const auto frames = ParseNumber<int64_t>(*text);
                if (!frames || *frames < 0) {
                    std::fprintf(stderr, "flyways: --frames takes a whole number from 0, not \"%s\"\n", argv[i]);
                    return std::nullopt;
                }
                line.frames = *frames;
            }
        } else if (argument == "--help" || argument == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else {
            std::fprintf(stderr, "flyways: unknown argument \"%s\"\n", argv[i]);
            return std::nullopt;
        }
    }
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<CommandLine> line = Parse(argc, argv);
    if (!line) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (!line->headless) {
        std::fputs("flyways: this build runs headless only; pass --headless\n", stderr);
        std::fputs(kUsage, stderr);
        return 2;
    }

    Platform::HeadlessBackend backend;
    Game::Flow::GameApp app(backend, line->options);
    app.Boot();

    const int64_t frames = line->frames.value_or(kDefaultFrameLimit);
    bool reached = false;
    for (int64_t frame = 1; frame <= frames; ++frame) {
        app.engine().Step();
        if (!reached && app.InPlayScene()) {
            reached = true;
            const auto* level = app.FindLevelManager();
            std::printf("play scene \"Game\" reached at frame %lld, level %d\n", static_cast<long long>(frame),
                        level ? level->CurrentLevelData().Level : 0);
            std::fflush(stdout);
            if (!line->frames) break;
        }
    }
    if (!reached) std::fprintf(stderr, "flyways: the play scene was not reached in %lld frames\n", static_cast<long long>(frames));
    return reached ? 0 : 1;
}
