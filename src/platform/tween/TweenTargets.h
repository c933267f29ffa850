#pragma once

#include <concepts>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Platform {

// What a component offers to be faded, coloured or moved on its canvas by the Ref<T> forms of
// TweenEngine::Fade, Color and MoveAnchored: the names the UI elements use (CanvasGroup, Image and
// Text through Graphic, UiRect). Anything else can still be tweened through the getter/setter forms.
template <class T>
concept AlphaTarget = requires(T& target, float alpha) {
                          { target.Alpha() } -> std::convertible_to<float>;
                          target.SetAlpha(alpha);
                      };

template <class T>
concept ColorTarget = requires(T& target, glm::vec4 color) {
                          { target.Color() } -> std::convertible_to<glm::vec4>;
                          target.SetColor(color);
                      };

template <class T>
concept AnchoredTarget = requires(T& target, glm::vec2 position) {
                             { target.AnchoredPosition() } -> std::convertible_to<glm::vec2>;
                             target.SetAnchoredPosition(position);
                         };

}  // namespace Platform
