#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Builds one JSON object member by member, in the order of the calls (the declaration order of the
// record being written). Strings are stored with broken UTF-8 replaced; floats keep their shortest
// round-trip form ("0.1", "5.0"); an unset optional string is written as null.
//
//     JsonWriter out;
//     out.Write("music_state", music).Write("level", level);
//     std::string text = out.ToText();
class JsonWriter {
public:
    JsonWriter();

    JsonWriter& Write(std::string_view name, bool value);
    JsonWriter& Write(std::string_view name, int32_t value);
    JsonWriter& Write(std::string_view name, int64_t value);
    JsonWriter& Write(std::string_view name, float value);
    JsonWriter& Write(std::string_view name, double value);
    JsonWriter& Write(std::string_view name, std::string_view value);
    JsonWriter& Write(std::string_view name, const char* value);
    JsonWriter& Write(std::string_view name, const std::string& value);
    JsonWriter& Write(std::string_view name, const std::optional<std::string>& value);
    JsonWriter& Write(std::string_view name, const JsonWriter& object);
    JsonWriter& WriteNull(std::string_view name);
    // Any other type would convert silently (a pointer to bool, say); name the conversion instead.
    template <class T>
    JsonWriter& Write(std::string_view name, const T& value) = delete;

    // An enumeration as its number.
    template <class E>
    JsonWriter& WriteEnum(std::string_view name, E value) {
        return Write(name, static_cast<int32_t>(value));
    }

    // A list of records, each written by `each(JsonWriter&, const T&)`; an empty list is written as
    // null, the value of a list that was never made.
    template <class T, class Each>
    JsonWriter& WriteArray(std::string_view name, const std::vector<T>& items, Each&& each) {
        if (items.empty()) return WriteNull(name);
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const T& item : items) {
            JsonWriter element;
            each(element, item);
            array.push_back(std::move(element.value_));
        }
        value_[std::string(name)] = std::move(array);
        return *this;
    }

    const nlohmann::ordered_json& Value() const { return value_; }
    // The compact text of the object.
    std::string ToText() const;

    // The double whose shortest text is the shortest text that reads back as `value`.
    static double ShortestDouble(float value);

private:
    nlohmann::ordered_json value_;
};

}  // namespace Platform
