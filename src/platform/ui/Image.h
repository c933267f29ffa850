#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Graphic.h"

namespace Platform {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite drawn into its rectangle, tinted by its colour, partly drawn by its fill amount.
class Image : public Graphic {
public:
    Image() : Graphic(true) {}

    // The sprite's resource name; empty draws a plain rectangle of the colour.
    const std::string& Sprite() const { return sprite_; }
    // Buttons set their look every frame: the same name again copies nothing.
    void SetSprite(std::string_view sprite) {
        if (sprite_ != sprite) sprite_.assign(sprite);
    }

    // 0..1 of the image drawn, along the fill method (the rest is left out). 1 draws it whole.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) {
        // `!(a > 0)` also catches NaN.
        fillAmount_ = !(amount > 0.0f) ? 0.0f : (amount > 1.0f ? 1.0f : amount);
    }
    FillMethod Method() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }

    // Rounds the rectangle's corners by this radius in canvas units (0 keeps them square); cards
    // and plates are drawn so, not from pictures. A radial fill stays square.
    float CornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius) { cornerRadius_ = radius > 0.0f ? radius : 0.0f; }

private:
    std::string sprite_;
    float fillAmount_ = 1.0f;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float cornerRadius_ = 0.0f;
};

}  // namespace Platform
