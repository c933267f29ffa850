/*
 * Draws a line chart into a surface in memory and saves it as a PNG. WritePng starts the
 * libraries, makes the surface, a software renderer and the fonts, and passes a Painter that
 * borrows them to Draw. Draw first settles the axis ranges from the data, then paints from back to
 * front: grid, marks, series, axes and legend, so later steps cover earlier ones. The renderer is
 * flushed and destroyed before the surface is written out.
 */
#include "frontend/sdl/SdlLineChart.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "frontend/sdl/SdlLibraries.h"
#include "frontend/sdl/SdlPngFile.h"

namespace Frontend::Sdl {

namespace {

// The plot's rectangle inside the picture; the legend stands to its right.
constexpr int kLeft = 110;
constexpr int kTop = 70;
constexpr int kRight = SdlLineChart::kWidth - 250;
constexpr int kBottom = SdlLineChart::kHeight - 80;

constexpr SDL_Color kBackground{255, 255, 255, 255};
constexpr SDL_Color kInk{40, 40, 48, 255};
constexpr SDL_Color kGrid{225, 228, 234, 255};
constexpr SDL_Color kSeries{32, 150, 120, 255};

// Each cast keeps the low byte: 0x209678 gives 32, 150, 120.
SDL_Color Rgb(uint32_t color) {
    return {static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8), static_cast<Uint8>(color), 255};
}

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using Font = std::unique_ptr<TTF_Font, FontCloser>;

// A round step for about `ticks` divisions of `range`: 1, 2 or 5 times a power of ten.
double NiceStep(double range, int ticks) {
    // Written as a negation so that NaN also gets the step 1 instead of reaching the logarithm.
    if (!(range > 0.0)) return 1.0;
    const double raw = range / ticks;
    // The power of ten at or below the raw step: a range of 240 in 10 ticks gives raw 24 and power
    // 10, so 10 and 20 are too small and 50 is returned.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= raw) return factor * power;
    // Reached only if rounding leaves even ten times the power below `raw`.
    return 10.0 * power;
}

// Borrows the renderer and both fonts, which must outlive it. Either font may be null.
class Painter {
public:
    Painter(SDL_Renderer* renderer, TTF_Font* font, TTF_Font* bold) : renderer_(renderer), font_(font), bold_(bold) {}

    void Color(SDL_Color color) { SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a); }
    void Line(float x0, float y0, float x1, float y1, SDL_Color color, int width = 1) {
        Color(color);
        // Thick lines as parallel strokes, across the line's main direction.
        const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
        // The strokes are centred on the line: width 3 gives offsets -1, 0 and 1, width 2 gives
        // -0.5 and 0.5.
        for (int i = 0; i < width; ++i) {
            const float offset = static_cast<float>(i) - static_cast<float>(width - 1) / 2.0f;
            if (steep)
                SDL_RenderDrawLineF(renderer_, x0 + offset, y0, x1 + offset, y1);
            else
                SDL_RenderDrawLineF(renderer_, x0, y0 + offset, x1, y1 + offset);
        }
    }
    void Fill(SDL_Rect rect, SDL_Color color) {
        Color(color);
        SDL_RenderFillRect(renderer_, &rect);
    }
    // Text anchored by (ax, ay) in 0..1 of its own size; `angle` in degrees, clockwise.
    void Text(const std::string& text, float x, float y, float ax, float ay, SDL_Color color, bool strong = false,
              double angle = 0.0) {
        // Strong text falls back to the regular font when the bold one is not open.
        TTF_Font* font = strong && bold_ ? bold_ : font_;
        if (!font || text.empty()) return;
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), color);
        if (!surface) return;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
        if (texture) {
            // The anchor is the share of the text's size that lies left of and above (x, y): `ax`
            // 1 ends the text at x, 0.5 centres it.
            const SDL_FRect box{x - ax * surface->w, y - ay * surface->h, static_cast<float>(surface->w),
                                static_cast<float>(surface->h)};
            // The null centre turns the text about the middle of its box, so text anchored at 0.5,
            // 0.5 stays centred on (x, y) at any angle.
            SDL_RenderCopyExF(renderer_, texture, nullptr, &box, angle, nullptr, SDL_FLIP_NONE);
            SDL_DestroyTexture(texture);
        }
        SDL_FreeSurface(surface);
    }

private:
    SDL_Renderer* renderer_;
    TTF_Font* font_;
    TTF_Font* bold_;
};

std::string NumberLabel(double value) {
    char text[32];
    // The tolerance absorbs the error of ticks summed step by step, so 0.9999999999 prints as 1.
    // One decimal is enough otherwise, because the smallest step Draw asks for is 0.1, from a
    // range of 1 in ten ticks.
    if (std::abs(value - std::round(value)) < 1e-6)
        std::snprintf(text, sizeof text, "%.0f", value);
    else
        std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

void Draw(Painter& paint, const LineChart& chart) {
    paint.Fill({0, 0, SdlLineChart::kWidth, SdlLineChart::kHeight}, kBackground);

    // The x axis stretches beyond `xEnd` to hold the furthest point or mark; the y axis starts at
    // 0 and follows the highest point.
    double end = chart.xEnd;
    double top = 0.0;
    for (const auto& point : chart.points) {
        end = std::max(end, point.x);
        top = std::max(top, point.y);
    }
    for (const auto& mark : chart.marks) end = std::max(end, mark.x);
    // A floor of 1 keeps `xMax` above zero, so X never divides by zero with an empty chart.
    end = std::max(end, 1.0);
    const double xStep = NiceStep(end, 10);
    // Rounds up to a whole number of steps: 240 with step 50 ends at 250. The small subtraction
    // stops a quotient a hair above a whole number from adding an empty step.
    const double xMax = std::ceil(end / xStep - 1e-9) * xStep;
    // The range counts as at least 10 here, so the step is never below 2. A top of 37 gives step
    // 10 and an axis to 40; with no points the axis runs to 2.
    const double yStep = NiceStep(std::max(top, 10.0), 5);
    const double yMax = std::ceil(std::max(top, 1.0) / yStep - 1e-9) * yStep;

    const auto X = [&](double x) {
        return static_cast<float>(kLeft + (kRight - kLeft) * std::clamp(x / xMax, 0.0, 1.0));
    };
    // Pixel rows grow downwards, so the height is taken off `kBottom`. Clamping puts values
    // outside the axis, such as negative ones, on the plot's edge.
    const auto Y = [&](double y) {
        return static_cast<float>(kBottom - (kBottom - kTop) * std::clamp(y / yMax, 0.0, 1.0));
    };

    paint.Text(chart.title, (kLeft + kRight) / 2.0f, 24.0f, 0.5f, 0.0f, kInk, true);

    // Grid and tick labels.
    for (double value = 0.0; value <= yMax + yStep / 2.0; value += yStep) {
        const float y = Y(value);
        paint.Line(kLeft, y, kRight, y, kGrid);
        paint.Text(chart.yLabel ? chart.yLabel(value) : NumberLabel(value), kLeft - 10.0f, y, 1.0f, 0.5f, kInk);
    }
    // Half a step of slack keeps the last tick when the summed value lands slightly above `xMax`,
    // without letting another one in.
    for (double value = 0.0; value <= xMax + xStep / 2.0; value += xStep) {
        const float x = X(value);
        paint.Line(x, kTop, x, kBottom, kGrid);
        paint.Line(x, kBottom, x, kBottom + 6.0f, kInk);
        paint.Text(NumberLabel(value), x, kBottom + 10.0f, 0.5f, 0.0f, kInk);
    }

    // Marks, behind the curve.
    for (const auto& mark : chart.marks) {
        // A mark of an unknown kind is passed over, though it has already counted towards the
        // length of the x axis.
        if (mark.kind >= chart.markKinds.size()) continue;
        const LineChart::MarkKind& kind = chart.markKinds[mark.kind];
        const float x = X(mark.x);
        paint.Line(x, kTop, x, kBottom, Rgb(kind.color), kind.width);
        // A 9-pixel square centred on the line, just above the plot, where the curve cannot cover
        // it.
        paint.Fill({static_cast<int>(x) - 4, kTop - 10, 9, 9}, Rgb(kind.color));
    }

    // The series, from the origin.
    float previousX = X(0.0), previousY = Y(0.0);
    // Points are joined in the order given, without sorting, so they should come with rising x for
    // the curve to run left to right.
    for (const auto& point : chart.points) {
        const float x = X(point.x), y = Y(point.y);
        paint.Line(previousX, previousY, x, y, kSeries, 3);
        paint.Fill({static_cast<int>(x) - 3, static_cast<int>(y) - 3, 7, 7}, kSeries);
        previousX = x;
        previousY = y;
    }
    if (chart.points.empty())
        paint.Text(chart.noPoints, (kLeft + kRight) / 2.0f, (kTop + kBottom) / 2.0f, 0.5f, 0.5f, kInk);

    // Axes over everything.
    paint.Line(kLeft, kTop, kLeft, kBottom, kInk, 2);
    paint.Line(kLeft, kBottom, kRight, kBottom, kInk, 2);
    paint.Text(chart.xAxis, (kLeft + kRight) / 2.0f, kBottom + 40.0f, 0.5f, 0.0f, kInk);
    // Turned a quarter counterclockwise, so the title reads from bottom to top.
    paint.Text(chart.yAxis, 22.0f, (kTop + kBottom) / 2.0f, 0.5f, 0.5f, kInk, false, -90.0);

    // Legend.
    const float legendX = kRight + 30.0f;
    float legendY = kTop + 10.0f;
    paint.Text("Legend", legendX, legendY, 0.0f, 0.5f, kInk, true);
    legendY += 32.0f;
    paint.Line(legendX, legendY, legendX + 30.0f, legendY, kSeries, 3);
    paint.Text(chart.seriesLabel, legendX + 40.0f, legendY, 0.0f, 0.5f, kInk);
    for (const auto& kind : chart.markKinds) {
        // Each kind takes a row 28 pixels further down, its swatch reaching 8 pixels above and
        // below the row's middle.
        legendY += 28.0f;
        paint.Fill({static_cast<int>(legendX) + 10, static_cast<int>(legendY) - 8, 9, 17}, Rgb(kind.color));
        paint.Text(kind.label, legendX + 40.0f, legendY, 0.0f, 0.5f, kInk);
    }
}

}  // namespace

bool SdlLineChart::WritePng(const LineChart& chart, const std::filesystem::path& png,
                            const std::filesystem::path& fontsFolder, std::string& error) {
    // No video subsystem: the picture is drawn in memory only.
    const auto libraries = Frontend::Sdl::SdlLibraries::Start(0, error);
    if (!libraries) return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = std::string("no picture to draw the chart on: ") + SDL_GetError();
        return false;
    }
    // The renderer draws into `surface` without owning it, so the two are released separately on
    // every path from here on.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        error = std::string("no renderer for the chart: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return false;
    }
    // Declared after `libraries`, so on return the fonts are closed before SDL_ttf is shut down;
    // keep this order.
    Font font(TTF_OpenFont((fontsFolder / "DejaVuSans.ttf").string().c_str(), 16));
    Font bold(TTF_OpenFont((fontsFolder / "DejaVuSans-Bold.ttf").string().c_str(), 20));
    // Not an error: Text skips drawing without a font, and the PNG is still written.
    if (!font)
        std::fprintf(stderr, "flyways: no font under %s; the chart has no labels\n", fontsFolder.string().c_str());
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    Painter painter(renderer, font.get(), bold.get());
    Draw(painter, chart);
    // Queued drawing must reach the surface before its pixels are saved.
    SDL_RenderFlush(renderer);
    SDL_DestroyRenderer(renderer);

    // The result is kept so that the surface is freed whether or not the write succeeded; `error`
    // is passed on for the writer to fill.
    const bool written = Frontend::Sdl::SdlPngFile::Write(surface, png, error);
    SDL_FreeSurface(surface);
    return written;
}

}  // namespace Frontend::Sdl
