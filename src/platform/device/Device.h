#pragma once

namespace Platform {

// Facts about the device the game runs on. (Being written.)
class Device {};

}  // namespace Platform
