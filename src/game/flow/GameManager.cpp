/*
 * Holds handles to two container nodes made elsewhere, and becomes the shared instance on wiring
 * rather than on construction.
 */
#include "game/flow/GameManager.h"

#include "platform/core/Node.h"

namespace Game::Flow {

Platform::Ref<GameManager> GameManager::_instance;

GameManager::GameManager(Platform::Node& trailEmptyPos, Platform::Node& priceEmptyPos)
    : _trailEmptyPos(trailEmptyPos.Handle()), _priceEmptyPos(priceEmptyPos.Handle()) {}

void GameManager::OnInject() { _instance = HandleAs<GameManager>(); }

}  // namespace Game::Flow
