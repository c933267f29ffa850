#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Platform {
class Text;
}
namespace Helpers::User {
class UserDataManager;
}

namespace Game::UI {

// The player's airplane and destination counts beside the purchase buttons, over every owned map.
class IncrementalInfo : public Platform::Component {
public:
    // --- scene wiring
    Platform::Ref<Platform::Text> _airPlaneAmountText;
    Platform::Ref<Platform::Text> _destinationAmountText;

    // The info wired last, while it lives.
    static IncrementalInfo* Instance() { return _instance.Get(); }

    // Becomes the instance.
    void OnInject(Helpers::User::UserDataManager& udm);

    // Both do nothing without an instance.
    static void UpdateAirPlaneAmount();
    // Every purchased destination of every map, each map's free first one included.
    static void UpdateDestinationAmount();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static Platform::Ref<IncrementalInfo> _instance;

    Helpers::User::UserDataManager* _udm = nullptr;
};

}  // namespace Game::UI
