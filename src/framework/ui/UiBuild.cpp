/*
 * Each step adds a component to a node, sets it up and returns a reference to it, so that the
 * caller can adjust it further; AddText joins the steps on a new child.
 */
#include "framework/ui/UiBuild.h"

#include <utility>

#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace Helpers::UI::UiBuild {

Platform::UiRect& Place(Platform::Node& node, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    auto& rect = node.AddComponent<Platform::UiRect>();
    rect.Place(anchor, position, size);
    return rect;
}

Platform::Image& AddImage(Platform::Node& node, const glm::vec4& color, std::string_view sprite, float cornerRadius) {
    // No rectangle is set here: the node's place and size need a Place call of their own.
    auto& image = node.AddComponent<Platform::Image>();
    image.SetColor(color);
    image.SetSprite(sprite);
    image.SetCornerRadius(cornerRadius);
    return image;
}

Platform::Text& AddLabel(Platform::Node& node, std::string text, float fontSize, const glm::vec4& color) {
    auto& label = node.AddComponent<Platform::Text>();
    label.SetString(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(color);
    return label;
}

Platform::Text& AddText(Platform::Node& parent, std::string name, std::string text, glm::vec2 anchor,
                        glm::vec2 position, glm::vec2 size, float fontSize, const glm::vec4& color) {
    // With a child for each text, one parent can carry several, each with its own rectangle. Only
    // the Text is returned, not the child's rectangle.
    Platform::Node& node = parent.CreateChild(std::move(name));
    Place(node, anchor, position, size);
    return AddLabel(node, std::move(text), fontSize, color);
}

}  // namespace Helpers::UI::UiBuild
