/*
 * Turns the stored JSON text of a custom pattern into an asset. The checks run from syntax to
 * shape, number ranges and matching lengths; the first to fail fills `problem` and ends the read,
 * so no half-read asset gets out. On success `problem` is left as it was.
 */
#include "framework/haptics/AndroidWaveFormAsset.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Helpers::Haptic {

namespace {

// One bad element rejects the whole array, while an empty array is a valid, empty result. The
// range must fit T, because the final cast is unchecked, and `high` must not be negative, because
// it is also compared as unsigned.
template <class T>
std::optional<std::vector<T>> ReadIntegers(const nlohmann::json& array, int64_t low, int64_t high) {
    if (!array.is_array()) return std::nullopt;
    std::vector<T> values;
    values.reserve(array.size());
    for (const auto& item : array) {
        if (!item.is_number_integer()) return std::nullopt;
        // Numbers above the int64_t range would turn negative in the signed read below, so large
        // values are compared unsigned first.
        if (item.is_number_unsigned() && item.get<uint64_t>() > static_cast<uint64_t>(high)) return std::nullopt;
        const int64_t value = item.get<int64_t>();
        if (value < low || value > high) return std::nullopt;
        values.push_back(static_cast<T>(value));
    }
    return values;
}

}  // namespace

std::optional<AndroidWaveFormAsset> AndroidWaveFormAsset::FromJson(std::string name, std::string_view text,
                                                                   std::string& problem) {
    // The `false` makes malformed text come back as a discarded value instead of an exception.
    const auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        problem = "not a JSON object";
        return std::nullopt;
    }
    const auto waveForm = root.find("waveForm");
    if (waveForm == root.end() || !waveForm->is_object() || !waveForm->contains("pattern") ||
        !waveForm->contains("amplitudes")) {
        problem = "no wave form with a pattern and amplitudes";
        return std::nullopt;
    }
    auto pattern = ReadIntegers<int64_t>(waveForm->at("pattern"), 0, std::numeric_limits<int64_t>::max());
    auto amplitudes = ReadIntegers<int32_t>(waveForm->at("amplitudes"), 0, 255);
    if (!pattern || !amplitudes) {
        problem = "segment lengths must be whole milliseconds of at least 0 and amplitudes 0 to 255";
        return std::nullopt;
    }
    if (pattern->size() != amplitudes->size()) {
        problem = "the pattern and the amplitudes differ in length";
        return std::nullopt;
    }
    AndroidWaveFormAsset asset;
    asset.name = std::move(name);
    asset.waveForm.pattern = std::make_shared<const std::vector<int64_t>>(std::move(*pattern));
    asset.waveForm.amplitudes = std::make_shared<const std::vector<int32_t>>(std::move(*amplitudes));
    // The AHAP text is optional: if it is missing or not a string, the asset still loads with an
    // empty one.
    if (const auto ahap = root.find("ahapFile"); ahap != root.end() && ahap->is_string())
        asset.ahapFile = ahap->get<std::string>();
    return asset;
}

}  // namespace Helpers::Haptic
