#pragma once

#include <cstring>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentCasts.h"
#include "platform/core/NodeList.h"
#include "platform/core/Ref.h"
#include "platform/core/SearchCache.h"

namespace Platform {

class Engine;
class SceneTree;
struct Scene;

// One object of the scene tree: a name, a parent, ordered children, an active flag, a transform
// and components. A node owns its children and its components. Create nodes through the engine
// or `CreateChild`; destroy them with `Destroy`, which takes effect at the end of the frame.
class Node {
public:
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    Engine& GetEngine() const { return *engine_; }
    // The engine's tree alone, for the parts of the engine below its services.
    SceneTree& Tree() const { return *tree_; }
    Scene* GetScene() const;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // --- hierarchy
    Node* Parent() const { return parent_; }
    size_t ChildCount() const { return children_.size(); }
    Node& Child(size_t index) const { return *children_[index]; }
    Node& CreateChild(std::string name);
    // Moves this node under `parent` (null makes it a root of its scene). With `keepWorld`,
    // the world transform is kept and the local one recomputed. While the engine walks this node's
    // siblings (activating or tearing them down), the move waits for the walk to end. A destroyed
    // node does not move, nor does any node move under a destroyed one: the error is logged.
    void SetParent(Node* parent, bool keepWorld = true);
    size_t SiblingIndex() const;
    // Waits and refuses as `SetParent` does.
    void SetSiblingIndex(size_t index);
    bool IsDescendantOf(const Node& ancestor) const;
    // Finds a descendant by a slash-separated path of names ("Canvas/Buttons/Airplane").
    Node* Find(std::string_view path) const;
    // Finds the first descendant (depth first, this node included) with the given name.
    Node* FindByName(std::string_view name);
    // A path of names from the scene root, for messages and scripts.
    std::string Path() const;

    // --- active flag
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // --- transform: local values relative to the parent, world values in the scene
    const glm::vec3& LocalPosition() const { return localPosition_; }
    const glm::quat& LocalRotation() const { return localRotation_; }
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& position);
    void SetLocalRotation(const glm::quat& rotation);
    void SetLocalScale(const glm::vec3& scale);

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 LossyScale() const;
    const glm::mat4& LocalToWorld() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    // --- components
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        return FirstOwn<T>(Casts());
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        SearchCache& searches = Searches();
        if (const auto* known = searches.Find(*this, typeid(T), SearchCache::Kind::first, includeInactive))
            return known->empty() ? nullptr : static_cast<T*>(known->front());
        T* found = FirstInChildren<T>(includeInactive, Casts());
        std::vector<void*>& answer = searches.Store(*this, typeid(T), SearchCache::Kind::first, includeInactive);
        if (found) answer.push_back(found);
        return found;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        SearchCache& searches = Searches();
        if (const auto* known = searches.Find(*this, typeid(T), SearchCache::Kind::all, includeInactive)) {
            for (void* found : *known) out.push_back(static_cast<T*>(found));
            return;
        }
        const size_t before = out.size();
        AllInChildren(out, includeInactive, Casts());
        std::vector<void*>& answer = searches.Store(*this, typeid(T), SearchCache::Kind::all, includeInactive);
        answer.assign(out.begin() + static_cast<std::ptrdiff_t>(before), out.end());
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* node = this; node; node = node->parent_)
            if (auto* found = node->GetComponent<T>()) return found;
        return nullptr;
    }
    size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(size_t index) const { return *components_[index]; }

    // --- lifetime
    // Destroys this node, its children and their components at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }
    Ref<Node> Handle() const { return {const_cast<Node*>(this), life_}; }
    // Keeps this node's root alive across scene loads.
    void KeepAcrossScenes();

private:
    friend class SceneTree;
    Node(SceneTree& tree, Engine& engine, std::string name);

    ComponentCasts& Casts() const;
    SearchCache& Searches() const;
    // Every change a search of the tree could see goes through here, after it is made.
    void TreeChanged() const;
    template <class T>
    T* FirstOwn(ComponentCasts& casts) const {
        for (const auto& component : components_)
            if (auto* match = casts.Cast<T>(*component); match && !component->IsDestroyed()) return match;
        return nullptr;
    }
    template <class T>
    T* FirstInChildren(bool includeInactive, ComponentCasts& casts) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* found = FirstOwn<T>(casts)) return found;
        for (const auto& child : children_)
            if (auto* found = child->FirstInChildren<T>(includeInactive, casts)) return found;
        return nullptr;
    }
    template <class T>
    void AllInChildren(std::vector<T*>& out, bool includeInactive, ComponentCasts& casts) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& component : components_)
            if (auto* match = casts.Cast<T>(*component); match && !component->IsDestroyed()) out.push_back(match);
        for (const auto& child : children_) child->AllInChildren(out, includeInactive, casts);
    }
    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy();
    void MarkWorldDirty() {
        if (!worldDirty_) MarkSubtreeDirty();
    }
    void MarkSubtreeDirty();
    // Bit for bit, so that -0 replaces 0 as before and the world transform never misses a change.
    template <class Value>
    static bool SameBits(const Value& a, const Value& b) {
        return std::memcmp(&a, &b, sizeof(Value)) == 0;
    }
    void SetPositionUnderParent(const glm::vec3& position);
    void SetRotationUnderParent(const glm::quat& rotation);
    void MarkDestroyed();
    std::unique_ptr<Node> DetachFromParent();
    // Logs why a move is refused; false when it is.
    bool MayMove(const Node* parent) const;

    SceneTree* tree_;
    Engine* engine_;
    std::string name_;
    Scene* scene_ = nullptr;  // set on roots only
    NodeList children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<Lifeline> life_ = std::make_shared<Lifeline>();

    // What a moving node's every frame reads and writes, in one cache line of its own: its parent,
    // its local transform, whether its world transform is stale and whether it is active.
    alignas(64) Node* parent_ = nullptr;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable bool worldDirty_ = true;    // if a node is dirty, so are all of its descendants
    mutable bool inverseStale_ = true;  // set whenever localToWorld_ is recomputed
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    int walks_ = 0;  // the engine's walks of the children under way
    mutable glm::mat4 localToWorld_{1.0f};
    mutable glm::mat4 worldToLocal_{1.0f};
};

// The transform's setters are inline: tweens and flights write thousands of nodes a frame.
inline void Node::SetLocalPosition(const glm::vec3& position) {
    // Markers and cameras write the same values frame after frame; their subtrees stay clean then.
    if (SameBits(localPosition_, position)) return;
    localPosition_ = position;
    MarkWorldDirty();
}

inline void Node::SetLocalRotation(const glm::quat& rotation) {
    if (SameBits(localRotation_, rotation)) return;
    localRotation_ = rotation;
    MarkWorldDirty();
}

inline void Node::SetPosition(const glm::vec3& position) {
    if (parent_) {
        SetPositionUnderParent(position);
    } else {
        SetLocalPosition(position);
    }
}

inline void Node::SetRotation(const glm::quat& rotation) {
    if (parent_) {
        SetRotationUnderParent(rotation);
    } else {
        SetLocalRotation(rotation);
    }
}

}  // namespace Platform
