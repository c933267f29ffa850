/*
 * Turns the program's arguments into a checked CommandLine and holds the usage text. Parse walks
 * the arguments once: flags first, then the window's own arguments, then the options that take a
 * value. Each value is checked as it is read, and the first bad one ends the parse with a message
 * and no result. Rules that involve several arguments wait until the loop is over, because the
 * arguments may come in any order.
 */
#include "app/headless/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "app/headless/AssetsFolder.h"

namespace App {

namespace {

// Accepts the text only if all of it is a number of this type. std::from_chars skips no leading
// space and takes no plus sign, so " 5" and "+5" fail, as do an empty text and a value too large
// for the type. "12x" parses as 12 but leaves `end` before the x, so it is refused too.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// One string made of adjacent literals, so each line needs its own \n. The option names, defaults
// and limits in it are typed by hand and have to be changed along with the code they describe.
constexpr const char* kUsage =
    "usage: flyways --headless --data-dir DIR [--seed N] [--remote-config FILE]\n"
    "               [--script FILE | --autoplay SECONDS | --frames N] [--log-level LEVEL]\n"
    "               [--assets-dir DIR]\n"
    "  --headless          run without a window on the deterministic clock (1/60 s per frame)\n"
    "  --data-dir DIR      the player's data folder (save file, settings)\n"
    "  --assets-dir DIR    the game's assets folder (default: the installed one beside the program,\n"
    "                      PROGRAM_DIR/../share/flyways, else this build's source assets)\n"
    "  --seed N            seeds every random draw of the run (default 0)\n"
    "  --remote-config F   a JSON file of remote configuration values\n"
    "  --script FILE       play a scenario script (- reads it from standard input)\n"
    "  --autoplay SECONDS  let a bot play that long, then print a progression report\n"
    "                      (also written to report.csv in the data folder)\n"
    "  --frames N          frames to run (default: until the play scene is reached, at most 600)\n"
    "  --log-level LEVEL   the least level of the log lines on standard error: log, warning\n"
    "                      (the default), error or exception\n"
    "       flyways [--data-dir DIR] [--seed N] [--remote-config FILE] [--stats] [--assets-dir DIR]\n"
    "       flyways --screenshot FILE [--after SECONDS] [--script FILE] [--data-dir DIR] [--seed N]\n"
    "               [--assets-dir DIR]\n"
    "  (no --headless)     open the game window; Escape or closing it saves and quits; without a\n"
    "                      display the bot plays 60 s headless instead (in a new folder unless --data-dir)\n"
    "  --stats             print frame times to standard error every 5 seconds\n"
    "  --screenshot FILE   draw offscreen on the 1/60 s clock and write a PNG, after the script if any\n"
    "  --after SECONDS     game time from the start before the screenshot (default 5); without a\n"
    "                      script, a moment of the boot pictures the opening screen as it stands\n"
    "\n"
    "A script starts once the play scene runs. One command per line; # starts a comment.\n"
    "Screen points are pixels of the 1080x1920 screen, origin at the bottom left.\n"
    "  advance SECONDS          run the game that long (rounded to whole 1/60 s frames)\n"
    "  frames N                 run N frames\n"
    "  tap NAME                 touch an element's centre and let go on the next frame:\n"
    "                           button.airplane, button.destination, button.income, button.merge\n"
    "                           (and .reward after each for the advertisement's), button.unlockzone,\n"
    "                           button.newmap, button.lightdark, button.leaderboard, offer.speed,\n"
    "                           offer.income, offer.autoclick, offer.specialjet, offer.addmerge,\n"
    "                           popup.claim, popup.nothanks, zonelock.MAP.ZONE, or any element's\n"
    "                           node name or path\n"
    "  tap-screen X Y           tap a screen point\n"
    "  tap-world X Y            tap where the main camera shows a world point\n"
    "  touch-down ID X Y        put finger ID down (it stays down, frame after frame)\n"
    "  touch-move ID X Y        move a finger that is down\n"
    "  touch-up ID X Y          lift it (touches take effect when time next runs)\n"
    "  ads available on|off     whether advertisements can be shown\n"
    "  ads answer complete|skip|fail|manual\n"
    "                           how advertisements end (default complete, on the next frame);\n"
    "                           manual waits for \"ad\"\n"
    "  ad complete|skip|fail    end the waiting advertisement (manual answers)\n"
    "  focus lost|gained        the application loses or gains focus\n"
    "  low-memory               the system warns of low memory\n"
    "  coins N                  grant N coins (a test aid)\n"
    "  save                     write the save file\n"
    "  tutorial TYPE X Y [X2 Y2]\n"
    "                           show the tutorial hand's gesture at screen points; tutorial hide\n"
    "  type TEXT                type into the text field that has the focus\n"
    "  key enter|escape|backspace\n"
    "                           a key on that field: accept, give the edit up, delete a character\n"
    "  copy-save NAME           copy the save file as it is on disk to NAME in the data folder\n"
    "  restart                  quit the game and boot it again on the same data folder\n"
    "  state                    print the game's state as one JSON line\n"
    "  quit                     end the run\n"
    "A line that cannot be carried out stops the run (exit code 2); an exception logged by the\n"
    "game, or a game that never reaches play, makes the run end with exit code 1; a save that\n"
    "fails (the \"save\" line's, or the last one of the run) with exit code 3.\n";

}  // namespace

const char* CommandLine::Usage() { return kUsage; }

// An option handled in this loop may be repeated, and the last value wins. `--help` only sets a
// flag and parsing goes on, so a bad argument after it still gives no result.
std::optional<CommandLine> CommandLine::Parse(int argc, char** argv) {
    CommandLine line;
    // Emptied so that an empty folder afterwards means that `--assets-dir` was not given.
    line.options.assetsFolder.clear();
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--headless") {
            line.headless = true;
            continue;
        }
        if (argument == "--help" || argument == "-h") {
            line.help = true;
            continue;
        }
        // The window's arguments get their turn before the check for unknown names, which does not
        // list them. Any answer but No means that the argument was theirs.
        if (const auto taken = line.window.Take(argc, argv, i); taken != WindowArguments::Taken::No) {
            if (taken == WindowArguments::Taken::Bad) return std::nullopt;
            continue;
        }
        // Checked before looking for a value, so a misspelt name at the end of the line is
        // reported as unknown and not as lacking a value. A new option with a value needs its name
        // here and a branch of its own below.
        if (argument != "--data-dir" && argument != "--remote-config" && argument != "--seed" &&
            argument != "--frames" && argument != "--script" && argument != "--autoplay" && argument != "--log-level" &&
            argument != "--assets-dir") {
            std::fprintf(stderr, "flyways: unknown argument \"%s\"\n", argv[i]);
            return std::nullopt;
        }
        // Only the presence of a next argument is checked, not what it looks like: in `--seed
        // --headless` the second word is taken as the seed and then refused as a number.
        if (i + 1 >= argc) {
            std::fprintf(stderr, "flyways: %s needs a value\n", argv[i]);
            return std::nullopt;
        }
        // From here on argv[i] is the value, while `argument` still holds the option's name. The
        // messages below print argv[i] because %s needs a terminated string, which a string_view
        // does not promise.
        const std::string_view text = argv[++i];
        if (argument == "--data-dir") {
            line.options.dataFolder = std::string(text);
        } else if (argument == "--assets-dir") {
            const std::filesystem::path folder(text);
            // The folder is checked right away, so a wrong one is reported here and never reaches
            // the options.
            if (const std::string problem = AssetsFolder::ProblemWith(folder); !problem.empty()) {
                std::fprintf(stderr, "flyways: --assets-dir \"%s\" %s\n", argv[i], problem.c_str());
                return std::nullopt;
            }
            line.options.assetsFolder = folder;
        } else if (argument == "--remote-config") {
            line.options.remoteConfigFile = std::string(text);
        } else if (argument == "--log-level") {
            const auto level = Platform::Log::LevelNamed(text);
            if (!level) {
                std::fprintf(stderr, "flyways: --log-level takes log, warning, error or exception, not \"%s\"\n",
                             argv[i]);
                return std::nullopt;
            }
            line.logLevel = *level;
        } else if (argument == "--script") {
            line.script = std::string(text);
        } else if (argument == "--seed") {
            // Parsed as unsigned, so "-1" already fails in ParseNumber and needs no range check.
            const auto seed = ParseNumber<uint64_t>(text);
            if (!seed) {
                std::fprintf(stderr, "flyways: --seed takes a whole number from 0, not \"%s\"\n", argv[i]);
                return std::nullopt;
            }
            line.options.seed = *seed;
        } else if (argument == "--autoplay") {
            const auto seconds = ParseNumber<double>(text);
            // std::from_chars also reads "inf" and "nan". NaN would slip through both comparisons,
            // since each is false for it, so isfinite has to be asked as well. The upper limit is
            // 365 * 24 * 3600 = 31536000 seconds.
            if (!seconds || !std::isfinite(*seconds) || *seconds <= 0.0 || *seconds > kMaxPlaySeconds) {
                std::fprintf(stderr, "flyways: --autoplay takes seconds above 0 and at most %.0f, not \"%s\"\n",
                             kMaxPlaySeconds, argv[i]);
                return std::nullopt;
            }
            line.autoplaySeconds = *seconds;
        } else {
            // What is left here is `--frames`, by elimination: a name added to the list above
            // without its own branch would end up being read as a frame count.
            const auto frames = ParseNumber<int64_t>(text);
            // The type is signed, so a negative number parses and has to be refused here; 0 is
            // allowed.
            if (!frames || *frames < 0) {
                std::fprintf(stderr, "flyways: --frames takes a whole number from 0, not \"%s\"\n", argv[i]);
                return std::nullopt;
            }
            line.frames = *frames;
        }
    }
    // Tested after the loop, so the two are refused together whichever comes first.
    if (line.script && line.autoplaySeconds) {
        std::fputs("flyways: --script and --autoplay cannot be given together\n", stderr);
        return std::nullopt;
    }
    // The window's arguments are checked against the final value of `headless`, since `--headless`
    // may stand after them on the line.
    if (!line.window.Check(line.headless)) return std::nullopt;
    return line;
}

}  // namespace App
