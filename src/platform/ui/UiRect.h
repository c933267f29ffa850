#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"

namespace Platform {

// Places a UI element inside its parent's rectangle, in canvas units. The anchors are fractions of
// the parent's rectangle (0,0 bottom left, 1,1 top right); where they meet, `SizeDelta` is the
// element's size, and where they stretch it is added to the span between them. `AnchoredPosition`
// is the pivot's offset from the anchors' point under the pivot. Under a canvas, this decides the
// element's place; its node's local scale still applies about the pivot, its local position and
// rotation are not read. A node under a canvas without a UiRect covers its parent's rectangle.
class UiRect : public Component {
public:
    const glm::vec2& AnchorMin() const { return anchorMin_; }
    const glm::vec2& AnchorMax() const { return anchorMax_; }
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    const glm::vec2& Pivot() const { return pivot_; }
    void SetPivot(glm::vec2 pivot) { pivot_ = pivot; }
    const glm::vec2& AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(glm::vec2 position) { anchoredPosition_ = position; }
    const glm::vec2& SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(glm::vec2 size) { sizeDelta_ = size; }

    // Shorthands for the usual cases: one anchor point with a fixed size, or stretching over the
    // whole parent with margins (left/bottom, right/top) inwards.
    void Place(glm::vec2 anchor, glm::vec2 anchoredPosition, glm::vec2 size) {
        anchorMin_ = anchorMax_ = anchor;
        anchoredPosition_ = anchoredPosition;
        sizeDelta_ = size;
    }
    void Stretch(glm::vec2 minMargin = glm::vec2(0.0f), glm::vec2 maxMargin = glm::vec2(0.0f)) {
        anchorMin_ = glm::vec2(0.0f);
        anchorMax_ = glm::vec2(1.0f);
        sizeDelta_ = -(minMargin + maxMargin);
        anchoredPosition_ = (minMargin - maxMargin) * 0.5f;
        pivot_ = glm::vec2(0.5f);
    }

private:
    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace Platform
