/*
 * Picks the window's own switches out of the command line one at a time, then judges how they
 * combine. Take answers No and leaves the index alone for a switch it does not know. Check belongs
 * after the last argument, since --after may stand before the --screenshot it needs.
 */
#include "app/headless/WindowArguments.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace App {

WindowArguments::Taken WindowArguments::Take(int argc, char** argv, int& i) {
    const std::string_view argument = argv[i];
    if (argument == "--stats") {
        stats = true;
        return Taken::Yes;
    }
    if (argument != "--screenshot" && argument != "--after") return Taken::No;
    if (i + 1 >= argc) {
        std::fprintf(stderr, "flyways: %s needs a value\n", argv[i]);
        return Taken::Bad;
    }
    // Leaves i on the value itself, so the caller still advances by one to reach the next
    // argument.
    const std::string_view text = argv[++i];
    if (argument == "--screenshot") {
        if (text.empty()) {
            std::fputs("flyways: --screenshot needs a file name\n", stderr);
            return Taken::Bad;
        }
        screenshot = std::filesystem::path(text);
        return Taken::Yes;
    }
    double seconds = 0.0;
    // from_chars stops at the first character it cannot use: "5s" gives 5 with end short of the
    // text's end, and is refused below. It also reads "inf" and "nan", hence the isfinite test.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // A day of game time is already far more than a screenshot needs; beyond, a typo is likelier.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(seconds) || seconds < 0.0 ||
        seconds > 86400.0) {
        std::fprintf(stderr, "flyways: --after takes seconds from 0 to 86400, not \"%s\"\n", argv[i]);
        return Taken::Bad;
    }
    after = seconds;
    return Taken::Yes;
}

bool WindowArguments::Check(bool headless) const {
    if (headless && (screenshot || stats)) {
        std::fputs("flyways: --screenshot and --stats are for the window, not --headless\n", stderr);
        return false;
    }
    if (after && !screenshot) {
        std::fputs("flyways: --after goes with --screenshot\n", stderr);
        return false;
    }
    return true;
}

}  // namespace App
