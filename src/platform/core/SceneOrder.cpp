#include "platform/core/SceneOrder.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/core/SceneTree.h"

namespace Platform {

void SceneOrder::Place(const Component& component, std::vector<size_t>& key) {
    // Built from the component up, then turned round. Node steps are index + 1 and the component
    // step follows a 0, so a node's own components come before anything in its children.
    key.clear();
    const Node& node = component.GetNode();
    size_t index = 0;
    while (index < node.ComponentCount() && &node.ComponentAt(index) != &component) ++index;
    key.push_back(index);
    key.push_back(0);
    const Node* root = &node;
    for (const Node* step = &node; step; step = step->Parent()) {
        key.push_back(step->SiblingIndex() + 1);
        root = step;
    }
    const auto& scenes = node.Tree().LoadedScenes();
    const Scene* scene = root->GetScene();
    size_t sceneIndex = 0;
    while (sceneIndex < scenes.size() && scenes[sceneIndex].get() != scene) ++sceneIndex;
    key.push_back(sceneIndex);
    std::reverse(key.begin(), key.end());
}

}  // namespace Platform
