/*
 * Reads an event's value back from whichever field holds it: ValueText formats what Object picks,
 * so a true flag prints as "1" and a default-made parameter as empty text.
 */
#include "framework/analytics/AnalyticsParameter.h"

#include <fmt/format.h>

namespace Helpers::Analytics {

AnalyticsParameter::Value AnalyticsParameter::Object() const {
    if (Integer) return *Integer;
    if (Float) return *Float;
    if (Double) return *Double;
    return String;
}

std::string AnalyticsParameter::ValueText() const {
    return std::visit(
        [](const auto& value) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                return value;
            else
                return fmt::format("{}", value);
        },
        Object());
}

}  // namespace Helpers::Analytics
