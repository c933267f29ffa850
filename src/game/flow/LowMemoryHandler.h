#pragma once

#include <cstddef>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Helpers::Haptic {
class HapticManager;
}

namespace Game::Flow {

// Switches vibration off whenever the platform warns that memory runs low, for as long as the play
// scene runs.
class LowMemoryHandler : public Platform::Component {
public:
    void OnInject(Helpers::Haptic::HapticManager* hapticManager);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLowMemory();

    Platform::Ref<Helpers::Haptic::HapticManager> _hapticManager;
    size_t _connection = 0;
};

}  // namespace Game::Flow
