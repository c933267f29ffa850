// The stored settings text is outside input: whatever the key-value store holds must read as a
// record or as nothing, and a record must survive its own stored form unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/user/SettingsData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto settings = Game::User::SettingsData::FromJson(text);
    if (settings) {
        const auto again = Game::User::SettingsData::FromJson(settings->ToJson());
        if (!again || *again != *settings) __builtin_trap();
    }
    return 0;
}
