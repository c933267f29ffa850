#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Platform {
class Node;
}

namespace Game::Map {

// A helper for whoever lays out a new map: it centres the drawn map on the origin, flips the
// order of children that were laid out back to front, and clears destinations placed by hand.
// The game itself never calls it; a map's builder may, before the map is saved as content.
class NewMapSettings : public Platform::Component {
public:
    static constexpr const char* kNoReverseListError = "REVERSE ORDER CHILD LIST NULL";

    // --- scene wiring
    Platform::Ref<Platform::Node> _prefabDestination;
    Platform::Ref<Platform::Node> _destinationSpawnReferencePos;
    Platform::Ref<Platform::Node> _destinationSpawnPos;
    std::vector<Platform::Ref<Platform::Node>> _reverseOrderChildListParent;

    // Moves this node so that the union of every drawn thing below it is centred on the origin.
    void MoveToCenter();
    // Reverses the children of every node in the list; logs an error when the list is empty.
    void ReverseOrderOfChildren();
    // Destroys every destination placed under the spawn node.
    void ClearDestination();
    // Takes this helper off its node once the map is done.
    void DestroyScript();
};

}  // namespace Game::Map
