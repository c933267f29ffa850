#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace Helpers::UI {
class ButtonBase;
class ToggleBase;
}  // namespace Helpers::UI
namespace Platform {
class Image;
class Node;
class Text;
}  // namespace Platform

namespace Game::UI {

// The look every dialog of the game shares (the play scene's popups and the opening scene's update
// notice): a light card over a dimmer, a heading, dark text, filled buttons with light labels and
// switches whose track turns green when on. Sizes are units of the 1080 x 1920 reference canvas;
// every text meets the contrast the art asks for against what it stands on.
class PopupLook {
public:
    enum class ButtonStyle { Primary, Secondary, Accent };

    static constexpr glm::vec4 kCardColor{0.97f, 0.97f, 0.98f, 1.0f};
    static constexpr glm::vec4 kTextColor{0.12f, 0.15f, 0.20f, 1.0f};
    static constexpr glm::vec4 kDimmerColor{0.0f, 0.0f, 0.0f, 0.0f};
    static constexpr glm::vec4 kSwitchOffColor{0.45f, 0.48f, 0.53f, 1.0f};
    static constexpr glm::vec4 kSwitchOnColor{0.12f, 0.48f, 0.24f, 1.0f};
    static constexpr glm::vec2 kSwitchSize{170.0f, 86.0f};

    // A full-screen, see-through image that darkens what is behind the card when faded in.
    static Platform::Image& Dimmer(Platform::Node& parent);
    // The card, centred, with its background.
    static Platform::Node& Card(Platform::Node& parent, const std::string& name, glm::vec2 size);
    // The heading across the top of a card.
    static Platform::Text& Heading(Platform::Node& card, std::string text);
    // A text line across the card, its centre `y` below the card's top.
    static Platform::Text& Line(Platform::Node& card, const std::string& name, std::string text, float y,
                                float fontSize);
    static Helpers::UI::ButtonBase& Button(Platform::Node& parent, const std::string& name, std::string label,
                                           glm::vec2 position, glm::vec2 size, ButtonStyle style);
    // The round close button in the card's top right corner.
    static Helpers::UI::ButtonBase& CloseButton(Platform::Node& card, const std::string& name);
    // A row with its icon (a name of the icon set, or none) and caption on the left and the switch on
    // the right, centred `y` below the card's top.
    static Helpers::UI::ToggleBase& SwitchRow(Platform::Node& card, const std::string& name, std::string caption,
                                              float y, const std::string& icon = {});
};

}  // namespace Game::UI
