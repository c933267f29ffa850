// Filling the window frame's strokes in memory, as the software back end does: 1,000 airplane
// trails (short curved strokes that taper and fade) and 20 route lines (long curves of one
// translucent colour) on a 1080 x 1920 opaque frame, with the triangles the stroke builder makes
// of them (a trail's flat stretches left out at half a pixel). Only the filling is timed.
#ifdef FLYWAYS_HAS_SDL

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "frontend/sdl/LayerRasterizer.h"
#include "platform/render/StrokeBuilder.h"

namespace {

using glm::vec2;

constexpr int kWidth = 1080, kHeight = 1920;

struct Strokes {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

SDL_Color Bytes(const Platform::Color& c) {
    const auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Points along an arc from `start`, heading `angle`, turning `turn` radians a point.
std::vector<Platform::StrokePoint> Arc(vec2 start, float angle, float turn, float spacing, int count) {
    std::vector<Platform::StrokePoint> points;
    vec2 at = start;
    for (int i = 0; i < count; ++i) {
        points.push_back({at, 1.0f, Platform::Color::White()});
        at += spacing * vec2(std::cos(angle), std::sin(angle));
        angle += turn;
    }
    return points;
}

// The same strokes every run: trails scattered over the middle of the frame, route lines across it.
Strokes Build(bool trails) {
    Strokes strokes;
    Platform::StrokeBuilder builder;
    std::vector<Platform::DrawVertex> vertices;
    std::vector<uint32_t> indices;
    uint32_t seed = 7;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    const int count = trails ? 1000 : 20;
    for (int i = 0; i < count; ++i) {
        const vec2 start(200.0f + 680.0f * next(), 500.0f + 900.0f * next());
        const float angle = 6.2832f * next();
        std::vector<Platform::StrokePoint> points;
        if (trails) {
            // 0.6 s of flight, a point every 4.5 pixels, 8 pixels wide at the airplane, fading out.
            points = Arc(start, angle, 0.05f * (next() - 0.5f), 4.5f, 10);
            for (size_t k = 0; k < points.size(); ++k) {
                const float t = static_cast<float>(k) / static_cast<float>(points.size() - 1);
                points[k].width = 8.0f * t;
                points[k].color = Platform::Color{1.0f, 1.0f, 1.0f, t};
            }
        } else {
            points = Arc(start, angle, 0.01f, 11.0f, 100);
            for (auto& point : points) {
                point.width = 4.5f;
                point.color = Platform::Color{0.4f, 0.45f, 0.5f, 0.55f};
            }
        }
        vertices.clear();
        indices.clear();
        builder.Append(points, false, vertices, indices, trails ? 0.5f : 0.0f);
        const int base = static_cast<int>(strokes.vertices.size());
        for (const auto& vertex : vertices)
            strokes.vertices.push_back({{vertex.position.x, vertex.position.y}, Bytes(vertex.color), {0.0f, 0.0f}});
        for (uint32_t index : indices) strokes.indices.push_back(base + static_cast<int>(index));
    }
    return strokes;
}

void StrokeFill(benchmark::State& state) {
    const Strokes strokes = Build(state.range(0) == 0);
    std::vector<uint32_t> frame(static_cast<size_t>(kWidth) * kHeight, 0xFFE8C060u);
    std::vector<uint8_t> mask(frame.size(), 0);
    for (auto _ : state) {
        Frontend::Sdl::LayerRasterizer raster(frame.data(), kWidth * 4, 0, 0, kWidth, kHeight);
        raster.OntoOpaque();
        raster.UseMask(mask.data());
        for (size_t i = 0; i + 2 < strokes.indices.size(); i += 3)
            raster.Fill(strokes.vertices[strokes.indices[i]], strokes.vertices[strokes.indices[i + 1]],
                        strokes.vertices[strokes.indices[i + 2]]);
        raster.Finish();
        benchmark::DoNotOptimize(frame.data());
    }
    state.counters["triangles"] = static_cast<double>(strokes.indices.size() / 3);
}

BENCHMARK(StrokeFill)->ArgName("lines")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

#endif
