#pragma once

#include <SDL.h>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "frontend/sdl/SdlFrameDamage.h"
#include "frontend/sdl/SdlFramePixels.h"
#include "frontend/sdl/SdlPackedPicture.h"
#include "platform/render/DrawList.h"

namespace Frontend::Sdl {

// Copies of baked shapes, drawn from pictures of each shape turned to `kHeadings` headings, made the
// first time a shape is seen at a size: one sheet per look, tint, mirroring and size step, drawn at
// twice its resolution and averaged down, so the edges are smooth. A copy is the sheet's cell nearest
// its heading, copied pixel for pixel (stretched only while a frame's budget of new sheets is spent
// and another size of the look stands in); onto a frame in reach, only the covered part of each row
// of the cell is blended, and opaque pixels are written as they are. Sheets not used for a while are
// let go.
class SdlShapePictures {
public:
    static constexpr int kHeadings = 64;
    static constexpr int kColumns = 8;
    static constexpr int kStepsPerDoubling = 32;  // sizes a sheet is made for: copies within 1.1% of one
    static constexpr int kBakesPerFrame = 8;      // the others wait a frame, drawn as triangles meanwhile
    static constexpr int kKeepFrames = 600;

    explicit SdlShapePictures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlShapePictures();
    SdlShapePictures(const SdlShapePictures&) = delete;
    SdlShapePictures& operator=(const SdlShapePictures&) = delete;

    // Draws a batch's copies on a canvas `canvasHeight` pixels high, straight into `frame` when it is
    // ready, and marks in `drawnOn` where each lands.
    void Draw(const Platform::DrawList& list, const Platform::DrawBatch& batch, float canvasHeight,
              const SdlFramePixels& frame, SdlFrameDamage& drawnOn);
    void EndFrame();
    // Sheets made so far, for benchmarks: a steady frame makes none.
    int Bakes() const { return bakes_; }

private:
    struct Sheet {
        SDL_Texture* texture = nullptr;       // null: could not be made
        int cell = 0;                         // side of a cell in pixels
        float pixelsPerUnit = 0.0f;           // the shape's units in the sheet
        std::vector<SdlPackedPicture> cells;  // by heading, to blend onto the frame from
        int64_t lastUsed = 0;
    };
    // look, tint (RGB bytes), mirrored, size step
    using Key = std::tuple<uint64_t, uint32_t, bool, int>;

    Sheet* Find(const Platform::ShapeCopy& copy, float pixelsPerUnit);
    bool Bake(Sheet& sheet, const Platform::ShapeLook& look, const Platform::Color& tint, bool mirrored);
    void DrawTriangles(const Platform::ShapeCopy& copy, float canvasHeight);

    SDL_Renderer* renderer_;
    std::map<Key, Sheet> sheets_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Uint32> pixels_;
    std::vector<Uint32> halved_;
    int64_t frame_ = 0;
    int bakesThisFrame_ = 0;
    int bakes_ = 0;
};

}  // namespace Frontend::Sdl
