#pragma once

#include <memory>
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextMaterial.h"

namespace Platform {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A line or block of text drawn in its rectangle. Its drawn colour is its own colour times its
// material's face colour. Texts take no hits unless asked to: labels sit on the button they name.
class Text : public Graphic {
public:
    Text() : Graphic(false) {}

    const std::string& String() const { return text_; }
    void SetString(std::string text) { text_ = std::move(text); }
    // In canvas units (world units on a world-space canvas).
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
    // Shrinks the font, when the text is too long for its rectangle on one line, by the font's
    // typical glyph width, so a price or a long word stays inside its plate.
    bool FitToBox() const { return fitToBox_; }
    void SetFitToBox(bool fit) { fitToBox_ = fit; }
    // The font size the text is drawn at in a rectangle `width` canvas units wide.
    float FittedFontSize(float width) const;
    bool Bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }

    const std::shared_ptr<TextMaterial>& Material() const { return material_; }
    void SetMaterial(std::shared_ptr<TextMaterial> material) { material_ = std::move(material); }
    glm::vec4 DrawnColor() const {
        glm::vec4 color = Color() * (material_ ? material_->faceColor : glm::vec4(1.0f));
        color.a = DrawnAlpha() * (material_ ? material_->faceColor.a : 1.0f);
        return color;
    }

private:
    std::string text_;
    float fontSize_ = 36.0f;
    TextAlignment alignment_ = TextAlignment::Center;
    bool fitToBox_ = false;
    bool bold_ = false;
    std::shared_ptr<TextMaterial> material_;
};

}  // namespace Platform
