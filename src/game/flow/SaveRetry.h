#pragma once

#include "platform/core/Component.h"

namespace Helpers::User {
class UserDataManager;
}

namespace Game::Flow {

// Tries a failed save again every kRetrySeconds of real time until one goes through, so a disk that
// comes back gets the player's record even when no purchase or focus change follows. Its node is
// kept for the whole run.
class SaveRetry : public Platform::Component {
public:
    static constexpr float kRetrySeconds = 10.0f;

    explicit SaveRetry(Helpers::User::UserDataManager& user) : _user(user) {}

protected:
    void Start() override;
    void Update() override;

private:
    Helpers::User::UserDataManager& _user;
    float _waited = 0.0f;
};

}  // namespace Game::Flow
