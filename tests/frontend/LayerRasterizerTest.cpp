#ifdef FLYWAYS_HAS_SDL

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "frontend/sdl/LayerRasterizer.h"

namespace {

using Frontend::Sdl::LayerRasterizer;

constexpr int kSide = 16;

SDL_Vertex At(float x, float y, SDL_Color color) { return SDL_Vertex{{x, y}, color, {0.0f, 0.0f}}; }

uint32_t Argb(SDL_Color c) {
    return (uint32_t{c.a} << 24) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | uint32_t{c.b};
}

struct Picture {
    std::vector<uint32_t> pixels = std::vector<uint32_t>(kSide * kSide, 0);
    // The picture's rows 2.. and columns 3.., as a caller that locked part of it would hand them over.
    LayerRasterizer Part() {
        return LayerRasterizer(pixels.data() + 2 * kSide + 3, kSide * 4, 3, 2, kSide - 3, kSide - 2);
    }
    // Two triangles sharing the diagonal of the square from (x, y), `side` pixels wide.
    void Square(float x, float y, float side, SDL_Color color) {
        LayerRasterizer raster = Part();
        raster.Fill(At(x, y, color), At(x + side, y, color), At(x + side, y + side, color));
        raster.Fill(At(x, y, color), At(x + side, y + side, color), At(x, y + side, color));
    }
    int Count(uint32_t value) const {
        int count = 0;
        for (uint32_t pixel : pixels) count += pixel == value;
        return count;
    }
};

TEST(LayerRasterizerTest, TrianglesSharingAnEdgeCoverEachPixelOnceAndStayInTheirPart) {
    const SDL_Color blue{40, 80, 200, 140};
    Picture picture;
    picture.Square(4.0f, 4.0f, 6.0f, blue);
    // The 36 pixels whose centres lie inside, once each: a translucent colour over itself stays as it is.
    EXPECT_EQ(picture.Count(Argb(blue)), 36);
    EXPECT_EQ(picture.pixels[4 * kSide + 4], Argb(blue));
    EXPECT_EQ(picture.pixels[10 * kSide + 10], 0u);

    // What reaches past the part's top left corner is cut off there.
    Picture clipped;
    clipped.Square(0.0f, 0.0f, 6.0f, blue);
    EXPECT_EQ(clipped.Count(Argb(blue)), 3 * 4);
    EXPECT_EQ(clipped.pixels[1 * kSide + 1], 0u);
}

TEST(LayerRasterizerTest, AnotherColourGoesOverWhatIsThereAsBlendingWould) {
    Picture picture;
    picture.Square(2.0f, 4.0f, 8.0f, SDL_Color{0, 0, 255, 128});
    picture.Square(6.0f, 4.0f, 8.0f, SDL_Color{255, 0, 0, 128});
    // Red at half over blue at half: three quarters covered, two parts red to one part blue.
    const uint32_t both = picture.pixels[6 * kSide + 8];
    EXPECT_NEAR(static_cast<int>(both >> 24), 191, 1);
    EXPECT_NEAR(static_cast<int>((both >> 16) & 0xFF), 170, 2);
    EXPECT_NEAR(static_cast<int>(both & 0xFF), 85, 2);
    EXPECT_EQ(picture.pixels[6 * kSide + 4], Argb(SDL_Color{0, 0, 255, 128}));
    // An opaque colour covers whatever is there.
    EXPECT_EQ(LayerRasterizer::Over(0xFF102030u, both), 0xFF102030u);
}

TEST(LayerRasterizerTest, OntoAnOpaqueFrameColoursBlendAndTheFrameStaysOpaque) {
    const uint32_t grey = 0xFF808080u;
    Picture frame;
    std::fill(frame.pixels.begin(), frame.pixels.end(), grey);
    std::vector<uint8_t> mask(static_cast<size_t>(kSide - 3) * (kSide - 2), 0);
    LayerRasterizer raster = frame.Part();
    raster.OntoOpaque();
    raster.UseMask(mask.data());
    // Two overlapping squares of one translucent colour show it once; an opaque one covers.
    raster.Fill(At(4.0f, 4.0f, {255, 0, 0, 128}), At(10.0f, 4.0f, {255, 0, 0, 128}),
                At(10.0f, 10.0f, {255, 0, 0, 128}));
    raster.Fill(At(4.0f, 4.0f, {255, 0, 0, 128}), At(10.0f, 10.0f, {255, 0, 0, 128}),
                At(4.0f, 10.0f, {255, 0, 0, 128}));
    raster.Fill(At(6.0f, 6.0f, {255, 0, 0, 128}), At(12.0f, 6.0f, {255, 0, 0, 128}),
                At(12.0f, 12.0f, {255, 0, 0, 128}));
    raster.Fill(At(12.0f, 2.0f, {0, 0, 255, 255}), At(15.0f, 2.0f, {0, 0, 255, 255}),
                At(15.0f, 5.0f, {0, 0, 255, 255}));
    raster.Finish();
    const uint32_t half = frame.pixels[7 * kSide + 8];
    EXPECT_EQ(half >> 24, 0xFFu);
    EXPECT_NEAR(static_cast<int>((half >> 16) & 0xFF), 192, 1);
    EXPECT_NEAR(static_cast<int>((half >> 8) & 0xFF), 64, 1);
    EXPECT_EQ(frame.pixels[5 * kSide + 5], half);
    EXPECT_EQ(frame.pixels[2 * kSide + 14], 0xFF0000FFu);
    EXPECT_EQ(frame.pixels[12 * kSide + 5], grey);
    EXPECT_EQ(std::count(mask.begin(), mask.end(), 0), static_cast<std::ptrdiff_t>(mask.size()));
    // The blend, exactly: each channel the weighted mean, rounded.
    EXPECT_EQ(LayerRasterizer::OntoOpaque(0x80FF0000u, 0xFF000000u), 0xFF800000u);
    EXPECT_EQ(LayerRasterizer::OntoOpaque(0x00FFFFFFu, 0xFF123456u), 0xFF123456u);
    EXPECT_EQ(LayerRasterizer::OntoOpaque(0xFFFFFFFFu, 0xFF123456u), 0xFFFFFFFFu);
}

TEST(LayerRasterizerTest, CornersOfDifferentColoursAreShadedBetween) {
    Picture picture;
    LayerRasterizer raster = picture.Part();
    // Alpha fades from left to right across a wide triangle, as a trail fades to its tail.
    raster.Fill(At(3.0f, 2.0f, {255, 255, 255, 255}), At(15.0f, 8.0f, {255, 255, 255, 0}),
                At(3.0f, 14.0f, {255, 255, 255, 255}));
    const auto alphaAt = [&](int x, int y) { return static_cast<int>(picture.pixels[y * kSide + x] >> 24); };
    EXPECT_GT(alphaAt(3, 8), 240);
    EXPECT_NEAR(alphaAt(9, 8), 117, 3);
    EXPECT_LT(alphaAt(13, 8), 40);
    EXPECT_GT(alphaAt(3, 8), alphaAt(6, 8));
}

TEST(LayerRasterizerTest, AFadeFilledOntoAnOpaqueFrameLandsAsOnALayerBlendedOntoIt) {
    // Trails' fades: wide ones, whose rows go four pixels at a time, and a sliver so steep that its
    // alphas leave 32 bits.
    struct Case {
        SDL_Vertex a, b, c;
    };
    const SDL_Color head{250, 200, 40, 230}, tail{250, 200, 40, 0};
    const Case cases[]{
        {At(3.0f, 2.0f, head), At(16.0f, 8.5f, tail), At(3.0f, 15.0f, head)},
        {At(16.0f, 3.0f, head), At(3.2f, 9.0f, tail), At(14.0f, 16.0f, {250, 200, 40, 90})},
        {At(3.0f, 2.0f, head), At(3.0001f, 16.0f, tail), At(16.0f, 16.0f, head)},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        Picture layer;
        layer.Part().Fill(c.a, c.b, c.c);
        Picture expected, frame;
        for (size_t p = 0; p < frame.pixels.size(); ++p) {
            frame.pixels[p] = 0xFF000000u | static_cast<uint32_t>(p * 2654435761u >> 8);
            expected.pixels[p] = LayerRasterizer::OntoOpaque(layer.pixels[p], frame.pixels[p]);
        }
        LayerRasterizer raster = frame.Part();
        raster.OntoOpaque();
        raster.Fill(c.a, c.b, c.c);
        for (size_t p = 0; p < frame.pixels.size(); ++p)
            ASSERT_EQ(frame.pixels[p], expected.pixels[p])
                << "case " << i << ", pixel " << p % kSide << ", " << p / kSide;
    }
}

TEST(LayerRasterizerTest, AMarkedRunLandsOnAnOpaqueFrameAsEachPixelOfItWouldOnItsOwn) {
    // Two overlapping squares, wide enough for whole rows of eight marks, onto a frame of many colours.
    const SDL_Color blue{30, 60, 220, 150};
    Picture covered, frame, expected;
    covered.Square(3.0f, 2.0f, 10.0f, blue);
    covered.Square(5.0f, 5.0f, 10.0f, blue);
    for (size_t p = 0; p < frame.pixels.size(); ++p) {
        frame.pixels[p] = 0xFF000000u | static_cast<uint32_t>(p * 2654435761u >> 8);
        expected.pixels[p] =
            covered.pixels[p] ? LayerRasterizer::OntoOpaque(Argb(blue), frame.pixels[p]) : frame.pixels[p];
    }
    std::vector<uint8_t> mask(static_cast<size_t>(kSide - 3) * (kSide - 2), 0);
    LayerRasterizer raster = frame.Part();
    raster.OntoOpaque();
    raster.UseMask(mask.data());
    raster.Fill(At(3.0f, 2.0f, blue), At(13.0f, 2.0f, blue), At(13.0f, 12.0f, blue));
    raster.Fill(At(3.0f, 2.0f, blue), At(13.0f, 12.0f, blue), At(3.0f, 12.0f, blue));
    raster.Fill(At(5.0f, 5.0f, blue), At(15.0f, 5.0f, blue), At(15.0f, 15.0f, blue));
    raster.Fill(At(5.0f, 5.0f, blue), At(15.0f, 15.0f, blue), At(5.0f, 15.0f, blue));
    raster.Finish();
    EXPECT_EQ(frame.pixels, expected.pixels);
    EXPECT_EQ(std::count(mask.begin(), mask.end(), 0), static_cast<std::ptrdiff_t>(mask.size()));
}

TEST(LayerRasterizerTest, RunsOfOneColourMarkedInAMaskLandAsIfFilledDirectly) {
    const SDL_Color blue{0, 0, 255, 128}, red{255, 0, 0, 128}, white{255, 255, 255, 255};
    const auto paint = [&](Picture& picture, uint8_t* mask) {
        LayerRasterizer raster = picture.Part();
        if (mask) raster.UseMask(mask);
        // Two runs of one colour and a shaded triangle between them, each over the one before.
        raster.Fill(At(3.0f, 3.0f, blue), At(12.0f, 3.0f, blue), At(3.0f, 12.0f, blue));
        raster.Fill(At(5.0f, 5.0f, blue), At(14.0f, 5.0f, blue), At(5.0f, 14.0f, blue));
        raster.Fill(At(4.0f, 8.0f, white), At(14.0f, 8.0f, red), At(4.0f, 14.0f, blue));
        raster.Fill(At(8.0f, 2.0f, red), At(15.0f, 2.0f, red), At(15.0f, 12.0f, red));
        raster.Finish();
    };
    Picture direct, masked;
    std::vector<uint8_t> mask(static_cast<size_t>(kSide - 3) * (kSide - 2), 0);
    paint(direct, nullptr);
    paint(masked, mask.data());
    EXPECT_EQ(masked.pixels, direct.pixels);
    EXPECT_GT(masked.Count(Argb(blue)), 20);
    // The mask is left clear for the next batch.
    EXPECT_EQ(std::count(mask.begin(), mask.end(), 0), static_cast<std::ptrdiff_t>(mask.size()));
}

}  // namespace

#endif
