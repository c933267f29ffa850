#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/flow/BuildEnvironment.h"

namespace Platform {
class Engine;
}

namespace Game::Flow {

// The description of the running build: read once from the text resource "BuildInfo", which the
// build tooling writes, and kept with the services of the run.
struct BuildInfo {
    static constexpr std::string_view kResourceName = "BuildInfo";

    std::string Version;
    int32_t BuildNumber = 1;
    Game::Flow::BuildEnvironment BuildEnvironment = Game::Flow::BuildEnvironment::Local;

    // "v{version} #{build number} - {environment}", as the opening screen shows it.
    std::string DisplayForm() const;

    // The running build's description: loaded on first use and kept by the services of the run, so
    // later calls give the same record. Without those services (a bare engine) it is loaded afresh.
    static BuildInfo Current(Platform::Engine& engine);
    // Reads the JSON text ("version", "build_number", "build_environment" by name or number). A text
    // that is missing or no JSON object gives the default: the application's version, build 1,
    // `Local`; members that are missing or unusable keep their default values. Nothing is logged.
    static BuildInfo Read(const std::string* text, std::string_view applicationVersion);
    static BuildInfo Load(Platform::Engine& engine);
};

}  // namespace Game::Flow
