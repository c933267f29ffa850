/*
 * Holds the tools for laying out a map: shifting the drawn map onto the origin, turning child
 * lists round, clearing placed destinations and removing the helper itself. Each method works on
 * its own, straight on the scene nodes, and none needs another to run first.
 */
#include "game/map/NewMapSettings.h"

#include <optional>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/render/Drawable.h"

namespace Game::Map {

void NewMapSettings::MoveToCenter() {
    std::vector<Platform::Drawable*> drawables;
    GetNode().GetComponentsInChildren(drawables, true);
    std::optional<Platform::Rect> drawn;
    for (const Platform::Drawable* drawable : drawables) {
        const std::optional<Platform::Rect> bounds = drawable->WorldBounds();
        if (!bounds) continue;
        drawn = drawn ? drawn->Encapsulate(*bounds) : *bounds;
    }
    // With nothing drawn there is no centre to move, so the node stays where it is.
    if (!drawn) return;
    const glm::vec2 centre = drawn->Center();
    // Only x and y shift and depth is kept: drawn bounds from (2, 0) to (6, 4) have centre (4, 2),
    // so a node at (5, 5, 1) goes to (1, 3, 1).
    GetNode().SetPosition(GetNode().Position() - glm::vec3(centre, 0.0f));
}

void NewMapSettings::ReverseOrderOfChildren() {
    if (_reverseOrderChildListParent.empty()) {
        Platform::Log::Write(Platform::LogLevel::Error, kNoReverseListError);
        return;
    }
    for (const Platform::Ref<Platform::Node>& parentRef : _reverseOrderChildListParent) {
        Platform::Node* parent = parentRef.Get();
        if (!parent) continue;
        // Children A, B, C become B, C, A and then C, B, A. The loop tests i + 1 < count because
        // count - 1 would wrap round for a parent without children.
        const size_t count = parent->ChildCount();
        // Moving the first child behind the ones already turned round reverses the list in place.
        for (size_t i = 0; i + 1 < count; ++i) parent->Child(0).SetSiblingIndex(count - 1 - i);
    }
}

void NewMapSettings::ClearDestination() {
    Platform::Node* spawn = _destinationSpawnPos.Get();
    if (!spawn) return;
    for (size_t i = 0; i < spawn->ChildCount(); ++i) spawn->Child(i).Destroy();
}

void NewMapSettings::DestroyScript() { Destroy(); }

}  // namespace Game::Map
