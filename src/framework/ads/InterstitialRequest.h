#pragma once

#include <string>

namespace Helpers::Ads {

// Who asks for an interstitial. A default-made request (empty source) stands for "none yet".
struct InterstitialRequest {
    std::string Source;

    InterstitialRequest() = default;
    explicit InterstitialRequest(std::string source) : Source(std::move(source)) {}
    friend bool operator==(const InterstitialRequest&, const InterstitialRequest&) = default;
};

}  // namespace Helpers::Ads
