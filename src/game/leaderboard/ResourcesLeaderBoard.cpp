/*
 * Registers builders for the race scene's objects under fixed resource paths and creates instances
 * of them under a node the caller chooses. Register has to run first, since the getters ask for
 * the same paths. The lock and the two trail objects reuse builders from the map and airplane
 * code, while the airplane is assembled here. Its skin table is shared by the airplanes built
 * through that registration.
 */
#include "game/leaderboard/ResourcesLeaderBoard.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "game/airplanes/AirPlanePrefabs.h"
#include "game/airplanes/AirPlaneSkinData.h"
#include "game/leaderboard/LeaderB_AirPlane.h"
#include "game/map/MapMarkerBuilder.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/resources/Resources.h"

namespace Game::LeaderBoard {

namespace {

using Game::AirPlanes::AirPlanePrefabs;

// Laid out as the game's airplane: the component on the root, the turned visual with its one skin,
// and the parent of the trail target.
void BuildAirPlane(Platform::Node& root,
                   const std::shared_ptr<const std::vector<Game::AirPlanes::AirPlaneSkinData>>& looks) {
    auto& airPlane = root.AddComponent<LeaderB_AirPlane>();
    Platform::Node& visual = root.CreateChild("Visual");
    visual.SetLocalScale(glm::vec3(AirPlanePrefabs::kVisualScale));
    Platform::Node& skin = visual.CreateChild("Skin");
    // The turn sits on the child and the scale on its parent, so the visual's own rotation stays
    // free of the skin's offset.
    skin.SetLocalRotation(glm::angleAxis(AirPlanePrefabs::kSkinTurn, glm::vec3(0.0f, 0.0f, 1.0f)));
    skin.SetActive(false);
    // Configure runs once both nodes exist, with their scale, turn and inactive state already set.
    airPlane.Skin().Configure(visual, skin, looks, AirPlanePrefabs::kAirPlaneSorting);
    root.CreateChild("TrailTargetPathParent");
}

}  // namespace

void ResourcesLeaderBoard::Register(Platform::Engine& engine,
                                    std::shared_ptr<const std::vector<Game::AirPlanes::AirPlaneSkinData>> skins) {
    Platform::Resources& resources = engine.resources();
    resources.RegisterPrefab(std::string(kLeaderZoneLock), &Game::Map::MapMarkerBuilder::BuildLockBadge);
    // The lambda keeps its own shared pointer to the skin table, so the table outlives this call
    // for as long as the builder stays registered.
    resources.RegisterPrefab(std::string(kAirPlane), [skins](Platform::Node& root) { BuildAirPlane(root, skins); });
    resources.RegisterPrefab(std::string(kAirPlaneTrailDrawPath), &AirPlanePrefabs::BuildTrailDrawPath);
    resources.RegisterPrefab(std::string(kAirPlaneTrailTargetPath), &AirPlanePrefabs::BuildTrailTargetPath);
}

Platform::Node* ResourcesLeaderBoard::GetLeaderZoneLock(Platform::Engine& engine, Platform::Node& pos,
                                                        const Platform::Node& targetPos) {
    Platform::Node* lock = engine.resources().Instantiate(kLeaderZoneLock, &pos);
    // The local position is copied as it is, without conversion between parents: a target at local
    // (3, 2, 0) puts the lock at (3, 2, 0) under `pos`, wherever the target itself hangs. The two
    // match in the world only if both parents share the same frame.
    if (lock) lock->SetLocalPosition(targetPos.LocalPosition());
    return lock;
}

LeaderB_AirPlane* ResourcesLeaderBoard::GetAirPlane(Platform::Engine& engine, Platform::Node& pos) {
    Platform::Node* node = engine.resources().Instantiate(kAirPlane, &pos);
    // BuildAirPlane puts the component on the root, so it is looked up on the instantiated node
    // itself; a failed instantiation gives null.
    return node ? node->GetComponent<LeaderB_AirPlane>() : nullptr;
}

Platform::Node* ResourcesLeaderBoard::GetAirPlaneTrailDrawPath(Platform::Engine& engine, Platform::Node& pos) {
    return engine.resources().Instantiate(kAirPlaneTrailDrawPath, &pos);
}

Platform::Node* ResourcesLeaderBoard::GetAirPlaneTrailTargetPath(Platform::Engine& engine, Platform::Node& pos) {
    return engine.resources().Instantiate(kAirPlaneTrailTargetPath, &pos);
}

}  // namespace Game::LeaderBoard
