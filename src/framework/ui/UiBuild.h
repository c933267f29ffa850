#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>

#include "platform/core/Ref.h"

namespace Platform {
class Image;
class Node;
class Text;
class UiRect;
}  // namespace Platform

// The small steps every screen's builder takes to lay out its interface in code: a rectangle, a
// coloured picture, a text. Builders keep their own colours and sizes; only the steps are shared.
namespace Helpers::UI::UiBuild {

// A rectangle on the node: its anchor on the parent, its position from there and its size, in
// canvas units.
Platform::UiRect& Place(Platform::Node& node, glm::vec2 anchor, glm::vec2 position, glm::vec2 size);

// A picture on the node, tinted; no sprite draws a plain (or, with a corner radius, rounded) card.
Platform::Image& AddImage(Platform::Node& node, const glm::vec4& color, std::string_view sprite = {},
                          float cornerRadius = 0.0f);

// A text on the node itself.
Platform::Text& AddLabel(Platform::Node& node, std::string text, float fontSize, const glm::vec4& color);

// A text on a child of its own, placed as Place places it.
Platform::Text& AddText(Platform::Node& parent, std::string name, std::string text, glm::vec2 anchor,
                        glm::vec2 position, glm::vec2 size, float fontSize, const glm::vec4& color);

template <class T>
Platform::Ref<T> RefOf(T& component) {
    return component.template HandleAs<T>();
}

}  // namespace Helpers::UI::UiBuild
