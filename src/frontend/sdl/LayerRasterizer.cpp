#include "frontend/sdl/LayerRasterizer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "frontend/sdl/PixelLanes.h"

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
    // Calls `span(y, first, end)` for each row's run of covered columns.
    const auto rows = [&](auto&& span) {
        for (int y = firstRow; y < endRow; ++y) {
            const float centreY = static_cast<float>(y) + 0.5f;
            const float longX = top.x + (centreY - top.y) * longSlope;
            // An edge holds its upper end, not its lower one.
            const float shortX = centreY < middle.y ? top.x + (centreY - top.y) * upperSlope
                                                    : middle.x + (centreY - middle.y) * lowerSlope;
            const float leftX = std::min(longX, shortX), rightX = std::max(longX, shortX);
            const int firstColumn = std::max(left_, FirstPixelFrom(leftX));
            const int endColumn = std::min(left_ + width_, FirstPixelFrom(rightX));
            if (firstColumn < endColumn) span(y, firstColumn, endColumn);
        }
    };
    // The same with every pixel of the runs handed to `put(pixel, colour)` as `colourAt` shades it
    // from the row's first pixel on; the two kinds of picture get a loop each.
    const auto pixels = [&](auto&& colourAt) {
        const auto walk = [&](auto&& put) {
            rows([&](int y, int first, int end) {
                uint32_t* row = Row(y) + (first - left_);
                colourAt(y, first, end - first, [&](int x, uint32_t colour) { put(row[x], colour); });
            });
        };
        if (ontoOpaque_)
            walk([](uint32_t& under, uint32_t over) { under = PutOntoOpaque(over, under); });
        else
            walk([](uint32_t& under, uint32_t over) { under = PutOnLayer(over, under); });
    };

    if (marking) {
        rows([&](int y, int first, int end) {
            std::memset(mask_ + static_cast<ptrdiff_t>(y - top_) * width_ + (first - left_), 1, end - first);
            maskTop_ = std::min(maskTop_, y);
            maskBottom_ = std::max(maskBottom_, y + 1);
            maskLeft_ = std::min(maskLeft_, first);
            maskRight_ = std::max(maskRight_, end);
        });
        return;
    }
    if (!shaded && flat >= 0xFF000000u) {
        rows([&](int y, int first, int end) { std::fill_n(Row(y) + (first - left_), end - first, flat); });
        return;
    }
    if (!shaded) {
        pixels([&](int, int, int count, auto&& put) {
            for (int x = 0; x < count; ++x) put(x, flat);
        });
        return;
    }
    // In fixed point, 16 bits of fraction, wide enough for the steepest sliver.
    const auto rowStart = [&](int y, int first, int k) {
        const float dx = static_cast<float>(first) + 0.5f - p[0].x, dy = static_cast<float>(y) + 0.5f - p[0].y;
        return Fixed(start[k] + stepX[k] * dx + stepY[k] * dy) + 32768;
    };
    const auto byte = [](int64_t fixed) { return static_cast<uint32_t>(std::clamp<int64_t>(fixed >> 16, 0, 255)); };
    if (flatColour) {
        // Only the alpha changes, as along a fading trail.
        const uint32_t colour = flat & 0xFFFFFFu;
        const int64_t step = Fixed(stepX[0]);
        if (ontoOpaque_) {
            rows([&](int y, int first, int end) {
                uint32_t* row = Row(y) + (first - left_);
                const int count = end - first;
                int64_t alpha = rowStart(y, first, 0);
                int x = PixelLanes::FadeOntoOpaque(row, count, alpha, step, colour);
                for (alpha += step * x; x < count; ++x, alpha += step)
                    row[x] = PutOntoOpaque((byte(alpha) << 24) | colour, row[x]);
            });
            return;
        }
        pixels([&](int y, int first, int count, auto&& put) {
            int64_t alpha = rowStart(y, first, 0);
            for (int x = 0; x < count; ++x, alpha += step) put(x, (byte(alpha) << 24) | colour);
        });
        return;
    }
    int64_t step[4];
    for (int k = 0; k < 4; ++k) step[k] = Fixed(stepX[k]);
    pixels([&](int y, int first, int count, auto&& put) {
        int64_t value[4];
        for (int k = 0; k < 4; ++k) value[k] = rowStart(y, first, k);
        for (int x = 0; x < count; ++x) {
            put(x, (byte(value[0]) << 24) | (byte(value[1]) << 16) | (byte(value[2]) << 8) | byte(value[3]));
            for (int k = 0; k < 4; ++k) value[k] += step[k];
        }
    });
}

void LayerRasterizer::Finish() {
    if (!masked_) return;
    masked_ = false;
    // `putEight(pixels)` lays the colour on eight marked pixels at once, or gives false to leave them
    // to `put` one by one.
    const auto lay = [&](auto&& put, auto&& putEight) {
        constexpr uint64_t kEightMarked = 0x0101010101010101u;
        const int first = maskLeft_ - left_, end = maskRight_ - left_;
        for (int y = maskTop_; y < maskBottom_; ++y) {
            uint8_t* marks = mask_ + static_cast<ptrdiff_t>(y - top_) * width_;
            uint32_t* row = Row(y);
            int x = first;
            while (x < end) {
                // Most of a run's bounds is unmarked: eight marks at a time pass by; inside a line
                // eight are often marked together.
                uint64_t eight = 0;
                if (x + 8 <= end) std::memcpy(&eight, marks + x, 8);
                if (x + 8 <= end && eight == 0) {
                    x += 8;
                    continue;
                }
                if (x + 8 <= end && eight == kEightMarked && putEight(row + x)) {
                    std::memset(marks + x, 0, 8);
                    x += 8;
                    continue;
                }
                const int stop = std::min(x + 8, end);
                for (; x < stop; ++x) {
                    if (!marks[x]) continue;
                    marks[x] = 0;
                    row[x] = put(row[x]);
                }
            }
        }
    };
    const uint32_t colour = maskColour_;
    // Marking leaves out opaque colours onto the frame: what is marked there is blended.
    if (ontoOpaque_)
        lay([colour](uint32_t under) { return PutOntoOpaque(colour, under); },
            [colour](uint32_t* pixels) { return PixelLanes::ColourOntoOpaque(pixels, 8, colour) == 8; });
    else
        lay([colour](uint32_t under) { return PutOnLayer(colour, under); }, [](uint32_t*) { return false; });
}

}  // namespace Frontend::Sdl
