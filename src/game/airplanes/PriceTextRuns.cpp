/*
 * Draws the kept price texts from their start times alone: height and opacity are computed afresh
 * for each draw, so no text needs stepping between frames.
 */
#include "game/airplanes/PriceTextRuns.h"

#include "game/airplanes/AirPlaneServices.h"
#include "game/airplanes/PriceTexts.h"
#include "platform/engine/Engine.h"

namespace Game::AirPlanes {

void PriceTextRuns::Draw(Platform::DrawContext& context) const {
    const PriceTexts& texts = _services->prices;
    if (texts.Size() == 0 || !texts.HasLook()) return;
    const Platform::TextLook& look = texts.GetLook().text;
    const Platform::View& view = context.GetView();
    const double now = GetEngine().time().time;
    Platform::TextRun run;
    for (size_t i = 0; i < texts.Size(); ++i) {
        const PriceTexts::Text& text = texts.At(i);
        const double elapsed = now - text.start;
        // Ended texts leave the ring only when another is added, so some may still be here; they
        // are passed over.
        if (!PriceTexts::Shows(elapsed)) continue;
        const glm::vec3 at = text.place + glm::vec3(0.0f, PriceTexts::Rise(elapsed), 0.0f);
        const std::string_view words = text.Words();
        if (look.Place(view, at, text.scale, text.face.WithAlpha(PriceTexts::Alpha(elapsed)), words.size(), run))
            context.AddText(run, words);
    }
}

}  // namespace Game::AirPlanes
