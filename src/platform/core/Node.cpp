/*
 * Builds and changes the tree of nodes: a parent owns its children, a scene owns its roots, and a
 * node carries components and a local transform. World matrices are cached and rebuilt on demand
 * once a change has marked them dirty. Changes to the shape of the tree are reported through
 * TreeChanged to the tree's search cache. A change of active state runs down the subtree and calls
 * components back, and a move among children being walked is deferred until that walk ends.
 */
#include "platform/core/Node.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/SceneTree.h"

namespace Platform {

Node::Node(SceneTree& tree, Engine& engine, std::string name)
    : tree_(&tree), engine_(&engine), name_(std::move(name)) {}

Node::~Node() {
    tree_->EndLife(*this);
    // Components go before the children they may point at; children in reverse order of creation.
    components_.clear();
    while (!children_.empty()) children_.pop_back();
    TreeChanged();
}

ComponentCasts& Node::Casts() const { return tree_->casts_; }
SearchCache& Node::Searches() const { return tree_->searches_; }
void Node::TreeChanged() const { tree_->searches_.TreeChanged(); }

Scene* Node::GetScene() const {
    const Node* root = this;
    while (root->parent_) root = root->parent_;
    return root->scene_;
}

Node& Node::CreateChild(std::string name) {
    auto child = std::unique_ptr<Node>(new Node(*tree_, *engine_, std::move(name)));
    Node& ref = *child;
    ref.parent_ = this;
    // Copied without UpdateActiveInHierarchy, as a new child has no components to call back.
    ref.activeInHierarchy_ = activeInHierarchy_;
    children_.push_back(std::move(child));
    TreeChanged();
    return ref;
}

namespace {

// A parent's children and a scene's roots are both lists of siblings.
template <class Siblings>
std::unique_ptr<Node> TakeOut(Siblings& siblings, const Node* node) {
    // The node must be in the list, as the search result is used unchecked.
    const auto it =
        std::find_if(siblings.begin(), siblings.end(), [node](const auto& sibling) { return sibling.get() == node; });
    // Moved out before the erase, which would otherwise destroy the node with its subtree.
    std::unique_ptr<Node> taken = std::move(*it);
    siblings.erase(it);
    return taken;
}

// Gives 0 for a node that is not in the list, just as for the first one.
template <class Siblings>
size_t IndexIn(const Siblings& siblings, const Node* node) {
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == node) return i;
    return 0;
}

// The index is the place after the move. With A B C D, moving 0 to 2 erases A and inserts it into
// B C D, giving B C A D; an index of 9 is cut to 3 and puts A last.
template <class Siblings>
void MoveTo(Siblings& siblings, size_t current, size_t index) {
    index = std::min(index, siblings.size() - 1);
    auto moved = std::move(siblings[current]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(current));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(moved));
}

}  // namespace

// The caller takes over ownership and must set parent_ and scene_, which still name the old place
// here.
std::unique_ptr<Node> Node::DetachFromParent() {
    std::unique_ptr<Node> self = parent_ ? TakeOut(parent_->children_, this) : TakeOut(scene_->roots, this);
    TreeChanged();
    return self;
}

// A null parent limits the check to this node, as for reordering or a move to the roots.
bool Node::MayMove(const Node* parent) const {
    if (destroyed_) {
        Log::Write(LogLevel::Error, "Node " + Path() + " cannot move: it is destroyed");
        return false;
    }
    if (parent && parent->destroyed_) {
        Log::Write(LogLevel::Error, "Node " + Path() + " cannot move under " + parent->Path() + ": it is destroyed");
        return false;
    }
    return true;
}

void Node::SetParent(Node* parent, bool keepWorld) {
    if (parent == parent_) return;
    // Children are owned by their parents, so a cycle would cut the subtree off from its scene and
    // leave it owning itself.
    if (parent && (parent == this || parent->IsDescendantOf(*this)))
        throw std::invalid_argument("a node cannot become a child of itself or of its descendants");
    if (!MayMove(parent)) return;
    // Only the old parent's walk matters: taking a child out shifts the ones behind it under the
    // index loop, while the new parent merely gains one at the end.
    if (parent_ && parent_->walks_ > 0) {
        tree_->DeferMove({.node = Handle(),
                          .parent = parent ? parent->Handle() : Ref<Node>{},
                          .toRoot = parent == nullptr,
                          .keepWorld = keepWorld});
        return;
    }
    // World values and scene are read while parent_ still leads to the old place; a node that
    // becomes a root stays in the scene it was in.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const glm::vec3 worldScale = LossyScale();
    Scene* scene = GetScene();

    std::unique_ptr<Node> self = DetachFromParent();
    if (parent) {
        // Only a root holds its scene; GetScene climbs to the root to read it.
        scene_ = nullptr;
        parent_ = parent;
        parent->children_.push_back(std::move(self));
    } else {
        parent_ = nullptr;
        scene_ = scene;
        scene->roots.push_back(std::move(self));
    }
    TreeChanged();
    if (keepWorld) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // World scale 2 under a parent scale of 4 becomes local 0.5. An axis the parent scales by
        // 0 gets 0 instead of a division by zero.
        const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
        localScale_ = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                                parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                                parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f);
    }
    // Needed without keepWorld too: the local values stay, but the matrix they multiply is now
    // another parent's.
    MarkWorldDirty();
    UpdateActiveInHierarchy();
}

size_t Node::SiblingIndex() const { return parent_ ? IndexIn(parent_->children_, this) : IndexIn(scene_->roots, this); }

void Node::SetSiblingIndex(size_t index) {
    if (!MayMove(nullptr)) return;
    if (parent_ && parent_->walks_ > 0) {
        tree_->DeferMove({.node = Handle(), .reorder = true, .parent = {}, .index = index});
        return;
    }
    const size_t current = SiblingIndex();
    if (parent_) {
        MoveTo(parent_->children_, current, index);
    } else {
        MoveTo(scene_->roots, current, index);
    }
    TreeChanged();
}

bool Node::IsDescendantOf(const Node& ancestor) const {
    for (const Node* node = parent_; node; node = node->parent_)
        if (node == &ancestor) return true;
    return false;
}

// Looks at direct children only, one name per step: "Arm/Hand" takes the first standing child Arm,
// then Hand under it. It does not go back to try a second Arm. An empty path gives this node, a
// missing name null.
Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (!path.empty() && node) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Node* next = nullptr;
        for (const auto& child : node->children_)
            if (!child->destroyed_ && child->name_ == name) {
                next = child.get();
                break;
            }
        node = next;
    }
    return const_cast<Node*>(node);
}

// Depth first: a match deep under the first child wins over the second child itself.
Node* Node::FindByName(std::string_view name) {
    if (!destroyed_ && name_ == name) return this;
    for (const auto& child : children_)
        if (Node* found = child->FindByName(name)) return found;
    return nullptr;
}

std::string Node::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActiveInHierarchy();
}

void Node::UpdateActiveInHierarchy() {
    const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // Children depend on this flag and their own, so if it stays the same nothing below can
    // change.
    if (now == activeInHierarchy_) return;
    const SceneTree::Walk walk(*tree_, *this);
    // Set before the callbacks, because the components and children refreshed below work out their
    // own state from it.
    activeInHierarchy_ = now;
    TreeChanged();
    if (!now)
        for (const auto& component : components_) ++component->deactivations_;
    // Index loops: a callback may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshActivity();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy();
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.node_ = this;
    ref.tree_ = tree_;
    ref.engine_ = engine_;
    components_.push_back(std::move(component));
    TreeChanged();
    if (!life_->alive) {
        // Torn down already, this node is about to go: the component never wakes.
        ref.destroyed_ = true;
        // Never registered, so the component's destructor must not try to unregister it.
        ref.life_->alive = false;
        return;
    }
    tree_->Register(ref);
    if (tree_->Building()) {
        // While this is set RefreshActivity returns at once, so activating the node during the
        // build wakes nothing early.
        ref.awaitingBuild_ = true;
        tree_->awaitingBuild_.push_back(ref.Handle());
        return;
    }
    ref.RefreshActivity();
}

void Node::Destroy() {
    if (destroyed_) return;
    tree_->QueueDestroy(*this);
}

// Flags the descendants as well, so that a later Destroy on one of them returns at once and
// MayMove refuses it.
void Node::MarkDestroyed() {
    destroyed_ = true;
    TreeChanged();
    for (const auto& child : children_) child->MarkDestroyed();
}

// Moves the whole tree this node belongs to, not just the node. Active state and world transform
// need no update, since the root has no parent before or after.
void Node::KeepAcrossScenes() {
    Node* root = this;
    while (root->parent_) root = root->parent_;
    if (!root->MayMove(nullptr)) return;
    Scene& persistent = tree_->PersistentScene();
    if (root->scene_ == &persistent) return;
    auto self = root->DetachFromParent();
    root->scene_ = &persistent;
    persistent.roots.push_back(std::move(self));
    TreeChanged();
}

// --- transform

void Node::SetLocalScale(const glm::vec3& scale) {
    if (SameBits(localScale_, scale)) return;
    localScale_ = scale;
    MarkWorldDirty();
}

void Node::MarkSubtreeDirty() {
    worldDirty_ = true;
    for (const auto& child : children_) child->MarkWorldDirty();
}

const glm::mat4& Node::LocalToWorld() const {
    if (worldDirty_) {
        // Applied to a point from right to left: scale, rotation, translation. With scale 2, no
        // rotation and position (5,0,0), the point (1,0,0) lands at (7,0,0).
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_);
        local = glm::scale(local, localScale_);
        localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
        worldDirty_ = false;
        // The inverse is left until InverseTransformPoint asks for it.
        inverseStale_ = true;
    }
    return localToWorld_;
}

glm::vec3 Node::Position() const {
    if (!parent_) return localPosition_;
    // The fourth column of the matrix holds the translation.
    return glm::vec3(LocalToWorld()[3]);
}

void Node::SetPositionUnderParent(const glm::vec3& position) {
    SetLocalPosition(parent_->InverseTransformPoint(position));
}

glm::quat Node::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

void Node::SetRotationUnderParent(const glm::quat& rotation) {
    // World rotation is parent times local, so the parent's is undone from the left: 120 degrees
    // wanted under a parent at 90 about the same axis leaves 30.
    SetLocalRotation(glm::inverse(parent_->Rotation()) * rotation);
}

// Multiplied axis by axis without regard to rotation, so under a turned, unevenly scaled parent it
// can differ from the matrix's scale.
glm::vec3 Node::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

glm::vec3 Node::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Node::InverseTransformPoint(const glm::vec3& world) const {
    // Children moved in world space ask their still parent this every frame.
    const glm::mat4& localToWorld = LocalToWorld();
    // Tested after LocalToWorld, which raises this flag whenever it rebuilds the matrix.
    if (inverseStale_) {
        worldToLocal_ = glm::inverse(localToWorld);
        inverseStale_ = false;
    }
    return glm::vec3(worldToLocal_ * glm::vec4(world, 1.0f));
}

}  // namespace Platform
