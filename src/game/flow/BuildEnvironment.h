#pragma once

#include <cstdint>
#include <string>

namespace Game::Flow {

// Which kind of build is running.
enum class BuildEnvironment : int32_t {
    Local = 1,
    Development = 2,
    Production = 3,
};

// The member's name, or the number for a value that is no member.
inline std::string BuildEnvironmentName(BuildEnvironment environment) {
    switch (environment) {
        case BuildEnvironment::Local: return "Local";
        case BuildEnvironment::Development: return "Development";
        case BuildEnvironment::Production: return "Production";
    }
    return std::to_string(static_cast<int32_t>(environment));
}

}  // namespace Game::Flow
