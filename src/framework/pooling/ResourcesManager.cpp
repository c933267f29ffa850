/*
 * Creates nodes from fixed resource paths under a given parent, with Make as the single way into
 * the engine's resources. Most getters only choose a path, and GetPoolObject maps a pool kind to
 * one of them, which is how PoolManager fills its containers. The merge effect can also be given a
 * timed end, and the lock button is set up and placed before it is returned. The result can be
 * null, so callers have to check it.
 */
#include "framework/pooling/ResourcesManager.h"

#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/routines/Routine.h"

namespace Helpers::Pooling {

namespace {

Platform::Node* Make(Platform::Engine& engine, std::string_view path, Platform::Node* parent) {
    return engine.resources().Instantiate(path, parent);
}

// Keeps a weak handle through the wait, so an effect that was destroyed earlier is left alone.
Platform::Routine DestroyAfter(Platform::Ref<Platform::Node> node, double seconds) {
    co_await Platform::WaitSeconds{seconds};
    if (Platform::Node* alive = node.Get()) alive->Destroy();
}

}  // namespace

Platform::Node* ResourcesManager::GetAirPlane(Platform::Engine& engine, Platform::Node* parent) {
    return Make(engine, kAirPlane, parent);
}

Platform::Node* ResourcesManager::GetAirPlaneSpecial(Platform::Engine& engine, Platform::Node* parent) {
    return Make(engine, kAirPlaneSpecial, parent);
}

// With `destroy` false no timer starts, and the effect stays until something else removes it.
Platform::Node* ResourcesManager::GetAirPlaneMergeFX(Platform::Engine& engine, Platform::Node* parent, bool destroy) {
    Platform::Node* effect = Make(engine, kAirPlaneMergeFX, parent);
    // On the engine's own scheduler, not the effect's: deactivating the effect must not keep it forever.
    if (effect && destroy) engine.routines().Start(DestroyAfter(effect->Handle(), kMergeFXLifetime), nullptr);
    return effect;
}

Platform::Node* ResourcesManager::GetAirPlaneTrailDrawPath(Platform::Engine& engine, Platform::Node* parent) {
    return Make(engine, kAirPlaneTrailDrawPath, parent);
}

Platform::Node* ResourcesManager::GetAirPlaneTrailTargetPath(Platform::Engine& engine, Platform::Node* parent) {
    return Make(engine, kAirPlaneTrailTargetPath, parent);
}

Platform::Node* ResourcesManager::GetPrice(Platform::Engine& engine, Platform::Node* parent) {
    return Make(engine, kPriceText, parent);
}

Platform::Node* ResourcesManager::GetPoolObject(Platform::Engine& engine, PoolManagerObjects kind,
                                                Platform::Node* parent) {
    switch (kind) {
        case PoolManagerObjects::PriceText: return GetPrice(engine, parent);
        case PoolManagerObjects::AirPlaneTrailTargetPath: return GetAirPlaneTrailTargetPath(engine, parent);
        case PoolManagerObjects::AirPlaneTrailDrawPath: return GetAirPlaneTrailDrawPath(engine, parent);
    }
    // Reached only by a value outside the enum, such as 3; PoolManager skips the null.
    return nullptr;
}

Platform::Node* ResourcesManager::GetZoneLockButton(Platform::Engine& engine, Platform::Node* parent,
                                                    const Platform::Node& target,
                                                    const std::function<void(Platform::Node& button)>& initialize) {
    Platform::Node* button = Make(engine, kZoneLockButton, parent);
    if (!button) return nullptr;
    // The callback runs before the placement, so a position it sets is overwritten. It is not
    // called when the button could not be made.
    if (initialize) initialize(*button);
    // Copies the local position once: the button does not follow `target`, and it lands on it only
    // if both parents share the same transform.
    button->SetLocalPosition(target.LocalPosition());
    return button;
}

}  // namespace Helpers::Pooling
