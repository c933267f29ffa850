#pragma once

#include <SDL.h>
#include <cstdint>

namespace Frontend::Sdl {

// Fills triangles into ARGB8888 pixels in memory, row span by row span: a pixel is covered when its
// centre lies inside (the left and top edges in, the right and bottom ones out, so triangles that
// share an edge cover each pixel of it once). A triangle of one colour is filled with it; one whose
// corners differ is shaded between them. Each pixel goes over what the pixels already hold as a
// translucent colour goes over another, except that a colour landing on itself leaves it as it was:
// lines of one colour that cross show it once, as one translucent shape would.
class LayerRasterizer {
public:
    // `pixels` is the rectangle at (`left`, `top`) of a picture, `width` x `height`, `pitch` bytes a
    // row; vertices are in the picture's pixels.
    LayerRasterizer(uint32_t* pixels, int pitch, int left, int top, int width, int height)
        : pixels_(pixels), pitch_(pitch), left_(left), top_(top), width_(width), height_(height) {}

    // With a mask (one byte a pixel, `width` a row, all clear), a run of triangles of one colour is
    // marked there first and laid onto the pixels once the run ends: many lines of one colour then
    // touch a quarter of the memory while they are filled. `Finish` ends the last run.
    void UseMask(uint8_t* mask) { mask_ = mask; }
    // The pixels are an opaque frame rather than a clear layer: each colour is blended onto what is
    // there and the pixels stay opaque; a run of one opaque colour is written straight in.
    void OntoOpaque() { ontoOpaque_ = true; }
    void Fill(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);
    void Finish();

    // `over` on top of `under`, both unpremultiplied ARGB.
    static uint32_t Over(uint32_t over, uint32_t under);
    // `over` (unpremultiplied ARGB) blended onto the opaque `under`; the result is opaque, and exactly
    // `under` or `over` where `over` is clear or opaque.
    static uint32_t OntoOpaque(uint32_t over, uint32_t under) {
        // Red and blue side by side in one word, green in another; x / 255 as (x + 128) * 257 >> 16.
        const uint32_t alpha = over >> 24, rest = 255 - alpha;
        const uint32_t redBlue = (over & 0xFF00FFu) * alpha + (under & 0xFF00FFu) * rest + 0x800080u;
        const uint32_t green = ((over >> 8) & 0xFFu) * alpha + ((under >> 8) & 0xFFu) * rest + 0x80u;
        const uint32_t redBlueBytes = ((redBlue + ((redBlue >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
        const uint32_t greenByte = (green + (green >> 8)) >> 8;
        return 0xFF000000u | redBlueBytes | (greenByte << 8);
    }

private:
    // What a pixel becomes with `over` put on it: on the opaque frame, blended;
    static uint32_t PutOntoOpaque(uint32_t over, uint32_t under) {
        if (over >= 0xFF000000u) return over;
        return over >= 0x01000000u ? OntoOpaque(over, under) : under;
    }
    // on a clear layer, over what is there, except on the same colour again. One test for the usual
    // cases, so that the branch is foreseen: an empty pixel, the same colour again, an opaque one.
    static uint32_t PutOnLayer(uint32_t over, uint32_t under) {
        if ((under < 0x01000000u) | (under == over) | (over >= 0xFF000000u)) return over;
        return Over(over, under);
    }
    uint32_t* Row(int y) const {
        return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(pixels_) +
                                           static_cast<ptrdiff_t>(y - top_) * pitch_);
    }

    uint32_t* pixels_;
    int pitch_;
    int left_, top_, width_, height_;
    uint8_t* mask_ = nullptr;
    bool ontoOpaque_ = false;
    bool masked_ = false;  // a run is marked in the mask
    uint32_t maskColour_ = 0;
    int maskTop_ = 0, maskBottom_ = 0, maskLeft_ = 0, maskRight_ = 0;  // the run's bounds, in the picture
};

}  // namespace Frontend::Sdl
