#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"

namespace Platform {

// Remembers, per pair of a component's class and a wanted class, whether the one converts to the
// other. A failed dynamic_cast compares type names along the whole base chain, and searches of the
// scene tree fail on almost every component they pass; a class decides the answer for all of its
// objects, so each pair pays the cast once.
class ComponentCasts {
public:
    template <class T>
    T* Cast(Component& component) {
        const std::type_info* from = &typeid(component);
        const std::type_info* to = &typeid(T);
        for (size_t slot = Home(from, to);; slot = (slot + 1) & (entries_.size() - 1)) {
            const Entry& entry = entries_[slot];
            if (entry.from == from && entry.to == to) return entry.converts ? dynamic_cast<T*>(&component) : nullptr;
            if (!entry.from) break;
        }
        T* match = dynamic_cast<T*>(&component);
        Remember(from, to, match != nullptr);
        return match;
    }

private:
    // Type objects are compared by address: a class seen through two of them only takes two entries.
    struct Entry {
        const std::type_info* from = nullptr;
        const std::type_info* to = nullptr;
        bool converts = false;
    };

    // Open addressing over a power-of-two table: a lookup is a multiply and, mostly, one probe.
    size_t Home(const std::type_info* from, const std::type_info* to) const {
        const uint64_t mixed =
            (reinterpret_cast<uintptr_t>(from) ^ (reinterpret_cast<uintptr_t>(to) >> 3)) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(mixed >> 40) & (entries_.size() - 1);
    }
    void Remember(const std::type_info* from, const std::type_info* to, bool converts);

    std::vector<Entry> entries_ = std::vector<Entry>(64);
    size_t used_ = 0;
};

}  // namespace Platform
