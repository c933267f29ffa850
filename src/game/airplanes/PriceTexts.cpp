#include "game/airplanes/PriceTexts.h"

#include "game/user/MoneyText.h"
#include "platform/tween/Ease.h"

namespace Game::AirPlanes {

// Dropping ended texts first frees their places, so the ring grows only when every place holds a
// text still rising. The growth must come before the modulo, since the ring starts with size zero.
void PriceTexts::Add(int32_t amount, const glm::vec3& place, float scale, const Platform::Color& face, double now) {
    Drop(now);
    if (count_ == ring_.size()) Grow();
    Text& text = ring_[(first_ + count_) % ring_.size()];
    ++count_;
    // The place may have held an earlier text; the reset clears its cached words, which would
    // otherwise be shown for the new amount.
    text = Text{};
    text.place = place;
    text.start = now;
    text.face = face;
    text.scale = scale;
    text.amount = amount;
}

std::string_view PriceTexts::Text::Words() const {
    if (length_ == 0) {
        const std::string words = Game::MoneyText::Of(amount);
        // Words longer than the 15-character buffer are cut to fit.
        length_ = static_cast<uint8_t>(std::min(words.size(), words_.size()));
        std::copy_n(words.data(), length_, words_.data());
    }
    return {words_.data(), length_};
}

// Halfway, at 0.65 s, OutQuad gives 0.75 and the text stands 3.75 units up.
float PriceTexts::Rise(double elapsed) {
    if (Over(elapsed, kRiseDuration)) return kRise;
    const float fraction = static_cast<float>(std::clamp(elapsed / kRiseDuration, 0.0, 1.0));
    return kRise * Platform::EaseValue(Platform::Ease::OutQuad, fraction);
}

// The fade ends at 1.2 s, before the rise does at 1.3 s, so a text spends its last 0.1 s fully
// transparent.
float PriceTexts::Alpha(double elapsed) {
    if (Over(elapsed, kFadeDuration)) return 0.0f;
    const float fraction = static_cast<float>(std::clamp(elapsed / kFadeDuration, 0.0, 1.0));
    return 1.0f - Platform::EaseValue(Platform::Ease::Linear, fraction);
}

size_t PriceTexts::Count(double now) const {
    size_t showing = 0;
    for (size_t i = 0; i < count_; ++i) showing += Shows(now - At(i).start);
    return showing;
}

// Looking at the front alone is enough while texts are added in order of time, as all last equally
// long.
void PriceTexts::Drop(double now) {
    while (count_ > 0 && Over(now - ring_[first_].start, kRiseDuration)) {
        first_ = (first_ + 1) % ring_.size();
        --count_;
    }
    if (count_ == 0) first_ = 0;
}

void PriceTexts::Grow() {
    // Laid out again from the front, in order.
    std::vector<Text> grown(std::max<size_t>(64, ring_.size() * 2));
    for (size_t i = 0; i < count_; ++i) grown[i] = At(i);
    // At reads through the old ring and first_, so both change only after the copy.
    ring_.swap(grown);
    first_ = 0;
}

}  // namespace Game::AirPlanes
