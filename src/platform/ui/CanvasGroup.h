#pragma once

#include "platform/core/Component.h"

namespace Platform {

class Node;

// Fades and gates a part of the UI tree. Groups nest: the effective alpha is the product of the
// alphas above an element, interactable and blocksRaycasts hold only when every group above says
// so. A disabled group component counts as absent.
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha); }
    // Buttons and inputs below answer taps.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Elements below can be hit at all; when false, touches pass through to whatever lies beneath.
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    static float EffectiveAlpha(const Node& node);
    static bool EffectiveInteractable(const Node& node);
    static bool EffectiveBlocksRaycasts(const Node& node);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace Platform
