/*
 * Each Read finds the member, checks its type and then its range, and assigns last, so a refused
 * value leaves the target untouched. Refusals go to WrongType or OutOfRange, which decide by mode
 * whether the read has failed. The outcome sits in a State shared with nested readers, so a
 * problem deep inside shows up in the outermost reader's Failed().
 */
#include "platform/json/JsonReader.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace Platform {

JsonReader::JsonReader(const nlohmann::ordered_json& object, Mode mode)
    : JsonReader(object, std::make_shared<State>(State{mode, {}})) {}

// Only a pointer to the JSON is kept, so the value must outlive the reader. Anything but an object
// is stored as null, which makes Find come back empty for every name.
JsonReader::JsonReader(const nlohmann::ordered_json& object, std::shared_ptr<State> state)
    : object_(object.is_object() ? &object : nullptr), state_(std::move(state)) {}

const nlohmann::ordered_json* JsonReader::Find(std::string_view name) const {
    if (!object_) return nullptr;
    const auto found = object_->find(name);
    return found == object_->end() ? nullptr : &*found;
}

void JsonReader::OutOfRange(std::string_view name) {
    // The first problem is kept and later ones are dropped, so Problem() names the member where
    // the trouble began.
    if (state_->mode != Mode::Lenient && state_->problem.empty())
        state_->problem = "the member \"" + std::string(name) + "\" is out of range";
}

void JsonReader::WrongType(std::string_view name) {
    if (state_->mode == Mode::Exact && state_->problem.empty())
        state_->problem = "the member \"" + std::string(name) + "\" is of the wrong type";
}

bool JsonReader::EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter: tolower is undefined for negative char values, which bytes above 127 can
    // be.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::optional<int64_t> JsonReader::IntegerOf(const nlohmann::ordered_json& value, std::string_view name) {
    // The JSON library counts unsigned numbers as integers too, so they are excluded here and get
    // their own range check below.
    if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<int64_t>();
    if (value.is_number_unsigned()) {
        const uint64_t number = value.get<uint64_t>();
        // 9223372036854775807 still fits; one more is out of range.
        if (number <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return static_cast<int64_t>(number);
        OutOfRange(name);
        return std::nullopt;
    }
    // A whole float is accepted as an integer: 3.0 gives 3, while 3.5 is out of range.
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // 2^63 is the first double beyond int64_t; the lower end -2^63 is itself exact.
        if (std::isfinite(number) && number == std::floor(number) && number >= -9223372036854775808.0 &&
            number < 9223372036854775808.0)
            return static_cast<int64_t>(number);
        OutOfRange(name);
        return std::nullopt;
    }
    return std::nullopt;
}

template <class Int>
void JsonReader::ReadInteger(std::string_view name, Int& target) {
    const nlohmann::ordered_json* value = Find(name);
    if (!value) return;
    if (!value->is_number()) return WrongType(name);
    const std::optional<int64_t> number = IntegerOf(*value, name);
    // IntegerOf has already reported the reason.
    if (!number) return;
    // Keeps the narrowing below from changing the value: 2147483648 is refused for an int32_t but
    // fits an int64_t.
    if (*number < std::numeric_limits<Int>::min() || *number > std::numeric_limits<Int>::max()) return OutOfRange(name);
    target = static_cast<Int>(*number);
}

void JsonReader::Read(std::string_view name, bool& target) {
    const nlohmann::ordered_json* value = Find(name);
    if (!value) return;
    if (!value->is_boolean()) return WrongType(name);
    target = value->get<bool>();
}

void JsonReader::Read(std::string_view name, int32_t& target) { ReadInteger(name, target); }

void JsonReader::Read(std::string_view name, int64_t& target) { ReadInteger(name, target); }

void JsonReader::Read(std::string_view name, float& target) {
    const nlohmann::ordered_json* value = Find(name);
    if (!value) return;
    if (!value->is_number()) return WrongType(name);
    const double number = value->get<double>();
    // Tested while still a double, because converting a value beyond float's range is undefined;
    // 1e39 is refused here.
    if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max()))
        return OutOfRange(name);
    target = static_cast<float>(number);
}

void JsonReader::Read(std::string_view name, double& target) {
    const nlohmann::ordered_json* value = Find(name);
    if (!value) return;
    if (!value->is_number()) return WrongType(name);
    const double number = value->get<double>();
    if (!std::isfinite(number)) return OutOfRange(name);
    target = number;
}

void JsonReader::Read(std::string_view name, std::string& target) {
    const nlohmann::ordered_json* value = Find(name);
    // Null returns without a report, even in Exact mode, unlike null for a number or a bool.
    if (!value || value->is_null()) return;
    if (!value->is_string()) return WrongType(name);
    target = value->get<std::string>();
}

void JsonReader::Read(std::string_view name, std::optional<std::string>& target) {
    const nlohmann::ordered_json* value = Find(name);
    if (!value) return;
    // Here null is a real value, distinct from a missing member, which leaves the target as it
    // was.
    if (value->is_null())
        target.reset();
    else if (value->is_string())
        target = value->get<std::string>();
    else
        WrongType(name);
}

}  // namespace Platform
