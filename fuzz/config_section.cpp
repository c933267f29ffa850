// Configuration texts are outside input (the remote service hands them over as it likes): each
// section reader and the base reader must take any text, and whatever they accept must be safe to
// put into the constant holders and to price purchases and check for updates with.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "game/config/AirPlaneConstants.h"
#include "game/config/AppVersion.h"
#include "game/config/ConfigData.h"
#include "game/config/ConfigText.h"
#include "game/config/GameConfigManager.h"
#include "game/config/IncrementalPrice.h"

namespace {

using namespace Game::Config;

constexpr int32_t kLevels[] = {
    0, 1, 2, 45, 46341, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()};

void Price() {
    for (const int32_t level : kLevels) {
        IncrementalPrice::AirPlane(level);
        IncrementalPrice::Destination(level);
        IncrementalPrice::Income(level);
        IncrementalPrice::Merge(level);
        for (const int32_t count : kLevels) AirPlaneConstants::LimitPerDestinationControl(count, level);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (const auto section = ConfigText::Read<ConstantsConfigData>(text)) section->SetConstants();
    if (const auto section = ConfigText::Read<RewardedConfigData>(text)) section->SetConstants();
    if (const auto section = ConfigText::Read<MapZonePriceConfigData>(text)) section->SetConstants();
    if (const auto section = ConfigText::Read<AirPlaneConfigData>(text)) section->SetConstants();
    if (const auto section = ConfigText::Read<IncrementalConfigData>(text)) {
        section->SetConstants();
        Price();
    }
    if (const auto config = ConfigText::Read<ConfigData>(text)) {
        for (const std::string_view running : {"0.1.0", "1,5", "", "4294967295.1"}) {
            const UpdateAvailability result = GameConfigManager::IsUpdateAvailable(*config, running, false);
            if (result.updateNecessary && !result.updateAvailable) __builtin_trap();
            GameConfigManager::IsUpdateAvailable(*config, running, true);
        }
    }
    if (const auto version = AppVersion::Parse(text))
        if (!(*version == *version) || *version < *version) __builtin_trap();
    return 0;
}
