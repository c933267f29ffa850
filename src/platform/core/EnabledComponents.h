#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/core/Node.h"
#include "platform/core/SceneOrder.h"

namespace Platform {

// The components of one kind that are active and enabled, kept by the components themselves
// (joining in OnEnable, leaving in OnDisable), so that finding them needs no walk of the scene tree.
template <class T>
class EnabledComponents {
public:
    void Add(T& component) {
        if (std::find(items_.begin(), items_.end(), &component) == items_.end()) items_.push_back(&component);
    }
    void Remove(T& component) { std::erase(items_, &component); }
    size_t Count() const { return items_.size(); }

    // The members not on their way out, in scene order.
    void CollectInSceneOrder(std::vector<T*>& out) const {
        out.clear();
        for (T* component : items_)
            if (Standing(*component)) out.push_back(component);
        if (out.size() < 2) return;
        placed_.resize(out.size());
        for (size_t i = 0; i < out.size(); ++i) {
            placed_[i].second = out[i];
            SceneOrder::Place(*out[i], placed_[i].first);
        }
        std::sort(placed_.begin(), placed_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < out.size(); ++i) out[i] = placed_[i].second;
    }

    // The first member in scene order, not on its way out, that `wanted` accepts; or null.
    template <class Predicate>
    T* FirstInSceneOrder(Predicate&& wanted) const {
        T* first = nullptr;
        for (T* component : items_) {
            if (!Standing(*component) || !wanted(*component)) continue;
            if (!first) {
                first = component;
                continue;
            }
            SceneOrder::Place(*first, firstKey_);
            SceneOrder::Place(*component, key_);
            if (key_ < firstKey_) first = component;
        }
        return first;
    }

private:
    static bool Standing(const T& component) {
        return component.IsActiveAndEnabled() && !component.IsDestroyed() && !component.GetNode().IsDestroyed();
    }

    std::vector<T*> items_;
    // Scratch space reused from call to call.
    mutable std::vector<std::pair<std::vector<size_t>, T*>> placed_;
    mutable std::vector<size_t> firstKey_;
    mutable std::vector<size_t> key_;
};

}  // namespace Platform
