#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenSlot.h"

namespace Platform {

// The slots of every tween, in fixed blocks so that a slot never moves while a callback creates
// more tweens. Freed slots are reused, with their path and sequence storage, so steady play
// allocates nothing.
class TweenStorage {
public:
    TweenStorage() = default;
    TweenStorage(const TweenStorage&) = delete;
    TweenStorage& operator=(const TweenStorage&) = delete;

    // A fresh live slot and its handle.
    TweenHandle Acquire();
    // Ends a slot: its handles go stale and its callbacks are dropped.
    void Release(uint32_t index);

    TweenSlot& At(uint32_t index) { return blocks_[index >> kBlockShift][index & kBlockMask]; }
    const TweenSlot& At(uint32_t index) const { return blocks_[index >> kBlockShift][index & kBlockMask]; }
    // The live slot a handle names, or null when the handle is unset or stale.
    TweenSlot* Resolve(TweenHandle handle) {
        if (!handle || handle.index >= count_) return nullptr;
        TweenSlot& slot = At(handle.index);
        return slot.generation == handle.generation && slot.live ? &slot : nullptr;
    }
    const TweenSlot* Resolve(TweenHandle handle) const { return const_cast<TweenStorage*>(this)->Resolve(handle); }

    uint32_t Count() const { return count_; }  // slots ever made
    size_t LiveCount() const { return count_ - free_.size(); }

private:
    static constexpr uint32_t kBlockShift = 10;
    static constexpr uint32_t kBlockSize = 1u << kBlockShift;
    static constexpr uint32_t kBlockMask = kBlockSize - 1;

    std::vector<std::unique_ptr<TweenSlot[]>> blocks_;
    std::vector<uint32_t> free_;
    uint32_t count_ = 0;
};

}  // namespace Platform
