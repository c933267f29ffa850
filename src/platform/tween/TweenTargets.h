#pragma once

#include <concepts>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Platform {

// What a component offers to be faded, coloured or moved on its canvas by the Ref<T> forms of
// TweenEngine::Fade, Colour and MoveAnchored. Anything else can still be tweened through the
// getter/setter forms.
template <class T>
concept AlphaTarget = requires(T& target, float alpha) {
    { target.Alpha() } -> std::convertible_to<float>;
    target.SetAlpha(alpha);
};

template <class T>
concept ColourTarget = requires(T& target, glm::vec4 colour) {
    { target.Colour() } -> std::convertible_to<glm::vec4>;
    target.SetColour(colour);
};

template <class T>
concept AnchoredTarget = requires(T& target, glm::vec2 position) {
    { target.AnchoredPosition() } -> std::convertible_to<glm::vec2>;
    target.SetAnchoredPosition(position);
};

}  // namespace Platform
