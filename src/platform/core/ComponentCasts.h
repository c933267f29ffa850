#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"

namespace Platform {

// Remembers, per pair of a component's class and a wanted class, whether the one converts to the
// other and where the wanted part lies. A dynamic_cast walks the class's bases (a failed one
// comparing type names all along), and searches and walks of the scene tree cast every component
// they pass; a class decides the answer for all of its objects (its wanted part always lies at the
// same distance from its component part), so each pair pays the cast once.
class ComponentCasts {
public:
    template <class T>
    T* Cast(Component& component) {
        const std::type_info* from = &typeid(component);
        const std::type_info* to = &typeid(T);
        for (size_t slot = Home(from, to);; slot = (slot + 1) & (entries_.size() - 1)) {
            const Entry& entry = entries_[slot];
            if (entry.from == from && entry.to == to)
                return entry.converts ? reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + entry.offset)
                                      : nullptr;
            if (!entry.from) break;
        }
        T* match = dynamic_cast<T*>(&component);
        const ptrdiff_t offset =
            match ? reinterpret_cast<const char*>(match) - reinterpret_cast<const char*>(&component) : 0;
        Remember(from, to, match != nullptr, offset);
        return match;
    }

private:
    // Type objects are compared by address: a class seen through two of them only takes two entries.
    struct Entry {
        const std::type_info* from = nullptr;
        const std::type_info* to = nullptr;
        bool converts = false;
        ptrdiff_t offset = 0;  // from the component part to the wanted part
    };

    // Open addressing over a power-of-two table: a lookup is a multiply and, mostly, one probe.
    size_t Home(const std::type_info* from, const std::type_info* to) const {
        const uint64_t mixed =
            (reinterpret_cast<uintptr_t>(from) ^ (reinterpret_cast<uintptr_t>(to) >> 3)) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(mixed >> 40) & (entries_.size() - 1);
    }
    void Remember(const std::type_info* from, const std::type_info* to, bool converts, ptrdiff_t offset);

    std::vector<Entry> entries_ = std::vector<Entry>(64);
    size_t used_ = 0;
};

}  // namespace Platform
