#include "platform/json/JsonWriter.h"

#include <charconv>
#include <cmath>

#include "platform/json/JsonText.h"

namespace Platform {

JsonWriter::JsonWriter() : value_(nlohmann::ordered_json::object()) {}

JsonWriter& JsonWriter::Write(std::string_view name, bool value) {
    value_[std::string(name)] = value;
    return *this;
}

JsonWriter& JsonWriter::Write(std::string_view name, int32_t value) {
    value_[std::string(name)] = value;
    return *this;
}

JsonWriter& JsonWriter::Write(std::string_view name, int64_t value) {
    value_[std::string(name)] = value;
    return *this;
}

JsonWriter& JsonWriter::Write(std::string_view name, float value) {
    // Not a number and the infinities have no JSON form; null reads back as "keep the default".
    if (!std::isfinite(value)) return WriteNull(name);
    value_[std::string(name)] = ShortestDouble(value);
    return *this;
}

JsonWriter& JsonWriter::Write(std::string_view name, double value) {
    if (!std::isfinite(value)) return WriteNull(name);
    value_[std::string(name)] = value;
    return *this;
}

JsonWriter& JsonWriter::Write(std::string_view name, std::string_view value) {
    value_[std::string(name)] = JsonText::SanitizeUtf8(value);
    return *this;
}

JsonWriter& JsonWriter::Write(std::string_view name, const char* value) {
    if (!value) return WriteNull(name);
    return Write(name, std::string_view(value));
}

JsonWriter& JsonWriter::Write(std::string_view name, const std::string& value) {
    return Write(name, std::string_view(value));
}

JsonWriter& JsonWriter::Write(std::string_view name, const std::optional<std::string>& value) {
    if (!value) return WriteNull(name);
    return Write(name, std::string_view(*value));
}

JsonWriter& JsonWriter::Write(std::string_view name, const JsonWriter& object) {
    value_[std::string(name)] = object.value_;
    return *this;
}

JsonWriter& JsonWriter::WriteNull(std::string_view name) {
    value_[std::string(name)] = nullptr;
    return *this;
}

std::string JsonWriter::ToText() const { return JsonText::Dump(value_); }

double JsonWriter::ShortestDouble(float value) {
    // The JSON library prints a double in its own shortest form; a float widened as is would print
    // all its binary digits ("0.10000000149011612"). Going through the float's shortest text gives
    // the double whose shortest form is that text.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = value;
    if (written.ec == std::errc()) std::from_chars(text, written.ptr, shortest);
    return shortest;
}

}  // namespace Platform
