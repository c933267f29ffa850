#pragma once

#include <utility>

namespace Helpers::OrvoEvents {

// Null-safe calls for plain callbacks (std::function, Callback, pointers to functions) and for
// objects that are disposed of by hand.
class EventExtensionMethods {
public:
    EventExtensionMethods() = delete;

    // Calls `callback` with up to three arguments if it is set; does nothing if it is not.
    template <class F, class... A>
        requires(sizeof...(A) <= 3)
    static void SafeInvoke(const F& callback, A&&... args) {
        if (callback) callback(std::forward<A>(args)...);
    }

    // Disposes the object behind `disposable` (a pointer or smart pointer) if it is set.
    template <class P>
        requires requires(const P& p) {
                     static_cast<bool>(p);
                     p->Dispose();
                 }
    static void SafeDispose(const P& disposable) {
        if (disposable) disposable->Dispose();
    }
};

}  // namespace Helpers::OrvoEvents
