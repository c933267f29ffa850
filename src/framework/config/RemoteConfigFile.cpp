/*
 * Loads one JSON object at construction and answers typed lookups from it. Text from either
 * constructor goes through Take, which stores the whole object or records the problem and leaves
 * the empty object in place, so the getters need no check for a failed load. Each getter asks Find
 * for the value and then converts it; an absent key is silent, while a number that cannot be
 * converted logs a warning.
 */
#include "framework/config/RemoteConfigFile.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include "framework/logging/LogManager.h"
#include "platform/json/JsonText.h"
#include "platform/storage/RegularFile.h"

namespace Helpers::Config {

namespace {

using Helpers::Logging::LogManager;

void WarnUnusable(std::string_view key, std::string_view kind) {
    LogManager::Warning("Remote configuration: \"" + std::string(key) + "\" is not " + std::string(kind) +
                        "; the default is used");
}

// Accepts a value only if it is exactly an int32_t: 3.0 and "42" give 3 and 42, while 3.5, true
// and 2147483648 give nothing.
std::optional<int32_t> IntegerOf(const nlohmann::ordered_json& value) {
    // This test must come before is_number_integer, which is also true for unsigned values:
    // 18446744073709551615 read as int64_t would become -1 and pass the range check there.
    if (value.is_number_unsigned()) {
        const uint64_t number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
        return static_cast<int32_t>(number);
    }
    if (value.is_number_integer()) {
        const int64_t number = value.get<int64_t>();
        if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        return static_cast<int32_t>(number);
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // Both int32_t limits are exact as doubles, so the comparison loses nothing; it must
        // precede the cast, which is undefined for values out of range.
        if (!std::isfinite(number) || number != std::floor(number) ||
            number < static_cast<double>(std::numeric_limits<int32_t>::min()) ||
            number > static_cast<double>(std::numeric_limits<int32_t>::max()))
            return std::nullopt;
        return static_cast<int32_t>(number);
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        int32_t number = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        // from_chars stops at the first character it cannot use, so "12abc" yields 12 without an
        // error; only stop == end proves the whole text was a number. A leading space or plus sign
        // is refused too.
        if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
        return number;
    }
    return std::nullopt;
}

std::optional<float> FloatOf(const nlohmann::ordered_json& value) {
    double number = 0.0;
    if (value.is_number()) {
        number = value.get<double>();
    } else if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    } else {
        return std::nullopt;
    }
    // Texts such as "inf" and "nan" parse without an error and are stopped here, as is 1e39, which
    // fits a double but not a float.
    if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(number);
}

}  // namespace

RemoteConfigFile::RemoteConfigFile(const std::filesystem::path& file) {
    // Only a regular file of a reasonable size: `/dev/zero` or a FIFO must not hold up the boot.
    std::string why;
    const auto text = Platform::RegularFile::ReadText(file, &why, kMaxFileBytes);
    if (!text) {
        problem_ = why;
        LogManager::Error("Remote configuration: " + problem_ + "; every remote value is absent");
        return;
    }
    Take(*text, file.string());
}

RemoteConfigFile::RemoteConfigFile(Text text) { Take(text.json, "the given text"); }

void RemoteConfigFile::Take(std::string_view json, std::string_view source) {
    std::string why;
    std::optional<nlohmann::ordered_json> parsed = Platform::JsonText::Parse(json, &why);
    // Set only when parsing succeeded, for example on [1, 2]; otherwise the parser's own reason is
    // kept.
    if (parsed && !parsed->is_object()) why = "the text is no JSON object of key -> value";
    if (!parsed || !parsed->is_object()) {
        problem_ = std::string(source) + ": " + why;
        LogManager::Error("Remote configuration: " + problem_ + "; every remote value is absent");
        return;
    }
    values_ = std::move(*parsed);
}

// The pointer leads into values_, so it holds only while values_ is unchanged.
const nlohmann::ordered_json* RemoteConfigFile::Find(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end() || found->is_null()) return nullptr;
    return &*found;
}

int32_t RemoteConfigFile::GetIntValue(std::string_view key, int32_t defaultValue) const {
    const nlohmann::ordered_json* value = Find(key);
    if (!value) return defaultValue;
    if (const std::optional<int32_t> number = IntegerOf(*value)) return *number;
    WarnUnusable(key, "a 32-bit integer");
    return defaultValue;
}

float RemoteConfigFile::GetFloatValue(std::string_view key, float defaultValue) const {
    const nlohmann::ordered_json* value = Find(key);
    if (!value) return defaultValue;
    if (const std::optional<float> number = FloatOf(*value)) return *number;
    WarnUnusable(key, "a 32-bit float");
    return defaultValue;
}

std::optional<std::string> RemoteConfigFile::GetStringValue(std::string_view key) const {
    const nlohmann::ordered_json* value = Find(key);
    if (!value) return std::nullopt;
    if (value->is_string()) return value->get<std::string>();
    // A number 5 comes back as the text 5, and false as the text false, so no present value is
    // refused here.
    return Platform::JsonText::Dump(*value);
}

}  // namespace Helpers::Config
