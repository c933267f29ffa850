/*
 * Multiplies a graphic's own alpha by its groups': 0.8 under 0.5 gives 0.4.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/CanvasGroup.h"

namespace Platform {

float Graphic::DrawnAlpha() const { return color_.a * CanvasGroup::EffectiveAlpha(GetNode()); }

}  // namespace Platform
