/*
 * Guards the way between raw text and JSON values. One UTF-8 decoder step serves both the validity
 * check and the repair, while Parse measures nesting first and then turns parser exceptions into
 * an empty result with a reason. Parse does not repair its input, so a caller that wants bad bytes
 * replaced runs SanitizeUtf8 beforehand.
 */
#include "platform/json/JsonText.h"

#include <exception>

namespace Platform {

namespace {

// Length of the well-formed UTF-8 sequence starting at text[i], or 0 when it is not one
// (overlong forms, surrogates and code points above U+10FFFF included).
size_t Utf8SequenceLength(std::string_view text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    size_t length = 0;
    // Allowed range of the second byte; some lead bytes narrow it below.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 followed by less than A0 would be an overlong form of a code point below U+0800.
        if (lead == 0xE0) low = 0xA0;
        // ED followed by A0 or more would be a surrogate, U+D800 to U+DFFF.
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        // F4 90 would already be U+110000, past the last code point.
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // Must come before the reads below, which would otherwise run past the end of a cut-off
    // sequence.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

}  // namespace

bool JsonText::IsValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t length = Utf8SequenceLength(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string JsonText::SanitizeUtf8(std::string_view text) {
    if (IsValidUtf8(text)) return std::string(text);
    std::string clean;
    clean.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size();) {
        const size_t length = Utf8SequenceLength(text, i);
        if (length == 0) {
            // Writes U+FFFD and moves on by a single byte, so a good character after a broken one
            // survives: E2 82 41 becomes two replacements and then "A".
            clean += "\xEF\xBF\xBD";
            ++i;
        } else {
            clean.append(text.substr(i, length));
            i += length;
        }
    }
    return clean;
}

int JsonText::NestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and brackets inside strings are not counted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            // Stops early, so beyond the limit the result only says "too deep": with a limit of 2,
            // "[[[[" gives 3.
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            // Stray closing brackets do not push the depth below zero, where they would hide later
            // nesting.
            if (depth > 0) --depth;
        }
    }
    return deepest;
}

std::optional<nlohmann::ordered_json> JsonText::Parse(std::string_view text, std::string* problem) {
    const auto fail = [&](std::string why) -> std::optional<nlohmann::ordered_json> {
        // The reason is optional; callers may pass null for `problem`.
        if (problem) *problem = std::move(why);
        return std::nullopt;
    };
    // The parser itself does not recurse, but every later walk over the value does: refuse deep
    // texts before building anything.
    if (NestingDepth(text) > kMaxDepth) return fail("nested deeper than " + std::to_string(kMaxDepth) + " levels");
    try {
        auto value = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/true,
                                                   /*ignore_comments=*/false);
        return value;
    } catch (const nlohmann::ordered_json::exception& error) {
        return fail(error.what());
    } catch (const std::exception& error) {
        return fail(error.what());
    }
}

std::string JsonText::Dump(const nlohmann::ordered_json& value) {
    try {
        // An indent of -1 writes everything on one line, and the replace handler substitutes
        // U+FFFD for invalid UTF-8 in strings where the default would throw.
        return value.dump(-1, ' ', /*ensure_ascii=*/false, nlohmann::ordered_json::error_handler_t::replace);
    } catch (const std::exception&) {
        // Only allocation can fail here; an empty text reads back as "nothing", never as garbage.
        return {};
    }
}

}  // namespace Platform
