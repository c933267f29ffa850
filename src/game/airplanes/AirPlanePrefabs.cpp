/*
 * Registers builders under resource names; each fills in the node tree of its object when it is
 * given a root. Both airplanes go through one shared body builder, which ties the AirPlane
 * component to its nodes and to the shared services, while the other builders need only their
 * root. Lines and trails take their colours through two paint helpers, used when a trail is built
 * and again when Repaint walks the loaded scenes, so old and new ones agree. The services' looks
 * and route line container are read as an airplane is built, so they must be set by then.
 */
#include "game/airplanes/AirPlanePrefabs.h"

#include <glm/gtc/quaternion.hpp>

#include "framework/pooling/ResourcesManager.h"
#include "game/airplanes/AirPlane.h"
#include "game/airplanes/AirPlaneServices.h"
#include "game/airplanes/FlightSystem.h"
#include "game/map/MapColors.h"
#include "platform/engine/Engine.h"
#include "platform/render/Circle.h"
#include "platform/render/TextLabel.h"
#include "platform/render/Trail.h"

namespace Game::AirPlanes {

namespace {

using Helpers::Pooling::ResourcesManager;

constexpr Platform::Color kRouteLineColor = Platform::Color::FromBytes(0x3A, 0x7B, 0xD5, 0x8C);
constexpr Platform::Color kTrailColor = Platform::Color::FromBytes(0xFF, 0xFF, 0xFF, 0xB0);
constexpr Platform::Color kPriceTextColor = Platform::Color::FromBytes(0xFF, 0xC1, 0x07);
constexpr Platform::Color kMergeFlashColor = Platform::Color::FromBytes(0xFF, 0xF3, 0xB0, 0xD0);
constexpr Platform::Color kMergeRingColor = Platform::Color::FromBytes(0xFF, 0xC1, 0x07);

// Both ends get the same colour, so the line doesn't fade along its length.
void PaintRouteLine(Platform::Trail& trail) {
    trail.color = AirPlanePrefabs::RouteLineColor();
    trail.endColor = trail.color;
}

// The tail keeps the head's hue at alpha 0, so only the opacity changes along the trail.
void PaintTrail(Platform::Trail& trail) {
    trail.color = AirPlanePrefabs::TrailColor();
    trail.endColor = trail.color.WithAlpha(0.0f);
}

// Fades a drawable of the effect to nothing; the tween ends with the drawable.
void FadeOut(Platform::Drawable& drawable, float duration) {
    // The tween starts from the alpha the drawable has, so the colour must be set before this is
    // called.
    drawable.GetEngine()
        .tweens()
        .Float(
            drawable.Lifetime(), [&drawable] { return drawable.color.a; },
            [&drawable](float a) { drawable.color.a = a; }, 0.0f, duration)
        .SetEase(Platform::Ease::Linear);
}

}  // namespace

// The two airplane builders each capture a copy of the shared pointer, which keeps the services
// alive as long as the builders are.
void AirPlanePrefabs::Register(Platform::Engine& engine, std::shared_ptr<AirPlaneServices> services) {
    Platform::Resources& resources = engine.resources();
    resources.RegisterPrefab(std::string(ResourcesManager::kAirPlane),
                             [services](Platform::Node& root) { BuildAirPlane(root, services); });
    resources.RegisterPrefab(std::string(ResourcesManager::kAirPlaneSpecial),
                             [services](Platform::Node& root) { BuildAirPlaneSpecial(root, services); });
    resources.RegisterPrefab(std::string(ResourcesManager::kAirPlaneMergeFX), &BuildMergeFX);
    resources.RegisterPrefab(std::string(ResourcesManager::kAirPlaneTrailDrawPath), &BuildTrailDrawPath);
    resources.RegisterPrefab(std::string(ResourcesManager::kAirPlaneTrailTargetPath), &BuildTrailTargetPath);
    // The price pool fills itself from this resource; a look registered by the coin display wins.
    if (!resources.HasPrefab(ResourcesManager::kPriceText))
        resources.RegisterPrefab(std::string(ResourcesManager::kPriceText), &BuildPriceText);
}

AirPlane& AirPlanePrefabs::BuildBody(Platform::Node& root, const std::shared_ptr<AirPlaneServices>& services,
                                     bool special) {
    auto& airPlane = root.AddComponent<AirPlane>(services);
    Platform::Node& visual = root.CreateChild("Visual");
    Platform::Node& skin = visual.CreateChild("Skin");
    // The skin's -10 degrees add to the -80 that AirPlaneSkin gives the visual about the same
    // axis: -90 in all, which lays a nose-up picture along +x.
    skin.SetLocalRotation(glm::angleAxis(kSkinTurn, glm::vec3(0.0f, 0.0f, 1.0f)));
    skin.SetActive(false);  // until its maker sets the level
    // Configure forgets the look shown before, so it has to come ahead of any ActiveSkin call.
    airPlane.Skin().Configure(visual, skin, special ? services->specialSkins : services->levelSkins, kAirPlaneSorting);
    airPlane.DrawLine().Configure(root.GetEngine(), false, services->trailEmptyPos.Get());

    // The zoom scales the visual, not the root that the flight moves or the skin, whose own scale
    // is the look's Size; the two scales multiply.
    Game::Map::ScaleConfig& scale = airPlane.Scale();
    scale.node = visual.Handle();
    scale._scale = kVisualScale;
    scale._maxScale = kVisualMaxScale;
    return airPlane;
}

void AirPlanePrefabs::BuildAirPlane(Platform::Node& root, const std::shared_ptr<AirPlaneServices>& services) {
    BuildBody(root, services, false);
}

// ActiveSkin also switches on the skin node that BuildBody leaves inactive, so the jet shows at
// once, unlike an ordinary airplane.
void AirPlanePrefabs::BuildAirPlaneSpecial(Platform::Node& root, const std::shared_ptr<AirPlaneServices>& services) {
    // The jet keeps its own look whatever level it flies at.
    BuildBody(root, services, true).Skin().ActiveSkin(0);
}

void AirPlanePrefabs::BuildMergeFX(Platform::Node& root) {
    // Plays once as it is made; whoever asked for it removes it later.
    Platform::Node& flash = root.CreateChild("Flash");
    auto& disc = flash.AddComponent<Platform::Circle>();
    disc.radius = 0.6f;
    disc.color = kMergeFlashColor;
    disc.sorting = kMergeFXSorting;
    FadeOut(disc, kMergeFXDuration);

    Platform::Node& ring = root.CreateChild("Ring");
    auto& outline = ring.AddComponent<Platform::Circle>();
    outline.radius = 0.5f;
    outline.outlineWidth = 0.08f;
    outline.color = kMergeRingColor;
    outline.sorting = kMergeFXSorting;
    // With a radius of 0.5, the ring starts at 0.5 * 0.4 = 0.2 units, inside the flash's 0.6, and
    // grows to 0.5 * 2.5 = 1.25.
    ring.SetLocalScale(glm::vec3(0.4f));
    Platform::TweenEngine& tweens = root.GetEngine().tweens();
    tweens.Scale(ring, kMergeFXRingScale, kMergeFXDuration).SetEase(Platform::Ease::OutQuad);
    FadeOut(outline, kMergeFXDuration);
}

Platform::Color AirPlanePrefabs::RouteLineColor() {
    return Game::Map::MapColors::ModeColor(&Game::Map::MapPalette::RouteLine, kRouteLineColor);
}

Platform::Color AirPlanePrefabs::TrailColor() {
    return Game::Map::MapColors::ModeColor(&Game::Map::MapPalette::Trail, kTrailColor);
}

void AirPlanePrefabs::Repaint(Platform::Engine& engine) {
    std::vector<Platform::Trail*> trails;
    for (const auto& scene : engine.LoadedScenes())
        for (const auto& root : scene->roots)
            if (!root->IsDestroyed()) root->GetComponentsInChildren(trails, true);
    // The two kinds are told apart by where they draw.
    for (Platform::Trail* trail : trails) {
        // A trail with any other sorting is left as it is, so a builder that changes its sorting
        // must change this test too.
        if (trail->sorting == kRouteLineSorting)
            PaintRouteLine(*trail);
        else if (trail->sorting == kTrailSorting)
            PaintTrail(*trail);
    }
}

void AirPlanePrefabs::BuildTrailDrawPath(Platform::Node& root) {
    auto& trail = root.AddComponent<Platform::Trail>();
    // Points don't expire, so the whole route stays drawn behind the moving object.
    trail.time = Platform::Trail::kForever;
    trail.startWidth = kRouteLineWidth;
    trail.endWidth = kRouteLineWidth;
    PaintRouteLine(trail);
    trail.minVertexDistance = 0.1f;
    trail.sorting = kRouteLineSorting;
}

void AirPlanePrefabs::BuildTrailTargetPath(Platform::Node& root) {
    auto& trail = root.AddComponent<Platform::Trail>();
    // Time, widths and spacing are the FlightSystem's own constants, so a change there reaches
    // these trails too.
    trail.time = FlightSystem::kTrailTime;
    trail.startWidth = FlightSystem::kTrailStartWidth;
    trail.endWidth = FlightSystem::kTrailEndWidth;
    PaintTrail(trail);
    trail.minVertexDistance = FlightSystem::kTrailMinVertexDistance;
    trail.sorting = kTrailSorting;
}

// Sets only the look; the label is given no text here.
void AirPlanePrefabs::BuildPriceText(Platform::Node& root) {
    auto& label = root.AddComponent<Platform::TextLabel>();
    label.size = 0.6f;
    label.bold = true;
    label.color = kPriceTextColor;
    label.contrastingOutline = true;
    label.outlineFraction = 0.14f;
    label.sorting = kPriceTextSorting;
}

}  // namespace Game::AirPlanes
