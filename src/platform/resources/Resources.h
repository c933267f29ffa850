#pragma once

namespace Platform {

// Prefab builders and text assets by path. (Being written.)
class Resources {};

}  // namespace Platform
