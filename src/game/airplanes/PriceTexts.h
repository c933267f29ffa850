#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/TextLook.h"

namespace Game::AirPlanes {

// Every price text of one play scene: the amount a landing paid, rising from its destination and
// fading as it goes. A text is data only (its amount, where and when it began, its colour and size);
// its rise and fade follow from the game time, and PriceTextRuns draws them all. Every text lasts
// as long, so they end in the order they began: they live in a ring, new ones at its back, ended
// ones leaving its front, and the ring's order is the order of drawing, the newest on top. Once the
// ring has grown to the most texts shown at once, a landing allocates nothing.
class PriceTexts {
public:
    static constexpr float kScale = 1.25f;  // of the resource's size
    static constexpr float kFadeDuration = 1.2f;
    static constexpr float kRise = 5.0f;  // world units, eased out
    static constexpr float kRiseDuration = 1.3f;

    struct Text {
        glm::vec3 place{0.0f};  // where it began, in the world
        double start = 0.0;     // game time at which it began
        Platform::Color face;   // opaque, in the map's mode when it began
        float scale = kScale;   // along y, in the world
        int32_t amount = 0;

        // Its money text, written when first asked for: a game nobody watches never writes one.
        std::string_view Words() const;

    private:
        mutable std::array<char, 15> words_{};
        mutable uint8_t length_ = 0;  // 0: not written yet
    };

    // The look of every text, taken from the price text resource; `face` is its colour.
    struct Look {
        Platform::TextLook text;
        Platform::Color face;
    };

    bool HasLook() const { return hasLook_; }
    const Look& GetLook() const { return look_; }
    void SetLook(const Look& look) {
        look_ = look;
        hasLook_ = true;
    }

    // A text of `amount` rising from world `place` from `now` on.
    void Add(int32_t amount, const glm::vec3& place, float scale, const Platform::Color& face, double now);

    // How far above its place a text has risen `elapsed` seconds after it began, and how opaque it is.
    static float Rise(double elapsed);
    static float Alpha(double elapsed);
    // A text shows till its rise is over.
    static bool Shows(double elapsed) { return elapsed >= 0.0 && !Over(elapsed, kRiseDuration); }
    // Whether a fade or rise of `duration` is over `elapsed` seconds in: as the engine's animations,
    // within a millionth of it, so that the frame the game time reaches its end by summing frame
    // times, a hair short of it, counts as the end.
    static bool Over(double elapsed, float duration) { return elapsed >= duration - 1e-6 * std::max(1.0f, duration); }

    // --- for drawing and tests: the texts kept, oldest first; some may have ended since the last Add
    size_t Size() const { return count_; }
    const Text& At(size_t index) const { return ring_[(first_ + index) % ring_.size()]; }
    // Texts showing at `now`.
    size_t Count(double now) const;

private:
    // Lets the texts that have ended by `now` go from the front.
    void Drop(double now);
    void Grow();

    std::vector<Text> ring_;
    size_t first_ = 0;
    size_t count_ = 0;
    Look look_;
    bool hasLook_ = false;
};

}  // namespace Game::AirPlanes
