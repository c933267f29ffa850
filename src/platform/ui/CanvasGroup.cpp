/*
 * Combines the groups on and above a node into one alpha and two yes-or-no answers. Each query
 * climbs to the top of the tree and starts from 1 or true, so a node without groups is opaque,
 * interactable and can be hit.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/Node.h"
#include "platform/core/SceneTree.h"

namespace Platform {

namespace {

// The node's own groups count too, and several on one node are each visited.
template <class Visit>
void ForEachGroupAbove(const Node& node, Visit&& visit) {
    const SceneTree& tree = node.Tree();
    for (const Node* at = &node; at; at = at->Parent())
        for (size_t i = 0; i < at->ComponentCount(); ++i)
            if (auto* group = tree.Cast<const CanvasGroup>(at->ComponentAt(i));
                group && group->IsActiveAndEnabled() && !group->IsDestroyed())
                visit(*group);
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const Node& node) {
    float alpha = 1.0f;
    // Two nested groups of 0.5 give 0.25.
    ForEachGroupAbove(node, [&](const CanvasGroup& group) { alpha *= group.Alpha(); });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const Node& node) {
    bool interactable = true;
    ForEachGroupAbove(node, [&](const CanvasGroup& group) { interactable = interactable && group.Interactable(); });
    return interactable;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const Node& node) {
    bool blocks = true;
    ForEachGroupAbove(node, [&](const CanvasGroup& group) { blocks = blocks && group.BlocksRaycasts(); });
    return blocks;
}

}  // namespace Platform
