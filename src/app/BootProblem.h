#pragma once

#include <optional>
#include <string>

namespace Platform {
class Engine;
}

namespace App {

// Why a game stopped on its opening screen for good (its saved progress cannot be read), in one
// line for standard error; nothing for a game that can go on.
class BootProblem {
public:
    static std::optional<std::string> Of(Platform::Engine& engine);
};

}  // namespace App
