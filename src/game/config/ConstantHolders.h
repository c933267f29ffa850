#pragma once

namespace Game::Config {

// Puts every holder of configured constants (GameConstants, AirPlaneConstants, IncrementalConstants,
// RewardedConstants) back to what it is before any configuration is loaded, as in a new process. A
// run or a test that loads the configuration again starts from here; a new holder is added here.
void ResetAllHolders();

}  // namespace Game::Config
