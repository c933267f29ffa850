#pragma once

#include <memory>

namespace Platform {

// Shared between an object and every handle to it; the object clears `alive` as it is destroyed,
// so a handle can tell exactly whether its object still exists without ever touching freed memory.
struct Lifeline {
    bool alive = true;
};

// A weak handle to a node or component. `Get()` is null once the object has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object, std::shared_ptr<Lifeline> life) : object_(object), life_(std::move(life)) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : object_(other.Get()), life_(other.Life()) {}

    T* Get() const { return life_ && life_->alive ? object_ : nullptr; }
    bool expired() const { return Get() == nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    const std::shared_ptr<Lifeline>& Life() const { return life_; }

    // Two handles are equal when they name the same object (both expired compare equal to null).
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* object_ = nullptr;
    std::shared_ptr<Lifeline> life_;
};

}  // namespace Platform
