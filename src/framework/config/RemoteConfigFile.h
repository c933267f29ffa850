#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/config/IRemoteConfig.h"

namespace Helpers::Config {

// Remote values kept in one JSON object of key -> value, read once (the `--remote-config FILE` of
// the desktop game, and tests). Made without a file, or from a file that cannot be read or holds no
// JSON object, it holds nothing, and every value is absent: that is what a game without the
// publisher's service sees. A broken file is reported in one error line.
//
// Integers may be given as whole numbers or as texts of one; floats as numbers or as texts of one;
// a text value as a string, or as any other JSON value, which is then handed over as its compact
// JSON text (so a configuration section can be written in place as an object). Null is absent.
// A value of the wrong kind is absent too, with a warning line naming the key.
class RemoteConfigFile final : public IRemoteConfig {
public:
    // A few kilobytes of values; a larger file is refused unread.
    static constexpr uintmax_t kMaxFileBytes = uintmax_t{1} << 20;

    // JSON text handed over directly, instead of a file's path.
    struct Text {
        std::string_view json;
    };

    RemoteConfigFile() = default;
    explicit RemoteConfigFile(const std::filesystem::path& file);
    explicit RemoteConfigFile(Text text);

    int32_t GetIntValue(std::string_view key, int32_t defaultValue) const override;
    float GetFloatValue(std::string_view key, float defaultValue) const override;
    std::optional<std::string> GetStringValue(std::string_view key) const override;

    // How many keys it holds (0 when the source was refused), and why a source was refused.
    size_t Count() const { return values_.size(); }
    const std::string& Problem() const { return problem_; }

private:
    void Take(std::string_view json, std::string_view source);
    const nlohmann::ordered_json* Find(std::string_view key) const;

    nlohmann::ordered_json values_ = nlohmann::ordered_json::object();
    std::string problem_;
};

}  // namespace Helpers::Config
