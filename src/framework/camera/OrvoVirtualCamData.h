#pragma once

#include <string>

namespace Helpers::OrvoCameraSystem {

// What the scene says about a virtual camera: its name, unique among the registered cameras.
struct OrvoVirtualCamData {
    std::string cameraName;
};

}  // namespace Helpers::OrvoCameraSystem
