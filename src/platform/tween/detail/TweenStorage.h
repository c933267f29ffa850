#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/tween/TweenHandle.h"
#include "platform/tween/detail/TweenRun.h"
#include "platform/tween/detail/TweenSlot.h"

namespace Platform {

// The tweens' storage: runs and slots side by side, in fixed blocks so that nothing moves while
// a callback creates more tweens. Freed places are reused, with their path and sequence
// storage, so steady play allocates nothing.
class TweenStorage {
public:
    TweenStorage() = default;
    TweenStorage(const TweenStorage&) = delete;
    TweenStorage& operator=(const TweenStorage&) = delete;

    // A fresh live tween and its handle.
    TweenHandle Acquire();
    // Ends a tween: its handles go stale and its callbacks are dropped.
    void Release(uint32_t index);

    TweenRun& Run(uint32_t index) { return blocks_[index >> kBlockShift].runs[index & kBlockMask]; }
    const TweenRun& Run(uint32_t index) const { return blocks_[index >> kBlockShift].runs[index & kBlockMask]; }
    TweenSlot& At(uint32_t index) { return blocks_[index >> kBlockShift].slots[index & kBlockMask]; }
    const TweenSlot& At(uint32_t index) const { return blocks_[index >> kBlockShift].slots[index & kBlockMask]; }
    TweenRun& RunOf(const TweenSlot& slot) { return Run(slot.index); }
    const TweenRun& RunOf(const TweenSlot& slot) const { return Run(slot.index); }

    // True when the handle names a live tween.
    bool Valid(TweenHandle handle) const {
        if (!handle || handle.index >= count_) return false;
        const TweenRun& run = Run(handle.index);
        return run.generation == handle.generation && run.Has(TweenRun::kLive);
    }
    // The live slot a handle names, or null when the handle is unset or stale.
    TweenSlot* Resolve(TweenHandle handle) { return Valid(handle) ? &At(handle.index) : nullptr; }
    const TweenSlot* Resolve(TweenHandle handle) const { return Valid(handle) ? &At(handle.index) : nullptr; }

private:
    static constexpr uint32_t kBlockShift = 10;
    static constexpr uint32_t kBlockSize = 1u << kBlockShift;
    static constexpr uint32_t kBlockMask = kBlockSize - 1;

    struct Block {
        std::unique_ptr<TweenRun[]> runs = std::make_unique<TweenRun[]>(kBlockSize);
        std::unique_ptr<TweenSlot[]> slots = std::make_unique<TweenSlot[]>(kBlockSize);
    };

    std::vector<Block> blocks_;
    std::vector<uint32_t> free_;
    uint32_t count_ = 0;
};

}  // namespace Platform
