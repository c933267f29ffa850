#pragma once

#include <string>

namespace Game::Config {

// What the update check found: whether a newer version is in the store, whether the player must
// take it, and which version that is (empty when the check could not get that far).
struct UpdateAvailability {
    bool updateAvailable = false;
    bool updateNecessary = false;
    std::string targetVersion;

    friend bool operator==(const UpdateAvailability&, const UpdateAvailability&) = default;
};

}  // namespace Game::Config
