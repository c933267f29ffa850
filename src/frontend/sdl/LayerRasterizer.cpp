#include "frontend/sdl/LayerRasterizer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace Frontend::Sdl {

namespace {

uint32_t Pack(int a, int r, int g, int b) {
    return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) |
           static_cast<uint32_t>(b);
}

uint32_t Pack(const SDL_Color& c) { return Pack(c.a, c.r, c.g, c.b); }

// The first whole pixel at or right of a pixel centre at `x`: ceil(x - 0.5), without the library's
// call, for coordinates well inside an int's range (they are clamped to the picture first).
int FirstPixelFrom(float x) {
    x = std::clamp(x - 0.5f, -1e9f, 1e9f);
    const int whole = static_cast<int>(x);
    return whole + (x > static_cast<float>(whole));
}

int64_t Fixed(float value) { return static_cast<int64_t>(value * 65536.0f + (value >= 0.0f ? 0.5f : -0.5f)); }

}  // namespace

void LayerRasterizer::Put(uint32_t& under, uint32_t over) const {
    if (ontoOpaque_) {
        if (over >= 0xFF000000u)
            under = over;
        else if (over >= 0x01000000u)
            under = OntoOpaque(over, under);
        return;
    }
    // One test for the usual cases, so that the branch is foreseen: an empty pixel, the same colour
    // again, an opaque one.
    const uint32_t was = under;
    if ((was < 0x01000000u) | (was == over) | (over >= 0xFF000000u))
        under = over;
    else
        under = LayerRasterizer::Over(over, was);
}

uint32_t LayerRasterizer::Over(uint32_t over, uint32_t under) {
    const uint32_t overWeight = (over >> 24) * 255;
    const uint32_t underWeight = (under >> 24) * (255 - (over >> 24));
    const uint32_t total = overWeight + underWeight;
    if (total == 0) return 0;
    const auto mix = [&](int shift) {
        const uint32_t o = (over >> shift) & 0xFF, u = (under >> shift) & 0xFF;
        return static_cast<int>((o * overWeight + u * underWeight + total / 2) / total);
    };
    return Pack(static_cast<int>((total + 127) / 255), mix(16), mix(8), mix(0));
}

void LayerRasterizer::Fill(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    const SDL_FPoint p[3]{a.position, b.position, c.position};
    const float area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
    if (!(std::abs(area) > 1e-6f)) return;
    const float lowY = std::min({p[0].y, p[1].y, p[2].y});
    const float highY = std::max({p[0].y, p[1].y, p[2].y});
    const int firstRow = std::max(top_, FirstPixelFrom(lowY));
    const int endRow = std::min(top_ + height_, FirstPixelFrom(highY));

    const uint32_t flat = Pack(a.color);
    const bool shaded = flat != Pack(b.color) || flat != Pack(c.color);
    const bool flatColour = ((flat ^ Pack(b.color)) & 0xFFFFFFu) == 0 && ((flat ^ Pack(c.color)) & 0xFFFFFFu) == 0;
    if (!shaded && flat < 0x01000000u) return;
    // An opaque colour onto the frame needs no mask: it covers whatever is there, itself included.
    const bool marking = mask_ && !shaded && !(ontoOpaque_ && flat >= 0xFF000000u);
    if (masked_ && (!marking || flat != maskColour_)) Finish();
    if (marking && !masked_) {
        masked_ = true;
        maskColour_ = flat;
        maskTop_ = maskLeft_ = INT_MAX;
        maskBottom_ = maskRight_ = INT_MIN;
    }
    // Each channel as a plane over the triangle: value = at corner a + dx * x-step + dy * y-step.
    float start[4]{}, stepX[4]{}, stepY[4]{};
    if (shaded) {
        const SDL_Color colours[3]{a.color, b.color, c.color};
        const auto channel = [](const SDL_Color& colour, int k) {
            return static_cast<float>(k == 0 ? colour.a : k == 1 ? colour.r : k == 2 ? colour.g : colour.b);
        };
        for (int k = 0; k < 4; ++k) {
            const float v0 = channel(colours[0], k), d1 = channel(colours[1], k) - v0, d2 = channel(colours[2], k) - v0;
            start[k] = v0;
            stepX[k] = (d1 * (p[2].y - p[0].y) - d2 * (p[1].y - p[0].y)) / area;
            stepY[k] = ((p[1].x - p[0].x) * d2 - (p[2].x - p[0].x) * d1) / area;
        }
    }

    // Corners from the top down; the long edge runs from the first to the last, the two short ones
    // meet at the middle one.
    SDL_FPoint top = p[0], middle = p[1], bottom = p[2];
    if (middle.y < top.y) std::swap(middle, top);
    if (bottom.y < top.y) std::swap(bottom, top);
    if (bottom.y < middle.y) std::swap(bottom, middle);
    const float longSlope = (bottom.x - top.x) / (bottom.y - top.y);
    const float upperSlope = middle.y > top.y ? (middle.x - top.x) / (middle.y - top.y) : 0.0f;
    const float lowerSlope = bottom.y > middle.y ? (bottom.x - middle.x) / (bottom.y - middle.y) : 0.0f;
    for (int y = firstRow; y < endRow; ++y) {
        const float centreY = static_cast<float>(y) + 0.5f;
        const float longX = top.x + (centreY - top.y) * longSlope;
        // An edge holds its upper end, not its lower one.
        const float shortX =
            centreY < middle.y ? top.x + (centreY - top.y) * upperSlope : middle.x + (centreY - middle.y) * lowerSlope;
        const float leftX = std::min(longX, shortX), rightX = std::max(longX, shortX);
        const int firstColumn = std::max(left_, FirstPixelFrom(leftX));
        const int endColumn = std::min(left_ + width_, FirstPixelFrom(rightX));
        if (firstColumn >= endColumn) continue;
        const int count = endColumn - firstColumn;
        if (marking) {
            std::memset(mask_ + static_cast<ptrdiff_t>(y - top_) * width_ + (firstColumn - left_), 1, count);
            maskTop_ = std::min(maskTop_, y);
            maskBottom_ = std::max(maskBottom_, y + 1);
            maskLeft_ = std::min(maskLeft_, firstColumn);
            maskRight_ = std::max(maskRight_, endColumn);
            continue;
        }
        uint32_t* row = Row(y) + (firstColumn - left_);
        if (!shaded && flat >= 0xFF000000u) {
            std::fill_n(row, count, flat);
            continue;
        }
        if (!shaded) {
            for (int x = 0; x < count; ++x) Put(row[x], flat);
            continue;
        }
        // In fixed point, 16 bits of fraction, wide enough for the steepest sliver.
        const float dx = static_cast<float>(firstColumn) + 0.5f - p[0].x, dy = centreY - p[0].y;
        int64_t value[4], step[4];
        for (int k = 0; k < 4; ++k) {
            value[k] = Fixed(start[k] + stepX[k] * dx + stepY[k] * dy) + 32768;
            step[k] = Fixed(stepX[k]);
        }
        const auto byte = [](int64_t fixed) { return static_cast<int>(std::clamp<int64_t>(fixed >> 16, 0, 255)); };
        if (flatColour) {
            // Only the alpha changes, as along a fading trail.
            const uint32_t colour = flat & 0xFFFFFFu;
            for (int x = 0; x < count; ++x) {
                Put(row[x], (static_cast<uint32_t>(byte(value[0])) << 24) | colour);
                value[0] += step[0];
            }
            continue;
        }
        for (int x = 0; x < count; ++x) {
            Put(row[x], Pack(byte(value[0]), byte(value[1]), byte(value[2]), byte(value[3])));
            for (int k = 0; k < 4; ++k) value[k] += step[k];
        }
    }
}

void LayerRasterizer::Finish() {
    if (!masked_) return;
    masked_ = false;
    for (int y = maskTop_; y < maskBottom_; ++y) {
        uint8_t* marks = mask_ + static_cast<ptrdiff_t>(y - top_) * width_;
        uint32_t* row = Row(y);
        for (int x = maskLeft_ - left_; x < maskRight_ - left_; ++x) {
            if (!marks[x]) continue;
            marks[x] = 0;
            Put(row[x], maskColour_);
        }
    }
}

}  // namespace Frontend::Sdl
