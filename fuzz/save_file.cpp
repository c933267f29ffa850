// The save file is outside input: whatever bytes are on the disk, reading them must end in a record
// or a refusal, never a crash; a record read must write back to the same record; and the
// operations of the game must run on it without undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/user/SaveFileCodec.h"
#include "game/user/UserProgressCheck.h"

using Helpers::User::UserProgress;
using Helpers::UserData::SaveFileCodec;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto record = SaveFileCodec::Decode(bytes);
    if (!record) return 0;

    const auto again = SaveFileCodec::Encode(*record);
    if (!again) __builtin_trap();
    const auto back = SaveFileCodec::Decode(*again);
    if (!back || !(*back == *record)) __builtin_trap();

    (void)Helpers::User::UserProgressCheck::FindProblem(*record);
    UserProgress played = *record;
    for (auto& map : played.MapSaveDatas) {
        (void)map.MergeActive();
        map.MergeMapAirPlane();
        map.BuyAirPlane();
        if (!map.AirPlanes.empty()) map.BuyCustomLevelAirPlane(map.AirPlanes.back().AirPlaneLevel);
        map.MergeControl(0, 0, 1, 1);
    }
    (void)played.CurrentMapData();
    return 0;
}
