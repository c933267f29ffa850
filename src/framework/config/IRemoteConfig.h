#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Helpers::Config {

// The publisher's remote configuration as the game sees it: values by key that can change without a
// new release. Every call answers at once with what is held at that moment. A key without a usable
// value gives the caller's default (numbers) or nothing (texts).
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    virtual int32_t GetIntValue(std::string_view key, int32_t defaultValue) const = 0;
    virtual float GetFloatValue(std::string_view key, float defaultValue) const = 0;
    virtual std::optional<std::string> GetStringValue(std::string_view key) const = 0;
};

}  // namespace Helpers::Config
