#pragma once

#include <SDL.h>
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "frontend/sdl/SdlFrameDamage.h"
#include "frontend/sdl/SdlFramePixels.h"
#include "platform/render/Color.h"
#include "platform/render/DrawList.h"
#include "platform/render/View.h"

namespace Frontend::Sdl {

// The still layer of the world kept as one picture: drawn at twice the output's resolution, strip by
// strip, and averaged down, so its edges are smooth; it covers the view and a margin around it.
// A frame copies the part it shows, pixel for pixel. It is drawn again when the layer changes, when
// the view leaves the margin, and when a zoom settles (while the zoom moves, the picture is
// stretched to it). Onto a frame in reach, the picture is copied from a copy of its pixels kept in
// memory; when the frame still holds the last frame's copy of the same part, only what was drawn
// over it since is copied again.
class SdlStillPicture {
public:
    static constexpr float kMargin = 0.25f;  // of the view's size, on every side
    static constexpr int kStripRows = 256;   // output rows per strip

    explicit SdlStillPicture(SDL_Renderer* renderer);
    ~SdlStillPicture();
    SdlStillPicture(const SdlStillPicture&) = delete;
    SdlStillPicture& operator=(const SdlStillPicture&) = delete;

    // Covers the viewport with the layer as `view` shows it (the renderer's scale is output pixels per
    // canvas pixel). False, with nothing drawn, for a view turned about its axis, which a picture
    // aligned with the screen cannot show. `drawnOver`, when the frame holds the last frame as it
    // was drawn, says where anything was drawn over the picture in it; null copies all of it.
    bool Draw(const Platform::DrawList& still, uint64_t signature, const Platform::View& view,
              const Platform::Color& background, const SdlFramePixels& frame,
              const SdlFrameDamage* drawnOver = nullptr);
    // How many times the picture was drawn: a frame that only copies it leaves this as it was.
    int Redraws() const { return redraws_; }

private:
    // Where the picture was last copied onto a frame in reach, and which part of which picture.
    struct Shown {
        const uint32_t* frame = nullptr;
        int pitch = 0, width = 0, height = 0;
        int fromX = 0, fromY = 0;
        int redraw = 0;
        bool operator==(const Shown&) const = default;
    };

    void CopyOntoFrame(const SDL_Rect& from, const SdlFramePixels& frame, const SdlFrameDamage* drawnOver);
    bool Redraw(const Platform::DrawList& still, glm::vec2 viewSize, glm::vec2 topLeft, float pixelsPerUnit,
                const Platform::Color& background);

    SDL_Renderer* renderer_;
    SDL_Texture* picture_ = nullptr;
    SDL_Texture* strip_ = nullptr;
    int width_ = 0, height_ = 0;
    uint64_t signature_ = 0;
    float pixelsPerUnit_ = 0.0f;      // output pixels per world unit in the picture
    glm::vec2 origin_{0.0f};          // the world point at the picture's top left corner
    float lastPixelsPerUnit_ = 0.0f;  // the last frame's, to tell a settled zoom
    int redraws_ = 0;
    bool keepPixels_ = false;       // a software renderer: frames may be in reach
    std::vector<uint32_t> pixels_;  // the picture's, when kept
    Shown shown_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace Frontend::Sdl
