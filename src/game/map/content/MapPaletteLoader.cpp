/*
 * Builds the map palette from JSON text. Load fetches the asset and passes its text to Parse,
 * which walks MapPalette::kEntries, looks up a sun and a night key for each pair and converts the
 * strings with ParseColor. The first failure ends the work, so a caller gets either a palette with
 * every pair filled or nothing, with the reason in `problem` if it passed one.
 */
#include "game/map/content/MapPaletteLoader.h"

#include <cstdint>

#include <fmt/format.h>

#include "platform/json/JsonText.h"
#include "platform/resources/Resources.h"

namespace Game::Map {

namespace {

// Answers -1 for a character that is no hex digit, so callers test the sign.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Platform::Color> MapPaletteLoader::ParseColor(std::string_view text) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint8_t channels[4] = {0, 0, 0, 255};
    // The length test leaves six or eight digits, so `i + 1` stays inside the text and `c` ends at
    // 3. "#FF8000" gives 255, 128, 0 and keeps the alpha of 255 set above.
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[c] = static_cast<uint8_t>(high * 16 + low);
    }
    return Platform::Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<MapPalette> MapPaletteLoader::Parse(std::string_view text, std::string* problem) {
    const auto fail = [&](std::string why) -> std::optional<MapPalette> {
        if (problem) *problem = std::move(why);
        return std::nullopt;
    };
    std::string why;
    const auto root = Platform::JsonText::Parse(text, &why);
    if (!root) return fail(why);
    if (!root->is_object()) return fail("a palette holds one object");
    MapPalette palette;
    for (const auto& entry : MapPalette::kEntries) {
        for (const bool night : {false, true}) {
            const std::string key = fmt::format("{}{}", night ? "_night_" : "_sun_", entry.key);
            const auto found = root->find(key);
            if (found == root->end()) return fail(fmt::format("{}: missing", key));
            // The type is tested before the string is taken, so a number or null gets the same
            // message as a malformed string.
            const auto colour = found->is_string() ? ParseColor(found->get_ref<const std::string&>()) : std::nullopt;
            if (!colour) return fail(fmt::format("{}: not a colour \"#RRGGBB\" or \"#RRGGBBAA\"", key));
            (night ? (palette.*entry.pair).Night : (palette.*entry.pair).Sun) = *colour;
        }
    }
    return palette;
}

std::optional<MapPalette> MapPaletteLoader::Load(const Platform::Resources& resources, std::string* problem) {
    const auto text = resources.TryLoadText(kResourcePath);
    if (!text) {
        if (problem) *problem = fmt::format("no palette asset \"{}\"", kResourcePath);
        return std::nullopt;
    }
    return Parse(*text, problem);
}

}  // namespace Game::Map
