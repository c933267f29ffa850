#include "framework/scenes/ServiceRegistry.h"

namespace Helpers::OrvoScenes {

ServiceRegistry::~ServiceRegistry() {
    // Newest first: a later service may use an earlier one up to its end.
    while (!_entries.empty()) {
        std::shared_ptr<void> owned = std::move(_entries.back().owned);
        _entries.pop_back();
        owned.reset();
    }
}

void ServiceRegistry::Bind(std::type_index type, std::shared_ptr<void> owned, void* pointer,
                           std::shared_ptr<Platform::Lifeline> life, Maker make) {
    for (const Entry& entry : _entries)
        if (entry.type == type)
            throw std::logic_error(std::string("a service of type ") + type.name() + " is bound twice");
    _entries.push_back(Entry{type, std::move(owned), pointer, std::move(life), std::move(make)});
}

void* ServiceRegistry::FindRaw(std::type_index type) const {
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].type != type) continue;
        if (_entries[i].make) {
            // By index: a maker that asks for other services may grow the list.
            auto [owned, pointer] = std::exchange(_entries[i].make, nullptr)();
            _entries[i].owned = std::move(owned);
            _entries[i].pointer = pointer;
        }
        const Entry& entry = _entries[i];
        if (entry.life && !entry.life->alive) return nullptr;
        return entry.pointer;
    }
    return _parent ? _parent->FindRaw(type) : nullptr;
}

}  // namespace Helpers::OrvoScenes
