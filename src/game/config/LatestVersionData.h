#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Platform {
class JsonReader;
}

namespace Game::Config {

// The newest app version per store and whether updating to it is required (status 1).
struct LatestVersionData {
    std::optional<std::string> AndroidVersion;
    int32_t AndroidStatus = 0;
    std::optional<std::string> IosVersion;
    int32_t IosStatus = 0;

    static constexpr int32_t kUpdateRequired = 1;

    void Read(Platform::JsonReader& in);
};

}  // namespace Game::Config
