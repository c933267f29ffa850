#pragma once

#include <limits>
#include <type_traits>

namespace Helpers::User {

// Counters and the balance come from the save file, which may hold any value of their type; a step
// past the end of the type stops there instead of wrapping round (or, in C++, being undefined).
template <class T>
constexpr T AddSaturating(T value, T step) {
    static_assert(std::is_integral_v<T> && std::is_signed_v<T>);
    T sum{};
    if (!__builtin_add_overflow(value, step, &sum)) return sum;
    return step > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <class T>
constexpr T SubtractSaturating(T value, T step) {
    static_assert(std::is_integral_v<T> && std::is_signed_v<T>);
    T difference{};
    if (!__builtin_sub_overflow(value, step, &difference)) return difference;
    return step > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

}  // namespace Helpers::User
