#pragma once

#include "platform/render/DrawContext.h"

namespace Platform {

struct UiDrawItem;

// Draws the UI's graphics: images as tinted, partly filled rectangles, texts in their rectangles.
class UiDrawer {
public:
    static void Draw(const UiDrawItem& item, DrawContext& context);
};

}  // namespace Platform
