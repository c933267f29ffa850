#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace Helpers::Analytics {

// One named value of an analytics event, for the local diagnostic log. Made with exactly one
// value; a flag is kept as the integer 0 or 1.
class AnalyticsParameter {
public:
    using Value = std::variant<int32_t, float, double, std::string>;

    std::string Id;
    std::optional<int32_t> Integer;
    std::optional<float> Float;
    std::optional<double> Double;
    std::string String;

    AnalyticsParameter() = default;
    AnalyticsParameter(std::string id, int32_t value) : Id(std::move(id)), Integer(value) {}
    AnalyticsParameter(std::string id, float value) : Id(std::move(id)), Float(value) {}
    AnalyticsParameter(std::string id, double value) : Id(std::move(id)), Double(value) {}
    AnalyticsParameter(std::string id, bool value) : Id(std::move(id)), Integer(value ? 1 : 0) {}
    AnalyticsParameter(std::string id, std::string value) : Id(std::move(id)), String(std::move(value)) {}
    AnalyticsParameter(std::string id, const char* value) : Id(std::move(id)), String(value ? value : "") {}

    // The first of Integer, Float and Double that is set, else String.
    Value Object() const;
    // The value as the diagnostic log writes it.
    std::string ValueText() const;
};

}  // namespace Helpers::Analytics
