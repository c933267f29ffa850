#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Helpers::OrvoEvents {

// A callback with an identity, so that a listener can unsubscribe by making its callback anew.
//   - Made from (object, member function): equal to every callback made from the same object and
//     the same member function, however often it is made.
//   - Made from a plain function pointer: equal to every callback of the same function.
//   - Made from any other callable (a lambda, a std::function): a fresh identity that only its
//     own copies share; a lambda made again never equals the earlier one.
// Bound callbacks hold the object by plain pointer: the listener must unsubscribe before it goes.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class C, class Method>
        requires std::is_member_function_pointer_v<Method> && std::is_invocable_v<Method, C*, Args&...>
    Callback(C* target, Method method) : target_(const_cast<void*>(static_cast<const void*>(target))) {
        static_assert(sizeof(Method) <= kMethodBytes, "member function pointer larger than expected");
        if (!target || !method) {
            target_ = nullptr;
            return;
        }
        std::memcpy(method_.data(), &method, sizeof(Method));
        kind_ = &typeid(Method);
        same_ = &SameMethod<Method>;
        invoke_ = [](void* object, const Bytes& bytes, Args&... args) {
            Method restored;
            std::memcpy(&restored, bytes.data(), sizeof(Method));
            std::invoke(restored, static_cast<C*>(object), args...);
        };
    }

    template <class R, class... Params>
        requires std::is_invocable_v<R (*)(Params...), Args&...>
    Callback(R (*function)(Params...)) {
        using Function = R (*)(Params...);
        if (!function) return;
        std::memcpy(method_.data(), &function, sizeof(Function));
        kind_ = &typeid(Function);
        same_ = &SameMethod<Function>;
        invoke_ = [](void*, const Bytes& bytes, Args&... args) {
            Function restored;
            std::memcpy(&restored, bytes.data(), sizeof(Function));
            restored(args...);
        };
    }

    template <class F>
        requires(!std::same_as<std::remove_cvref_t<F>, Callback> && !std::is_pointer_v<std::decay_t<F>> &&
                 !std::is_null_pointer_v<std::remove_cvref_t<F>> && std::is_invocable_v<F&, Args&...>)
    Callback(F&& callable) {
        if constexpr (requires { static_cast<bool>(callable); }) {
            if (!static_cast<bool>(callable)) return;  // an empty std::function stays unset
        }
        functor_ = std::make_shared<const Functor>(std::forward<F>(callable));
    }

    explicit operator bool() const { return invoke_ != nullptr || functor_ != nullptr; }

    void operator()(Args... args) const { Call(args...); }
    // Calls with lvalues, so one set of arguments serves every callback of an invocation.
    void Call(Args&... args) const {
        if (invoke_) {
            invoke_(target_, method_, args...);
        } else if (functor_) {
            (*functor_)(args...);
        }
    }

    // Equal callbacks hash alike. A bound callback's method is left out (only the language can
    // compare member pointers), so the members of one type on one object share a hash.
    size_t Hash() const {
        if (functor_) return std::hash<const void*>{}(functor_.get());
        if (!kind_) return 0;
        return std::hash<const void*>{}(target_) ^ (kind_->hash_code() * 0x9e3779b97f4a7c15u);
    }

    friend bool operator==(const Callback& a, const Callback& b) {
        if (a.functor_ || b.functor_) return a.functor_ == b.functor_;
        if (!a.kind_ || !b.kind_) return a.kind_ == b.kind_;  // both unset
        return a.target_ == b.target_ && *a.kind_ == *b.kind_ && a.same_(a.method_, b.method_);
    }

private:
    // Large enough for a member function pointer on every ABI we build for.
    static constexpr size_t kMethodBytes = 2 * sizeof(void*) + 2 * sizeof(int);
    using Bytes = std::array<unsigned char, kMethodBytes>;

    // Member pointers are compared with ==, never bytewise: only the language knows their equality.
    template <class Method>
    static bool SameMethod(const Bytes& a, const Bytes& b) {
        Method left;
        Method right;
        std::memcpy(&left, a.data(), sizeof(Method));
        std::memcpy(&right, b.data(), sizeof(Method));
        return left == right;
    }

    void* target_ = nullptr;
    Bytes method_{};
    const std::type_info* kind_ = nullptr;
    bool (*same_)(const Bytes&, const Bytes&) = nullptr;
    void (*invoke_)(void*, const Bytes&, Args&...) = nullptr;
    using Functor = std::function<void(Args&...)>;
    std::shared_ptr<const Functor> functor_;
};

}  // namespace Helpers::OrvoEvents
