/*
 * Builds the description of the running build. Current looks for a kept record and otherwise calls
 * Load, which fetches the text resource and the device's version and passes both to Read, where
 * the JSON is laid over the defaults.
 */
#include "game/flow/BuildInfo.h"

#include <fmt/format.h>

#include <optional>

#include "framework/scenes/ServiceContext.h"
#include "platform/engine/Engine.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonText.h"

namespace Game::Flow {

namespace {

constexpr Platform::JsonEnumName<BuildEnvironment> kEnvironmentNames[] = {
    {"Local", BuildEnvironment::Local},
    {"Development", BuildEnvironment::Development},
    {"Production", BuildEnvironment::Production},
};

}  // namespace

std::string BuildInfo::DisplayForm() const {
    // Version 1.4.0 without a build text gives "v1.4.0 #1 - Local".
    return fmt::format("v{} #{} - {}", Version, BuildNumber, BuildEnvironmentName(BuildEnvironment));
}

BuildInfo BuildInfo::Read(const std::string* text, std::string_view applicationVersion) {
    BuildInfo info;
    // Set first, so each early return below, and a text without a version, still carries the
    // application's version.
    info.Version = std::string(applicationVersion);
    if (!text) return info;
    const std::optional<nlohmann::ordered_json> value = Platform::JsonText::Parse(*text);
    if (!value || !value->is_object()) return info;
    Platform::JsonReader in(*value);
    in.Read("version", info.Version);
    in.Read("build_number", info.BuildNumber);
    in.ReadEnum("build_environment", info.BuildEnvironment, kEnvironmentNames);
    return info;
}

BuildInfo BuildInfo::Load(Platform::Engine& engine) {
    const std::optional<std::string> text = engine.resources().TryLoadText(kResourceName);
    return Read(text ? &*text : nullptr, engine.device().Version());
}

BuildInfo BuildInfo::Current(Platform::Engine& engine) {
    auto* project = Helpers::OrvoScenes::ServiceContext::FindProject(engine);
    if (!project) return Load(engine);
    auto& services = project->Services();
    // Returned by value, so a caller's changes do not reach the kept record.
    if (const BuildInfo* kept = services.Find<BuildInfo>()) return *kept;
    return services.Emplace<BuildInfo>(Load(engine));
}

}  // namespace Game::Flow
