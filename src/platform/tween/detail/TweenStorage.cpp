#include "platform/tween/detail/TweenStorage.h"

namespace Platform {

TweenHandle TweenStorage::Acquire() {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        if ((count_ >> kBlockShift) >= blocks_.size()) blocks_.emplace_back();
        index = count_++;
        // Room for every place to be freed, so Release never allocates.
        if (free_.capacity() < count_) free_.reserve(2 * static_cast<size_t>(count_));
    }
    TweenRun& run = Run(index);
    run.flags = TweenRun::kLive | TweenRun::kPlaying;
    At(index).index = index;
    return {index, run.generation};
}

void TweenStorage::Release(uint32_t index) {
    TweenRun& run = Run(index);
    if (!run.Has(TweenRun::kLive)) return;
    const uint32_t generation = run.generation + 1;
    run = TweenRun{};
    run.generation = generation == 0 ? 1 : generation;
    run.flags = 0;
    TweenSlot& slot = At(index);
    // Keep the storage of the path and of the entries for the next tween in this place.
    CatmullRomPath path = std::move(slot.path);
    std::vector<SequenceEntry> entries = std::move(slot.entries);
    entries.clear();
    slot = TweenSlot{};
    slot.path = std::move(path);
    slot.entries = std::move(entries);
    free_.push_back(index);
}

}  // namespace Platform
