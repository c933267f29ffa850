/*
 * Compares SdlFramePixels, pixel for pixel, with a plain reference that blends one pixel at a time
 * through LayerRasterizer::OntoOpaque. MixedPicture supplies a source with runs of clear,
 * see-through and opaque pixels, and Frame supplies identical starting frames for the reference
 * and for the code under test. Each placement is drawn twice, from the packed picture and from the
 * raw pixels, in the order Begin, Take, Blend, End, and the frame is read only after End.
 */
#ifdef FLYWAYS_HAS_SDL

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/sdl/LayerRasterizer.h"
#include "frontend/sdl/SdlFramePixels.h"
#include "frontend/sdl/SdlPackedPicture.h"

namespace {

using Frontend::Sdl::LayerRasterizer;
using Frontend::Sdl::SdlFramePixels;
using Frontend::Sdl::SdlPackedPicture;

constexpr int kFrameWidth = 40, kFrameHeight = 12;

// A frame in memory that a software renderer draws into, every pixel a colour of its own.
class Frame {
public:
    Frame() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kFrameWidth, kFrameHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        // The product wraps at 32 bits and the shift keeps its upper 24, so pixel 1 becomes
        // 0xFF9E3779. Each new frame gets the same pattern, which is what makes two of them
        // comparable.
        for (int i = 0; surface_ && i < kFrameWidth * kFrameHeight; ++i)
            Pixels()[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
    }
    ~Frame() {
        // The renderer goes before the surface because it draws into it.
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    bool Ready() const { return renderer_ != nullptr; }
    // Callers index this as y * kFrameWidth + x, which relies on rows without padding, 40 * 4 =
    // 160 bytes each; the surface must exist.
    uint32_t* Pixels() { return static_cast<uint32_t*>(surface_->pixels); }
    SDL_Renderer* Renderer() { return renderer_; }
    SDL_Surface* Surface() { return surface_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// Rows that hold every kind of stretch: clear gaps short and long, at the ends and inside, opaque
// stretches short and long, and see-through pixels between them.
std::vector<uint32_t> MixedPicture(int width, int height) {
    const char* rows[] = {
        "..oooooooooooooooooo..pp........",  // a long opaque run with clear ends
        "op.p.oo.pp.................ooooo",  // short gaps blended over, a long one skipped
        "................................",  // nothing at all
        "oooooooooooooooooooooooooooooooo",  // opaque from end to end
        "pppp......pppp.ooo.....o.o.o.ooo",  // short opaque stretches blended
        "...........p........o...........",
    };
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const char kind = rows[y % 6][x % 32];
            const uint32_t colour = static_cast<uint32_t>((x * 37 + y * 101) * 2654435761u >> 8) & 0xFFFFFFu;
            // A see-through pixel's alpha grows with its column, from 40 at column 0 to 201 at
            // column 23, the last column that has one. A 'p' in column 31 would give 257, which
            // does not fit in eight bits.
            pixels[static_cast<size_t>(y) * width + x] = kind == 'o' ? 0xFF000000u | colour
                                                         : kind == 'p'
                                                             ? (static_cast<uint32_t>(40 + x * 7) << 24) | colour
                                                             : 0;
        }
    return pixels;
}

TEST(SdlFramePixelsTest, APictureBlendsAsEachOfItsPixelsWouldOnItsOwnPackedOrWhole) {
    Frame frame;
    ASSERT_TRUE(frame.Ready()) << SDL_GetError();
    const int width = 32, height = 6;
    const std::vector<uint32_t> source = MixedPicture(width, height);
    SdlPackedPicture picture;
    picture.Pack(source.data(), width, {0, 0, width, height});
    EXPECT_EQ(picture.Width(), width);
    EXPECT_EQ(picture.Height(), height);

    struct Case {
        int x, y;
        uint8_t alpha;
    };
    // Inside, and cut by each edge of the frame, whole and faded.
    for (const Case& c : {Case{3, 2, 255}, Case{3, 2, 100}, Case{-5, -3, 255}, Case{20, 9, 255}, Case{20, 9, 77},
                          Case{-40, 0, 255}, Case{0, 12, 255}}) {
        const std::string where =
            "at " + std::to_string(c.x) + ", " + std::to_string(c.y) + " alpha " + std::to_string(c.alpha);
        Frame expected;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const int fx = c.x + x, fy = c.y + y;
                // Pixels past an edge are skipped, so for the pictures at (-40, 0) and (0, 12),
                // which lie wholly outside, the expected frame keeps its starting pattern.
                if (fx < 0 || fy < 0 || fx >= kFrameWidth || fy >= kFrameHeight) continue;
                uint32_t over = source[static_cast<size_t>(y) * width + x];
                // The fade scales the pixel's own alpha and rounds to nearest: 110 at a fade of
                // 100 is 43.1, so 43. The colour stays unscaled because it is not premultiplied.
                const auto weight = static_cast<uint32_t>(std::lround((over >> 24) * c.alpha / 255.0));
                over = (weight << 24) | (over & 0xFFFFFFu);
                uint32_t& under = expected.Pixels()[fy * kFrameWidth + fx];
                under = LayerRasterizer::OntoOpaque(over, under);
            }
        // Both forms start from a fresh frame and must match the reference exactly, with no
        // tolerance for rounding.
        for (const bool packed : {true, false}) {
            Frame drawn;
            SdlFramePixels pixels;
            ASSERT_TRUE(pixels.Begin(drawn.Renderer(), drawn.Surface()));
            pixels.Take();
            if (packed)
                pixels.Blend(picture, c.x, c.y, c.alpha);
            else
                pixels.Blend(source.data(), width, width, height, c.x, c.y, c.alpha);
            pixels.End();
            for (int i = 0; i < kFrameWidth * kFrameHeight; ++i)
                ASSERT_EQ(drawn.Pixels()[i], expected.Pixels()[i])
                    << where << (packed ? " packed" : " whole") << ", frame pixel " << i % kFrameWidth << ", "
                    << i / kFrameWidth;
        }
    }
}

}  // namespace

#endif
