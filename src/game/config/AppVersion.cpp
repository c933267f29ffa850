/*
 * Turns a version text into a list of whole numbers, refusing the whole text at the first bad
 * part, and orders two such lists from the first part on.
 */
#include "game/config/AppVersion.h"

#include <algorithm>
#include <charconv>

namespace Game::Config {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::optional<AppVersion> AppVersion::Parse(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;

    AppVersion version;
    while (true) {
        const size_t separator = text.find_first_of(".,");
        const std::string_view part = text.substr(0, separator);
        // An empty part comes from "1..2" or from a separator at the end: "1.7." goes round a
        // third time with nothing left and is refused.
        if (part.empty() || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        uint32_t number = 0;
        const auto [stop, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        // A part above 4294967295 ends here, because from_chars reports it as out of range.
        if (error != std::errc() || stop != part.data() + part.size()) return std::nullopt;
        version.parts_.push_back(number);
        if (separator == std::string_view::npos) return version;
        text.remove_prefix(separator + 1);
    }
}

std::strong_ordering operator<=>(const AppVersion& a, const AppVersion& b) {
    const size_t count = std::max(a.parts_.size(), b.parts_.size());
    for (size_t i = 0; i < count; ++i) {
        // With 1.7 against 1.7.1 the third pair is 0 and 1, so 1.7 is older.
        const uint32_t left = i < a.parts_.size() ? a.parts_[i] : 0;
        const uint32_t right = i < b.parts_.size() ? b.parts_[i] : 0;
        if (left != right) return left <=> right;
    }
    return std::strong_ordering::equal;
}

}  // namespace Game::Config
