#pragma once

#include <functional>
#include <vector>

#include "framework/pooling/PoolManagerObjects.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace Platform {
class Engine;
class Node;
}  // namespace Platform

namespace Helpers::Pooling {

// Ready, hidden instances of the price text that rises after every paid flight, reused instead of
// made and destroyed each time. A pool is an inactive child node named after its kind; its children
// are exactly the free objects, taken from the front and given back to the end (so the oldest free
// one is reused first). Nothing is counted beside the node tree, and nothing is ever destroyed.
class PoolManager : public Platform::Component {
public:
    static constexpr int kRefillCount = 10;

    explicit PoolManager(int poolSpawnCount = 50) : _poolSpawnCount(poolSpawnCount) {}

    // The one pool manager of `engine`: the registered one, else one found in the loaded scenes,
    // else a new one on a node "Pool Manager".
    static PoolManager& Instance(Platform::Engine& engine);

    // A free object of the pool, active or not as asked, under `parent` with a reset local transform;
    // null for a kind that has no pool.
    static Platform::Node* GetPoolObject(Platform::Engine& engine, PoolManagerObjects kind, Platform::Node* parent,
                                         bool isActive);
    // Gives an object back to its pool: deactivated, its animations stopped. An object that never came
    // from the pool joins it. An unset or destroyed object is ignored.
    static void SetPoolObject(PoolManagerObjects kind, const Platform::Ref<Platform::Node>& object);
    static void SetPoolObject(PoolManagerObjects kind, Platform::Node* object);
    // The same after `time` game seconds, calling `actionBeforePool` (when set) just before. Runs on the
    // pool manager, so it outlives whoever asked.
    static Platform::RoutineHandle SetPoolObject(PoolManagerObjects kind, const Platform::Ref<Platform::Node>& object,
                                                 float time, std::function<void()> actionBeforePool);

    // The container node of a kind's pool, or null.
    Platform::Node* FindContainer(PoolManagerObjects kind) const;

protected:
    void Awake() override;

private:
    void Initialize();
    void FillPool(int count, PoolManagerObjects kind, Platform::Ref<Platform::Node>& containerField);
    void Refill(PoolManagerObjects kind, Platform::Node& container);
    Platform::Node* Take(PoolManagerObjects kind, Platform::Node* parent, bool isActive);
    void GiveBack(PoolManagerObjects kind, Platform::Node& object);
    static Platform::Routine GiveBackLater(PoolManagerObjects kind, Platform::Ref<Platform::Node> object, float time,
                                           std::function<void()> actionBeforePool);

    int _poolSpawnCount;
    Platform::Ref<Platform::Node> _PriceTextParent;
    Platform::Ref<Platform::Node> _AirPlaneTrailTargetPathParent;
    Platform::Ref<Platform::Node> _AirPlaneTrailDrawPath;
    std::vector<Platform::Ref<Platform::Node>> _allTransforms;

    static Platform::Ref<PoolManager> _instance;
};

}  // namespace Helpers::Pooling
