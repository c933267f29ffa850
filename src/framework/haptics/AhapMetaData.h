/*
 * Plain text fields describing an AHAP document; both start empty.
 */
#pragma once

#include <string>

namespace Helpers::Haptic {

struct AhapMetaData {
    std::string project;
    std::string created;
};

}  // namespace Helpers::Haptic
