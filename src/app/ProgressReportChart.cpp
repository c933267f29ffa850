/*
 * Draws a bot run's report into a memory surface and saves it as a PNG. Write sets up the SDL
 * libraries, surface, software renderer and fonts, hands a Painter to Draw, then saves the surface
 * once the renderer is gone. Draw first derives both axis ranges from the report, then paints back
 * to front: grid, purchase marks, coin curve, axes, legend. WriteBeside picks the file name and
 * reports failures, and Beside wraps it as a callable for the bot run.
 */
#include "app/ProgressReportChart.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/ProgressReport.h"
#include "frontend/sdl/SdlLibraries.h"
#include "frontend/sdl/SdlPngFile.h"
#include "game/ui/coin/CoinDisplay.h"

namespace App {

namespace {

// The plot's rectangle inside the picture; the legend stands to its right.
constexpr int kLeft = 110;
constexpr int kTop = 70;
// The right margin of 250 has to hold the legend, which starts 30 pixels past this edge. At 1200
// by 700 the plot spans x 110 to 950 and y 70 to 620.
constexpr int kRight = ProgressReportChart::kWidth - 250;
constexpr int kBottom = ProgressReportChart::kHeight - 80;

constexpr SDL_Color kBackground{255, 255, 255, 255};
constexpr SDL_Color kInk{40, 40, 48, 255};
constexpr SDL_Color kGrid{225, 228, 234, 255};
constexpr SDL_Color kCoins{32, 150, 120, 255};
constexpr SDL_Color kDestination{52, 101, 200, 255};
constexpr SDL_Color kZone{235, 140, 30, 255};
constexpr SDL_Color kMap{205, 45, 60, 255};

struct Mark {
    const char* kind;
    const char* label;
    SDL_Color color;
};
// Both the purchase marks and the legend are drawn from this table, so a new row shows up in both.
// A purchase whose kind matches no row leaves no mark.
constexpr Mark kMarks[] = {
    {"destination", "destination bought", kDestination},
    {"zone", "zone unlocked", kZone},
    {"map", "map bought", kMap},
};

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using Font = std::unique_ptr<TTF_Font, FontCloser>;

// A round step for about `ticks` divisions of `range`: 1, 2 or 5 times a power of ten.
double NiceStep(double range, int ticks) {
    // Written as a negation so that NaN is caught along with zero and negative ranges, which the
    // logarithm below cannot take.
    if (!(range > 0.0)) return 1.0;
    const double raw = range / ticks;
    // The largest power of ten not above the raw step. A range of 37 in 10 ticks gives raw 3.7 and
    // power 1, so the factors 1 and 2 are too small and the step is 5.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= raw) return factor * power;
    // Reached only if rounding in the logarithm or the power leaves even ten times the power below
    // the raw step.
    return 10.0 * power;
}

// Borrows the renderer and both fonts without freeing them, so they must outlive it. Either font
// may be null.
class Painter {
public:
    Painter(SDL_Renderer* renderer, TTF_Font* font, TTF_Font* bold) : renderer_(renderer), font_(font), bold_(bold) {}

    void Color(SDL_Color color) { SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a); }
    void Line(float x0, float y0, float x1, float y1, SDL_Color color, int width = 1) {
        Color(color);
        // Thick lines as parallel strokes, across the line's main direction.
        const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
        for (int i = 0; i < width; ++i) {
            // Centres the strokes on the line: width 3 gives offsets -1, 0 and 1, width 2 gives
            // -0.5 and 0.5.
            const float offset = static_cast<float>(i) - static_cast<float>(width - 1) / 2.0f;
            if (steep) SDL_RenderDrawLineF(renderer_, x0 + offset, y0, x1 + offset, y1);
            else SDL_RenderDrawLineF(renderer_, x0, y0 + offset, x1, y1 + offset);
        }
    }
    void Fill(SDL_Rect rect, SDL_Color color) {
        Color(color);
        SDL_RenderFillRect(renderer_, &rect);
    }
    // Text anchored by (ax, ay) in 0..1 of its own size; `angle` in degrees, clockwise.
    void Text(const std::string& text, float x, float y, float ax, float ay, SDL_Color color, bool strong = false,
              double angle = 0.0) {
        // Strong text falls back to the regular font when the bold one did not load.
        TTF_Font* font = strong && bold_ ? bold_ : font_;
        if (!font || text.empty()) return;
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), color);
        if (!surface) return;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
        if (texture) {
            // The anchor shifts the box by a share of its size: ax 0 starts the text at x, 0.5
            // centres it, 1 ends it there. With no centre passed, SDL rotates around the middle of
            // the box, so rotated text keeps its place when anchored at 0.5, 0.5.
            const SDL_FRect box{x - ax * surface->w, y - ay * surface->h, static_cast<float>(surface->w),
                                static_cast<float>(surface->h)};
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

// Whole values lose their decimals, so 2 prints as "2" and 0.5 as "0.5". One decimal is enough
// because the axis covers at least one minute in about ten steps, which makes 0.1 the finest step.
std::string MinutesLabel(double minutes) {
    char text[32];
    if (std::abs(minutes - std::round(minutes)) < 1e-6) std::snprintf(text, sizeof text, "%.0f", minutes);
    else std::snprintf(text, sizeof text, "%.1f", minutes);
    return text;
}

void Draw(Painter& paint, const ProgressReport& report) {
    paint.Fill({0, 0, ProgressReportChart::kWidth, ProgressReportChart::kHeight}, kBackground);

    const auto& minutes = report.Minutes();
    double endTime = report.Played();
    int64_t top = 0;
    for (const auto& minute : minutes) {
        // The time axis must reach the latest of the played time, the minutes and the purchases; X
        // clamps, so anything later would pile up on the right edge.
        endTime = std::max(endTime, minute.time);
        top = std::max(top, minute.earned);
    }
    for (const auto& purchase : report.Purchases()) endTime = std::max(endTime, purchase.time);
    // At least one minute, which keeps xMax above zero for the division in X.
    const double endMinutes = std::max(endTime / 60.0, 1.0);
    const double xStep = NiceStep(endMinutes, 10);
    // Rounds the end up to a whole number of steps: 37 minutes with step 5 gives 40. The tiny
    // subtraction stops rounding noise from adding an empty division when the end already falls on
    // a step.
    const double xMax = std::ceil(endMinutes / xStep - 1e-9) * xStep;
    // The floors of 10 and 1 keep the axis usable when nothing was earned: the step becomes 2 and
    // yMax 2, so Y never divides by zero.
    const double yStep = NiceStep(static_cast<double>(std::max<int64_t>(top, 10)), 5);
    const double yMax = std::ceil(static_cast<double>(std::max<int64_t>(top, 1)) / yStep - 1e-9) * yStep;

    const auto X = [&](double seconds) {
        // With xMax 40, 600 seconds are 10 minutes, a quarter of the 840 pixel width, so x is 320.
        return static_cast<float>(kLeft + (kRight - kLeft) * std::clamp(seconds / 60.0 / xMax, 0.0, 1.0));
    };
    const auto Y = [&](double coins) {
        // Screen y grows downwards, so the value is subtracted from the bottom edge: half of yMax
        // lands at 345.
        return static_cast<float>(kBottom - (kBottom - kTop) * std::clamp(coins / yMax, 0.0, 1.0));
    };

    paint.Text("Coins per minute while the bot plays", (kLeft + kRight) / 2.0f, 24.0f, 0.5f, 0.0f, kInk, true);

    // Grid and tick labels.
    for (double value = 0.0; value <= yMax + yStep / 2.0; value += yStep) {
        // The loop runs half a step past yMax so that error summed up in `value` cannot drop the
        // topmost line. The time axis below does the same.
        const float y = Y(value);
        paint.Line(kLeft, y, kRight, y, kGrid);
        paint.Text(Game::UI::CoinDisplay::ScoreShow(static_cast<int64_t>(std::llround(value))), kLeft - 10.0f, y, 1.0f,
                   0.5f, kInk);
    }
    for (double value = 0.0; value <= xMax + xStep / 2.0; value += xStep) {
        const float x = X(value * 60.0);
        paint.Line(x, kTop, x, kBottom, kGrid);
        paint.Line(x, kBottom, x, kBottom + 6.0f, kInk);
        paint.Text(MinutesLabel(value), x, kBottom + 10.0f, 0.5f, 0.0f, kInk);
    }

    // Purchases, behind the curve.
    for (const auto& purchase : report.Purchases())
        for (const Mark& mark : kMarks)
            if (purchase.kind == mark.kind) {
                const float x = X(purchase.time);
                // Destinations get a thin line, zones and maps a line of three pixels.
                paint.Line(x, kTop, x, kBottom, mark.color, purchase.kind == std::string("destination") ? 1 : 3);
                paint.Fill({static_cast<int>(x) - 4, kTop - 10, 9, 9}, mark.color);
            }

    // The coins of each minute, from nothing at the start.
    float previousX = X(0.0), previousY = Y(0.0);
    // Each segment starts where the previous one ended, the first at zero time and zero coins, so
    // the order of the minutes decides the shape of the curve.
    for (const auto& minute : minutes) {
        const float x = X(minute.time), y = Y(static_cast<double>(minute.earned));
        paint.Line(previousX, previousY, x, y, kCoins, 3);
        paint.Fill({static_cast<int>(x) - 3, static_cast<int>(y) - 3, 7, 7}, kCoins);
        previousX = x;
        previousY = y;
    }
    if (minutes.empty())
        paint.Text("no whole minute played", (kLeft + kRight) / 2.0f, (kTop + kBottom) / 2.0f, 0.5f, 0.5f, kInk);

    // Axes over everything.
    paint.Line(kLeft, kTop, kLeft, kBottom, kInk, 2);
    paint.Line(kLeft, kBottom, kRight, kBottom, kInk, 2);
    paint.Text("time played (minutes)", (kLeft + kRight) / 2.0f, kBottom + 40.0f, 0.5f, 0.0f, kInk);
    // Turned by -90 degrees, the label reads from bottom to top.
    paint.Text("coins earned per minute", 22.0f, (kTop + kBottom) / 2.0f, 0.5f, 0.5f, kInk, false, -90.0);

    // Legend.
    const float legendX = kRight + 30.0f;
    float legendY = kTop + 10.0f;
    paint.Text("Legend", legendX, legendY, 0.0f, 0.5f, kInk, true);
    legendY += 32.0f;
    paint.Line(legendX, legendY, legendX + 30.0f, legendY, kCoins, 3);
    paint.Text("coins per minute", legendX + 40.0f, legendY, 0.0f, 0.5f, kInk);
    for (const Mark& mark : kMarks) {
        legendY += 28.0f;
        paint.Fill({static_cast<int>(legendX) + 10, static_cast<int>(legendY) - 8, 9, 17}, mark.color);
        paint.Text(mark.label, legendX + 40.0f, legendY, 0.0f, 0.5f, kInk);
    }
}

}  // namespace

// Every early return after the surface exists must free it by hand; only the libraries and the
// fonts clean up after themselves.
bool ProgressReportChart::Write(const ProgressReport& report, const std::filesystem::path& png,
                                const std::filesystem::path& assetsFolder, std::string& error) {
    // No video subsystem: the picture is drawn in memory only.
    const auto libraries = Frontend::Sdl::SdlLibraries::Start(0, error);
    if (!libraries) return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = std::string("no picture to draw the chart on: ") + SDL_GetError();
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        error = std::string("no renderer for the chart: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return false;
    }
    const std::filesystem::path fonts = assetsFolder / "fonts";
    // Declared after `libraries`, so both fonts are closed before that object is destroyed.
    Font font(TTF_OpenFont((fonts / "DejaVuSans.ttf").string().c_str(), 16));
    Font bold(TTF_OpenFont((fonts / "DejaVuSans-Bold.ttf").string().c_str(), 20));
    if (!font) std::fprintf(stderr, "flyways: no font under %s; the chart has no labels\n", fonts.string().c_str());
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    Painter painter(renderer, font.get(), bold.get());
    Draw(painter, report);
    // SDL may batch draw calls, so they are flushed into the surface before its pixels are read.
    // The renderer draws on the surface and therefore goes first, while the surface stays until
    // the PNG is written.
    SDL_RenderFlush(renderer);
    SDL_DestroyRenderer(renderer);

    const bool written = Frontend::Sdl::SdlPngFile::Write(surface, png, error);
    SDL_FreeSurface(surface);
    return written;
}

bool ProgressReportChart::WriteBeside(const ProgressReport& report, const std::filesystem::path& csvPath,
                                      const std::filesystem::path& assetsFolder) {
    std::string error;
    // "runs/a.csv" gives "runs/report.png". The CSV's own name plays no part, so two reports in
    // one folder share one picture path.
    const std::filesystem::path png = csvPath.parent_path() / kPngFileName;
    if (Write(report, png, assetsFolder, error)) return true;
    std::fprintf(stderr, "flyways: no chart: %s\n", error.c_str());
    return false;
}

ReportChart ProgressReportChart::Beside(std::filesystem::path assetsFolder) {
    // The callable owns its copy of the folder path, so it can outlive the caller's.
    return [assetsFolder = std::move(assetsFolder)](const ProgressReport& report, const std::filesystem::path& csvPath) {
        return WriteBeside(report, csvPath, assetsFolder);
    };
}

}  // namespace App
