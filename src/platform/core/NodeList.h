#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace Platform {

class Node;

// A node's children in order, like a vector of them, except that taking away the first one shifts
// nothing: a pool hands out its first free object, and a container of short-lived objects (the
// texts rising over the map) lets go of its oldest, thousands of times a minute in a big game.
// The places the first ones leave are given back once they outnumber the children, so the storage
// stays as large as the most children it has held and no removal allocates.
class NodeList {
public:
    using Item = std::unique_ptr<Node>;
    using iterator = std::vector<Item>::iterator;
    using const_iterator = std::vector<Item>::const_iterator;

    size_t size() const { return items_.size() - head_; }
    bool empty() const { return size() == 0; }
    Item& operator[](size_t index) { return items_[head_ + index]; }
    const Item& operator[](size_t index) const { return items_[head_ + index]; }
    Item& back() { return items_.back(); }

    iterator begin() { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
    const_iterator end() const { return items_.end(); }

    void push_back(Item item) { items_.push_back(std::move(item)); }
    void pop_back() {
        items_.pop_back();
        if (items_.size() == head_) Reset();
    }
    iterator insert(const_iterator at, Item item) { return items_.insert(at, std::move(item)); }
    iterator erase(const_iterator at) {
        if (at != begin()) return items_.erase(at);
        items_[head_].reset();
        ++head_;
        if (head_ == items_.size()) {
            Reset();
        } else if (head_ >= kCompactAfter && 2 * head_ >= items_.size()) {
            items_.erase(items_.begin(), begin());
            head_ = 0;
        }
        return begin();
    }

private:
    // Below this many the leading places are kept as they are: moving a few children down is
    // cheaper than the bookkeeping.
    static constexpr size_t kCompactAfter = 16;

    void Reset() {
        items_.clear();
        head_ = 0;
    }

    std::vector<Item> items_;
    size_t head_ = 0;  // children before this place have gone
};

}  // namespace Platform
