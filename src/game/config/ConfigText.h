#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json/JsonReader.h"
#include "platform/json/JsonText.h"

namespace Game::Config {

// Reads one configuration text into a record that has `void Read(Platform::JsonReader&)`.
// Members may come in any order and unknown ones are ignored, but a text that is no JSON object
// (empty, null, broken) or that holds a number the record's field cannot take yields nothing, so
// the caller can turn to its fallback instead of playing with a damaged value.
class ConfigText {
public:
    template <class Record>
    [[nodiscard]] static std::optional<Record> Read(std::string_view text, std::string* problem = nullptr) {
        std::string why;
        const std::optional<nlohmann::ordered_json> value = Platform::JsonText::Parse(text, &why);
        if (!value || !value->is_object()) {
            if (problem) *problem = value ? "the text is no JSON object" : why;
            return std::nullopt;
        }
        Platform::JsonReader in(*value, Platform::JsonReader::Mode::Strict);
        Record record{};
        record.Read(in);
        if (in.Failed()) {
            if (problem) *problem = in.Problem();
            return std::nullopt;
        }
        return record;
    }
};

}  // namespace Game::Config
