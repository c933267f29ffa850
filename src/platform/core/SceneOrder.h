#pragma once

#include <cstddef>
#include <vector>

namespace Platform {

class Component;

// The order in which a depth-first walk of the loaded scenes meets components: scenes as loaded,
// roots and children in order, a node's components (in order) before its children's.
class SceneOrder {
public:
    // A key for the component's place in that order; keys compare lexicographically.
    static void Place(const Component& component, std::vector<size_t>& key);
};

}  // namespace Platform
