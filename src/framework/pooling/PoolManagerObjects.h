#pragma once

#include <cstdint>
#include <string_view>

namespace Helpers::Pooling {

// The kinds of pooled object. The member names name the pools' container nodes.
enum class PoolManagerObjects : int32_t { PriceText = 0, AirPlaneTrailTargetPath = 1, AirPlaneTrailDrawPath = 2 };

// "PriceText", "AirPlaneTrailTargetPath", "AirPlaneTrailDrawPath"; empty for any other value.
constexpr std::string_view MemberName(PoolManagerObjects kind) {
    switch (kind) {
        case PoolManagerObjects::PriceText: return "PriceText";
        case PoolManagerObjects::AirPlaneTrailTargetPath: return "AirPlaneTrailTargetPath";
        case PoolManagerObjects::AirPlaneTrailDrawPath: return "AirPlaneTrailDrawPath";
    }
    return {};
}

}  // namespace Helpers::Pooling
