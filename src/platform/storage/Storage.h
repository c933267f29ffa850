#pragma once

namespace Platform {

// The persistent data folder, its key-value store and files. (Being written.)
class Storage {};

}  // namespace Platform
