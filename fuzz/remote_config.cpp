// The remote configuration file is outside input: any text must give a usable set of values (or
// none), and every value handed to the game must read safely.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/config/RemoteConfigFile.h"
#include "game/config/ConfigData.h"
#include "game/config/ConfigText.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Broken inputs each write an error line; the fuzzer's own output is what matters.
    Platform::Log::SetSink([](Platform::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Game::Config;
    const Helpers::Config::RemoteConfigFile remote(
        Helpers::Config::RemoteConfigFile::Text{std::string_view(reinterpret_cast<const char*>(data), size)});
    remote.GetIntValue("inter_timer", 90);
    remote.GetFloatValue("rewarded_multiplier", 3.0f);
    for (const std::string_view key : {"game_constants_config", "game_incremental_config", "game_rewarded_config",
                                       "game_map_config", "game_airplane_config", "inter_timer"}) {
        const auto text = remote.GetStringValue(key);
        if (!text) continue;
        // Any section may come under any key: the text is read as each, and only a crash counts.
        [[maybe_unused]] const bool read[] = {
            ConfigText::Read<ConstantsConfigData>(*text).has_value(),
            ConfigText::Read<IncrementalConfigData>(*text).has_value(),
            ConfigText::Read<RewardedConfigData>(*text).has_value(),
            ConfigText::Read<MapZonePriceConfigData>(*text).has_value(),
            ConfigText::Read<AirPlaneConfigData>(*text).has_value(),
        };
    }
    return 0;
}
