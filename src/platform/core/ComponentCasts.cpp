#include "platform/core/ComponentCasts.h"

#include <utility>

namespace Platform {

void ComponentCasts::Remember(const std::type_info* from, const std::type_info* to, bool converts, ptrdiff_t offset) {
    // Kept at most half full, so a probe soon meets an empty slot.
    if (2 * (used_ + 1) > entries_.size()) {
        std::vector<Entry> old = std::exchange(entries_, std::vector<Entry>(2 * entries_.size()));
        used_ = 0;
        for (const Entry& entry : old)
            if (entry.from) Remember(entry.from, entry.to, entry.converts, entry.offset);
    }
    size_t slot = Home(from, to);
    while (entries_[slot].from) slot = (slot + 1) & (entries_.size() - 1);
    entries_[slot] = {from, to, converts, offset};
    ++used_;
}

}  // namespace Platform
