#pragma once

#include <cstdint>
#include <string>

namespace Helpers::Ads {

// How an advertisement ended, or why none was shown.
enum class AdResult : int32_t {
    Skipped = 0,
    Completed = 1,
    DisplayFailed = 2,
    TimerFail = 3,
};

// The member's name, or the number for a value that is no member.
inline std::string AdResultName(AdResult result) {
    switch (result) {
        case AdResult::Skipped: return "Skipped";
        case AdResult::Completed: return "Completed";
        case AdResult::DisplayFailed: return "DisplayFailed";
        case AdResult::TimerFail: return "TimerFail";
    }
    return std::to_string(static_cast<int32_t>(result));
}

}  // namespace Helpers::Ads
