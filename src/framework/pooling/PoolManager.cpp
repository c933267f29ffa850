/*
 * Lends nodes out of containers and takes them back, with the parent link as the record of what is
 * free. Awake registers the manager and fills the pool, and the static calls reach it through
 * Instance. Take moves the first child out of its container, and GiveBack moves an object in
 * again. Containers are found by name in _allTransforms, so a kind has a pool only after FillPool
 * has run for it, which Initialize does for PriceText alone.
 */
#include "framework/pooling/PoolManager.h"

#include <glm/gtc/quaternion.hpp>

#include "framework/pooling/ResourcesManager.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"

namespace Helpers::Pooling {

Platform::Ref<PoolManager> PoolManager::_instance;

namespace {

// Checks the node as well as the component, so a manager whose node is already destroyed is not
// handed out.
bool IsLive(const PoolManager* manager) {
    return manager && !manager->IsDestroyed() && !manager->GetNode().IsDestroyed();
}

void ResetLocal(Platform::Node& node) {
    node.SetLocalScale(glm::vec3(1.0f));
    node.SetLocalPosition(glm::vec3(0.0f));
    // The glm constructor takes w first, so this is the identity rotation.
    node.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace

PoolManager& PoolManager::Instance(Platform::Engine& engine) {
    // One of an engine that is gone (a test's) has expired with it.
    if (PoolManager* manager = _instance.Get(); IsLive(manager) && &manager->GetEngine() == &engine) return *manager;
    // A manager in a loaded scene may not have registered itself yet; finding it here avoids
    // creating a second one.
    if (auto* found = engine.FindComponent<PoolManager>(); IsLive(found)) {
        _instance = found->HandleAs<PoolManager>();
        return *found;
    }
    return engine.CreateNode("Pool Manager").AddComponent<PoolManager>();
}

void PoolManager::Awake() {
    // With another live manager of the same engine registered, this one stays unregistered and
    // empty. A manager of a different engine does not stand in the way.
    if (PoolManager* registered = _instance.Get();
        IsLive(registered) && registered != this && &registered->GetEngine() == &GetEngine())
        return;
    _instance = HandleAs<PoolManager>();
    // Detached first, so that the manager does not depend on the life of the node it was placed
    // under.
    GetNode().SetParent(nullptr);
    GetNode().KeepAcrossScenes();
    Initialize();
}

void PoolManager::Initialize() {
    _allTransforms.clear();
    FillPool(_poolSpawnCount, PoolManagerObjects::PriceText, _PriceTextParent);
}

void PoolManager::FillPool(int count, PoolManagerObjects kind, Platform::Ref<Platform::Node>& containerField) {
    Platform::Node& container = GetNode().CreateChild(std::string(MemberName(kind)));
    ResetLocal(container);
    // A failed instantiation is skipped, so the pool can start with fewer than `count` objects.
    for (int i = 0; i < count; ++i)
        if (Platform::Node* made = ResourcesManager::GetPoolObject(GetEngine(), kind, &container))
            made->SetActive(false);
    container.SetActive(false);
    containerField = container.Handle();
    _allTransforms.push_back(container.Handle());
}

// Runs only when the pool is empty: with 50 spawned and all of them out, the next Take makes 10
// more and leaves 9 free.
void PoolManager::Refill(PoolManagerObjects kind, Platform::Node& container) {
    for (int i = 0; i < kRefillCount; ++i)
        if (Platform::Node* made = ResourcesManager::GetPoolObject(GetEngine(), kind, &container))
            made->SetActive(false);
}

Platform::Node* PoolManager::FindContainer(PoolManagerObjects kind) const {
    const std::string_view name = MemberName(kind);
    // A value without a name stops here, so it cannot match a node whose name is empty.
    if (name.empty()) return nullptr;
    for (const auto& container : _allTransforms)
        if (Platform::Node* node = container.Get(); node && !node->IsDestroyed() && node->Name() == name) return node;
    return nullptr;
}

Platform::Node* PoolManager::Take(PoolManagerObjects kind, Platform::Node* parent, bool isActive) {
    Platform::Node* container = FindContainer(kind);
    if (!container) return nullptr;
    if (container->ChildCount() == 0) Refill(kind, *container);
    // Still empty if every instantiation in the refill failed; Child(0) below needs a child.
    if (container->ChildCount() == 0) return nullptr;
    Platform::Node& object = container->Child(0);
    // The flag is set while the inactive container still hides the object, so it can appear only
    // once it is under `parent`.
    object.SetActive(isActive);
    object.SetParent(parent, false);
    ResetLocal(object);
    return &object;
}

void PoolManager::GiveBack(PoolManagerObjects kind, Platform::Node& object) {
    object.SetActive(false);
    Platform::TweenEngine& tweens = GetEngine().tweens();
    // Tweens may target the node or one of its components. One left running would go on changing
    // the object in the pool and into its next use.
    tweens.KillTarget(object);
    for (size_t i = 0; i < object.ComponentCount(); ++i) tweens.KillTarget(object.ComponentAt(i));
    // Without a container the object stays under its present parent, merely deactivated.
    if (Platform::Node* container = FindContainer(kind)) {
        object.SetParent(container, false);
        ResetLocal(object);
    }
}

Platform::Node* PoolManager::GetPoolObject(Platform::Engine& engine, PoolManagerObjects kind, Platform::Node* parent,
                                           bool isActive) {
    return Instance(engine).Take(kind, parent, isActive);
}

void PoolManager::SetPoolObject(PoolManagerObjects kind, Platform::Node* object) {
    if (!object || object->IsDestroyed()) return;
    Instance(object->GetEngine()).GiveBack(kind, *object);
}

void PoolManager::SetPoolObject(PoolManagerObjects kind, const Platform::Ref<Platform::Node>& object) {
    SetPoolObject(kind, object.Get());
}

Platform::RoutineHandle PoolManager::SetPoolObject(PoolManagerObjects kind, const Platform::Ref<Platform::Node>& object,
                                                   float time, std::function<void()> actionBeforePool) {
    Platform::Node* node = object.Get();
    // An object already gone at the call gets no routine, so `actionBeforePool` is not called.
    if (!node) return {};
    return Instance(node->GetEngine()).StartRoutine(GiveBackLater(kind, object, time, std::move(actionBeforePool)));
}

// The parameters are held by value because the caller's references may be gone when the wait ends.
// If the object is destroyed meanwhile, the action still runs and SetPoolObject ignores the empty
// handle.
Platform::Routine PoolManager::GiveBackLater(PoolManagerObjects kind, Platform::Ref<Platform::Node> object, float time,
                                             std::function<void()> actionBeforePool) {
    co_await Platform::WaitSeconds{time};
    if (actionBeforePool) actionBeforePool();
    SetPoolObject(kind, object);
}

}  // namespace Helpers::Pooling
