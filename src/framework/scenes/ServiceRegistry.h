#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

namespace Helpers::OrvoScenes {

// The services of one context, found by their exact type: objects it owns, components that live on
// their own nodes (held by handle, so one that is gone is simply not found), and objects made when
// first asked for. A registry with a parent falls back to it, so a scene's registry also finds the
// services that live for the whole run. Owned services are destroyed newest first.
// Main thread only.
class ServiceRegistry {
public:
    explicit ServiceRegistry(const ServiceRegistry* parent = nullptr) : _parent(parent) {}
    ~ServiceRegistry();
    ServiceRegistry(const ServiceRegistry&) = delete;
    ServiceRegistry& operator=(const ServiceRegistry&) = delete;

    // Takes ownership of a service. Each type is bound once per registry.
    template <class T>
    T& Add(std::unique_ptr<T> service) {
        T& ref = *service;
        Bind(typeid(T), std::shared_ptr<void>(std::move(service)), &ref, nullptr, {});
        return ref;
    }
    template <class T, class... Args>
    T& Emplace(Args&&... args) {
        return Add(std::make_unique<T>(std::forward<Args>(args)...));
    }
    // A component on a node of the scene; the registry does not own it.
    template <class T>
    T& AddComponent(T& component) {
        Bind(typeid(T), nullptr, &component, component.Lifetime(), {});
        return component;
    }
    // A service made by `make` the first time anyone asks for it.
    template <class T>
    void AddLazy(std::function<std::unique_ptr<T>()> make) {
        Bind(typeid(T), nullptr, nullptr, nullptr,
             [make = std::move(make)]() -> std::pair<std::shared_ptr<void>, void*> {
                 std::unique_ptr<T> made = make();
                 T* pointer = made.get();
                 return {std::shared_ptr<void>(std::move(made)), pointer};
             });
    }

    // The service of type T here, else in the parent; null when none is bound (or it is gone).
    template <class T>
    T* Find() const {
        return static_cast<T*>(FindRaw(typeid(T)));
    }
    // The same for a service the caller cannot do without: a missing one is an error of the
    // composition, reported with the type's name.
    template <class T>
    T& Get() const {
        if (T* found = Find<T>()) return *found;
        throw std::logic_error(std::string("no service of type ") + typeid(T).name() + " is bound");
    }
    template <class T>
    bool Has() const {
        return Find<T>() != nullptr;
    }

    const ServiceRegistry* Parent() const { return _parent; }

private:
    using Maker = std::function<std::pair<std::shared_ptr<void>, void*>()>;
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> owned;
        void* pointer = nullptr;
        std::shared_ptr<Platform::Lifeline> life;  // set for components
        Maker make;
    };

    void Bind(std::type_index type, std::shared_ptr<void> owned, void* pointer,
              std::shared_ptr<Platform::Lifeline> life, Maker make);
    void* FindRaw(std::type_index type) const;

    const ServiceRegistry* _parent;
    // Mutable so that a lazy service can be made by a lookup.
    mutable std::vector<Entry> _entries;
};

}  // namespace Helpers::OrvoScenes
