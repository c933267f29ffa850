#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Platform {
class Node;
}

namespace Game::Flow {

// The play scene's holder of the containers that flights fill: route-line objects go under the
// trail container, floating price texts under the price container.
class GameManager : public Platform::Component {
public:
    GameManager(Platform::Node& trailEmptyPos, Platform::Node& priceEmptyPos);

    // The one game manager, once it is wired; null before and after its scene.
    static GameManager* Instance() { return _instance.Get(); }

    // Makes this the instance.
    void OnInject();

    Platform::Node* TrailEmptyPos() const { return _trailEmptyPos.Get(); }
    Platform::Node* PriceEmptyPos() const { return _priceEmptyPos.Get(); }

private:
    static Platform::Ref<GameManager> _instance;

    Platform::Ref<Platform::Node> _trailEmptyPos;
    Platform::Ref<Platform::Node> _priceEmptyPos;
};

}  // namespace Game::Flow
