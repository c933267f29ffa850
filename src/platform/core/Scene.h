#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Platform {

class Node;

// A loaded scene: a name and the root nodes it owns.
struct Scene {
    std::string name;
    std::vector<std::unique_ptr<Node>> roots;
    bool persistent = false;  // the scene of nodes kept across loads
};

}  // namespace Platform
