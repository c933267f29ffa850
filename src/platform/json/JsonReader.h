#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

// One member of an enumeration as the JSON texts may name it.
template <class E>
struct JsonEnumName {
    std::string_view name;
    E value;
};

// Reads the members of one JSON object tolerantly: any order, unknown members ignored, and a member
// that is missing, null or of the wrong type leaves the target as it was (its construction value).
// Numbers are checked against the target's range; a number out of range also leaves the target
// alone and, in strict mode, marks the whole read as failed (`Failed()`, `Problem()`), so a caller
// that must not trust a damaged text can refuse it. Exact mode, for records the game itself writes,
// also fails on a member of the wrong type (a text where a number belongs, a null where none may
// stand): such a member is damage, not a value to forget. Nothing here throws.
//
//     JsonReader in(value, JsonReader::Mode::Strict);
//     in.Read("level", progress.Level);
//     in.ReadEnum("fire_time_type", data.FireTimeSettings, kFireTimeNames);
//     if (in.Failed()) ...
class JsonReader {
public:
    enum class Mode { Lenient, Strict, Exact };

    explicit JsonReader(const nlohmann::ordered_json& object, Mode mode = Mode::Lenient);

    // Whether the value read is an object at all (a reader of anything else reads nothing).
    bool IsObject() const { return object_ != nullptr; }
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const nlohmann::ordered_json* Find(std::string_view name) const;

    void Read(std::string_view name, bool& target);
    void Read(std::string_view name, int32_t& target);
    void Read(std::string_view name, int64_t& target);
    void Read(std::string_view name, float& target);
    void Read(std::string_view name, double& target);
    // A string member; null leaves a plain string as it is.
    void Read(std::string_view name, std::string& target);
    // A string that may be null: null unsets it.
    void Read(std::string_view name, std::optional<std::string>& target);

    // An enumeration given by a member's name (exact, else ignoring case) or by its number.
    // A name or number that is no member counts as out of range.
    template <class E>
    void ReadEnum(std::string_view name, E& target, std::span<const JsonEnumName<E>> names) {
        const nlohmann::ordered_json* value = Find(name);
        if (!value) return;
        if (!value->is_string() && !value->is_number()) return WrongType(name);
        if (value->is_string()) {
            const auto& text = value->get_ref<const std::string&>();
            for (const auto& entry : names)
                if (entry.name == text) return void(target = entry.value);
            for (const auto& entry : names)
                if (EqualIgnoringCase(entry.name, text)) return void(target = entry.value);
            return OutOfRange(name);
        }
        const std::optional<int64_t> number = IntegerOf(*value, name);
        if (!number) return;
        for (const auto& entry : names)
            if (static_cast<int64_t>(entry.value) == *number) return void(target = entry.value);
        OutOfRange(name);
    }
    template <class E, size_t N>
    void ReadEnum(std::string_view name, E& target, const JsonEnumName<E> (&names)[N]) {
        ReadEnum(name, target, std::span<const JsonEnumName<E>>(names, N));
    }

    // A nested object, read by `read(JsonReader&)`; null or another type leaves it alone.
    template <class Read>
    void ReadObject(std::string_view name, Read&& read) {
        const nlohmann::ordered_json* value = Find(name);
        if (!value || value->is_null()) return;
        if (!value->is_object()) return WrongType(name);
        JsonReader nested(*value, state_);
        read(nested);
    }

    // A list of records, each read by `read(JsonReader&, T&)` into a fresh T. Null empties the list
    // (an unmade list); another type leaves it alone. An element that is not an object becomes a
    // fresh T, so positions in the list keep their meaning.
    template <class T, class Read>
    void ReadArray(std::string_view name, std::vector<T>& target, Read&& read) {
        const nlohmann::ordered_json* value = Find(name);
        if (!value) return;
        if (value->is_null()) return target.clear();
        if (!value->is_array()) return WrongType(name);
        std::vector<T> items;
        items.reserve(value->size());
        for (const auto& element : *value) {
            T item{};
            if (element.is_object()) {
                JsonReader nested(element, state_);
                read(nested, item);
            } else {
                WrongType(name);
            }
            items.push_back(std::move(item));
        }
        target = std::move(items);
    }

    // Whether a strict read met a value it must not accept, and which one.
    bool Failed() const { return !state_->problem.empty(); }
    const std::string& Problem() const { return state_->problem; }

private:
    struct State {
        Mode mode = Mode::Lenient;
        std::string problem;
    };

    JsonReader(const nlohmann::ordered_json& object, std::shared_ptr<State> state);

    // The value as a whole number: nothing for a value that is no number; a float with a fraction or
    // a number beyond 64 bits is reported out of range and gives nothing too.
    std::optional<int64_t> IntegerOf(const nlohmann::ordered_json& value, std::string_view name);
    template <class Int>
    void ReadInteger(std::string_view name, Int& target);
    void OutOfRange(std::string_view name);
    void WrongType(std::string_view name);
    static bool EqualIgnoringCase(std::string_view a, std::string_view b);

    const nlohmann::ordered_json* object_ = nullptr;
    std::shared_ptr<State> state_;
};

}  // namespace Platform
