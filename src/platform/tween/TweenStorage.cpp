#include "platform/tween/TweenStorage.h"

namespace Platform {

TweenHandle TweenStorage::Acquire() {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        if ((count_ >> kBlockShift) >= blocks_.size()) blocks_.push_back(std::make_unique<TweenSlot[]>(kBlockSize));
        index = count_++;
        // Room for every slot to be freed, so Release never allocates.
        if (free_.capacity() < count_) free_.reserve(2 * static_cast<size_t>(count_));
    }
    TweenSlot& slot = At(index);
    slot.live = true;
    slot.index = index;
    return {index, slot.generation};
}

void TweenStorage::Release(uint32_t index) {
    TweenSlot& slot = At(index);
    if (!slot.live) return;
    const uint32_t generation = slot.generation + 1;
    // Keep the storage of the path and of the entries for the next tween in this slot.
    CatmullRomPath path = std::move(slot.path);
    std::vector<SequenceEntry> entries = std::move(slot.entries);
    entries.clear();
    slot = TweenSlot{};
    slot.path = std::move(path);
    slot.entries = std::move(entries);
    slot.generation = generation == 0 ? 1 : generation;
    free_.push_back(index);
}

}  // namespace Platform
