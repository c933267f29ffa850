#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Turning JSON text into values and back, with the rules every stored text of the game follows:
// compact output, non-ASCII written as is, broken UTF-8 replaced by U+FFFD; input nested at most
// kMaxDepth deep. Nothing here throws.
class JsonText {
public:
    static constexpr int kMaxDepth = 64;

    // Parses one JSON value. On failure returns nothing and, when asked, says why in one line.
    [[nodiscard]] static std::optional<nlohmann::ordered_json> Parse(std::string_view text,
                                                                     std::string* problem = nullptr);
    // The compact text of a value.
    static std::string Dump(const nlohmann::ordered_json& value);

    static bool IsValidUtf8(std::string_view text);
    // The text with every byte that does not belong to a well-formed UTF-8 sequence replaced by U+FFFD.
    static std::string SanitizeUtf8(std::string_view text);
    // Deepest nesting of arrays and objects in the text, counting only brackets outside strings.
    // Stops counting once `limit` is passed.
    static int NestingDepth(std::string_view text, int limit = kMaxDepth);
};

}  // namespace Platform
