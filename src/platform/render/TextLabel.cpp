/*
 * Has the label's look work out the run, and adds the text only when that says something would
 * show.
 */
#include "platform/render/TextLabel.h"

#include "platform/core/Node.h"

namespace Platform {

void TextLabel::Draw(DrawContext& context) const {
    if (text.empty() || color.a <= 0.0f) return;
    TextRun run;
    if (Look().Place(context.GetView(), GetNode().Position(), GetNode().LossyScale().y, color, text.size(), run))
        context.AddText(run, text);
}

}  // namespace Platform
