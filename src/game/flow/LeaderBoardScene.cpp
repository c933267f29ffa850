/*
 * Builds the race world for one visited competitor. It copies the competitor's records from the
 * panel, loads palette and skins, then builds numbered maps until a resource is missing, choosing
 * the opening view on the way. The maps and records then pass to the race manager, and a camera
 * and header are added last. Everything but the header hangs under one world node, so a single
 * offset moves it all; bad content is logged and replaced or left out, and the build goes on.
 */
#include "game/flow/LeaderBoardScene.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

#include "framework/logging/LogManager.h"
#include "framework/ui/ButtonBase.h"
#include "game/airplanes/AirPlaneSkinLoader.h"
#include "game/leaderboard/LeaderB_Manager.h"
#include "game/leaderboard/LeaderB_Map.h"
#include "game/leaderboard/LeaderB_MapColors.h"
#include "game/leaderboard/LeaderB_Popup.h"
#include "game/leaderboard/LeaderB_UI.h"
#include "game/leaderboard/ResourcesLeaderBoard.h"
#include "game/map/MapBuilder.h"
#include "game/map/MapDataNameCreator.h"
#include "game/map/MapSortingLayers.h"
#include "game/map/content/MapContentLoader.h"
#include "game/map/content/MapPaletteLoader.h"
#include "game/ui/popups/PopupLook.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/render/FilledPolygon.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace Game::Flow {

namespace {

using Game::LeaderBoard::LeaderB_Map;
using Helpers::Logging::LogManager;
using Platform::Node;

// How far the race camera stands back from the maps along negative z.
constexpr float kCameraDistance = 10.0f;
constexpr const char* kRaceCameraName = "RaceCam";
// The sea behind the maps reaches far past any view of them.
constexpr float kOceanHalfSize = 400.0f;

// The race world stands far from the player's maps: a blend either way would glide over empty
// sea for a second, so the view cuts to the race and back.
void CutToAndFromTheRace(Platform::Engine& engine) {
    // Without a camera brain there are no blends to change, and the visit goes ahead without them.
    auto* brain = engine.FindComponent<Platform::CameraBrain>();
    if (!brain) return;
    auto& blends = brain->CustomBlends();
    // The entries stay in the brain's list after a visit, so a zero-time blend that names the race
    // camera means they are already there; adding them again would grow the list with every visit.
    for (const Platform::CustomBlend& blend : blends)
        if (blend.time == 0.0f && (blend.from == kRaceCameraName || blend.to == kRaceCameraName)) return;
    // First in the list, so that no pair entry of the play scene's cameras comes before them.
    blends.insert(blends.begin(), {{"", kRaceCameraName, 0.0f}, {kRaceCameraName, "", 0.0f}});
}

// A square 800 units on a side, centred on the world node. The polygon is returned so that the
// race UI can be given a handle to it.
Platform::FilledPolygon& BuildOcean(Node& world) {
    Node& node = world.CreateChild("Ocean Background");
    auto& ocean = node.AddComponent<Platform::FilledPolygon>();
    const float s = kOceanHalfSize;
    ocean.SetContours({{-s, -s}, {s, -s}, {s, s}, {-s, s}});
    ocean.sorting = {Game::Map::MapSortingLayers::kOcean, -1};
    return ocean;
}

// Adds a text anchored to the middle of its parent, with `position` as the offset from there. Text
// is fitted to its box, so a long name has to stay within `size`.
Platform::Text& AddHeaderText(Node& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                              float fontSize) {
    Node& node = parent.CreateChild(name);
    node.AddComponent<Platform::UiRect>().Place({0.5f, 0.5f}, position, size);
    auto& text = node.AddComponent<Platform::Text>();
    text.SetFontSize(fontSize);
    text.SetColor(Game::UI::PopupLook::kTextColor);
    text.SetFitToBox(true);
    return text;
}

// Makes the header on a canvas of its own and stores handles to its parts in `ui`, which must
// therefore exist first. The texts are left without content here.
void BuildHeader(Platform::Engine& engine, Game::LeaderBoard::LeaderB_UI& ui) {
    Node& root = engine.CreateNode("LeaderBoardUI");
    auto& canvas = root.AddComponent<Platform::Canvas>();
    canvas.SetSortOrder(LeaderBoardScene::kSortOrder);
    canvas.SetKeepsReferenceArea(true);
    Node& header = root.CreateChild("race.header");
    header.AddComponent<Platform::UiRect>().Place({0.5f, 1.0f}, {0.0f, -130.0f}, {1000.0f, 200.0f});
    header.AddComponent<Platform::Image>().SetColor(Game::UI::PopupLook::kCardColor);
    header.GetComponent<Platform::Image>()->SetCornerRadius(28.0f);
    ui._rankText = AddHeaderText(header, "Rank", {-390.0f, 0.0f}, {160.0f, 90.0f}, 64.0f).HandleAs<Platform::Text>();
    ui._rankText.Get()->SetBold(true);
    ui._nameText = AddHeaderText(header, "Name", {40.0f, 35.0f}, {560.0f, 80.0f}, 56.0f).HandleAs<Platform::Text>();
    ui._destinationText =
        AddHeaderText(header, "Destinations", {40.0f, -45.0f}, {560.0f, 60.0f}, 40.0f).HandleAs<Platform::Text>();
    ui._backButton = Game::UI::PopupLook::Button(header, "race.back", "Back", {400.0f, 0.0f}, {170.0f, 120.0f},
                                                 Game::UI::PopupLook::ButtonStyle::Accent)
                         .HandleAs<Helpers::UI::ButtonBase>();
}

}  // namespace

void LeaderBoardScene::Build(Platform::Engine& engine, Platform::Scene& /*scene*/) {
    // The records are copied, so the race keeps its own set whatever the panel does later. With no
    // panel the list is empty and the maps are still built.
    const Game::LeaderBoard::LeaderB_Popup* popup = Game::LeaderBoard::LeaderB_Popup::Instance();
    std::vector<Helpers::User::MapSaveData> records =
        popup ? popup->_mapDatas : std::vector<Helpers::User::MapSaveData>{};

    std::string problem;
    std::optional<Game::Map::MapPalette> palette = Game::Map::MapPaletteLoader::Load(engine.resources(), &problem);
    // A palette that fails to load is logged and replaced by a default-made one, since the maps,
    // the colours and the ocean below all need a value.
    if (!palette) {
        LogManager::Error("Race map colours: " + problem);
        palette.emplace();
    }
    auto skins = Game::AirPlanes::AirPlaneSkinLoader::LoadOrFallback(engine.resources());
    Game::LeaderBoard::ResourcesLeaderBoard::Register(
        engine, std::make_shared<const std::vector<Game::AirPlanes::AirPlaneSkinData>>(std::move(skins.Levels)));

    Node& world = engine.CreateNode("LeaderBoardWorld");
    world.SetPosition({0.0f, kWorldOffsetY, 0.0f});
    auto& colors = world.AddComponent<Game::LeaderBoard::LeaderB_MapColors>(*palette);
    Platform::FilledPolygon& ocean = BuildOcean(world);
    Node& lines = world.CreateChild("Route Lines");

    std::vector<LeaderB_Map*> maps;
    std::optional<Game::Map::MapContent::CameraLimits> view;
    // The records are counted by map, so the last index is the map the competitor has reached: 3
    // records give 2, and none give -1, which is raised to 0 where it is compared.
    const int32_t lastMap = static_cast<int32_t>(records.size()) - 1;
    // Ends at the first number without a resource, so map files must be numbered from 0 without
    // gaps.
    for (int32_t mapID = 0;; ++mapID) {
        const std::string path = Game::Map::MapContentLoader::ResourcePath(mapID);
        std::optional<std::string> text = engine.resources().TryLoadText(path);
        if (!text) break;
        std::optional<Game::Map::MapContent> content = Game::Map::MapContentLoader::Parse(*text, &problem);
        if (!content) {
            LogManager::Error("Race map " + path + " left out: " + problem);
            // A map that cannot be parsed is skipped but the numbering goes on: if map 1 of 0 to 2
            // is bad, the list holds maps 0 and 2. A position in the list is therefore not a map
            // ID, which is why each map is given its own.
            continue;
        }
        const auto layers = Game::Map::MapBuilder::BuildLayers(world, *content, *palette, false);
        maps.push_back(&layers.map->AddComponent<LeaderB_Map>(content->MapID, *layers.destinations, *layers.areas,
                                                              *layers.zones, *layers.airPlanes, lines));
        // The view opens over the competitor's last map, where its race is now.
        if (content->MapID == std::max(lastMap, 0) || !view) {
            // The first usable map sets a view and the competitor's map replaces it. With 3
            // records, map 0 sets it and map 2 takes over; if map 2 was left out, the view stays
            // on map 0.
            view = content->Camera;
            // The limits are relative to their map, so the map's place in the world is added.
            view->Start += glm::vec2(layers.map->LocalPosition());
        }
    }
    // Runs after the loop, when the layers of all the maps are in place.
    colors.FillGroups();
    // Takes over the maps and records; both are moved from and must not be read below.
    world.AddComponent<Game::LeaderBoard::LeaderB_Manager>(
        std::move(maps), Game::Map::MapDataNameCreator::Load(engine.resources()), std::move(records));

    Node& cameraNode = world.CreateChild(kRaceCameraName);
    const glm::vec2 start = view ? view->Start : glm::vec2(0.0f);
    // Local to the world node, whose offset is added: a start of (3, 5) puts the camera at (3,
    // 1005, -10).
    cameraNode.SetLocalPosition({start.x, start.y, -kCameraDistance});
    auto& camera = cameraNode.AddComponent<Platform::VirtualCamera>();
    camera.SetPriority(kCameraPriority);
    camera.SetOrthographicSize(view ? view->StartZoom : 10.0f);
    CutToAndFromTheRace(engine);

    // The night and sun colours come from the same palette as the maps, so a fallback palette
    // applies to the sea as well.
    auto& ui = world.AddComponent<Game::LeaderBoard::LeaderB_UI>();
    ui._oceanImg = ocean.HandleAs<Platform::Drawable>();
    ui._nightOceanColor = palette->Ocean.Night;
    ui.sunOceanColor = palette->Ocean.Sun;
    BuildHeader(engine, ui);
}

}  // namespace Game::Flow
