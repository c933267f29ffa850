#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Platform {

class Node;

// Answers of searches of the scene tree for components of a class, kept until the tree next
// changes: the state line and the bot ask for the same kinds many times between two frames, and
// each search walks thousands of nodes. Whatever a search reads (children, components, active and
// destroyed flags) reports each change through `TreeChanged` after making it, which drops every
// answer at once.
class SearchCache {
public:
    enum class Kind : uint8_t { first, all };

    void TreeChanged() { ++version_; }

    // What the search from `node` found, or null when it has not run since the tree last changed.
    const std::vector<void*>* Find(const Node& node, const std::type_info& type, Kind kind, bool includeInactive) const;
    // The emptied list to fill with what the search from `node` found. Lists are kept from one
    // version of the tree to the next, so a search after a change allocates nothing once the
    // cache has held as many answers of that size before.
    std::vector<void*>& Store(const Node& node, const std::type_info& type, Kind kind, bool includeInactive);

private:
    struct Answer {
        const Node* node;
        const std::type_info* type;  // by address: at worst a class seen through two is searched twice
        Kind kind;
        bool includeInactive;
        std::vector<void*> found;
    };

    std::vector<Answer> answers_;  // the first `used_` are from the tree of `answersVersion_`
    size_t used_ = 0;
    uint64_t version_ = 0;
    uint64_t answersVersion_ = 0;
};

}  // namespace Platform
