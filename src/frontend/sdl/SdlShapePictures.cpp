/*
 * Draws many copies of a shape quickly by rendering it once in kHeadings directions onto a sheet,
 * then copying the cell nearest to each copy's angle. Draw asks Find for a sheet for each visible
 * copy; Find reuses one, has Bake make one within the frame's budget, or settles for another size.
 * Where there is none, DrawTriangles draws the shape itself. EndFrame has to follow each frame, as
 * it renews the budget and drops sheets long unused. The vertex and index buffers are scratch
 * space shared by Bake and DrawTriangles.
 */
#include "frontend/sdl/SdlShapePictures.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "frontend/sdl/SdlColor.h"
#include "frontend/sdl/SdlFramePixels.h"

namespace Frontend::Sdl {

namespace {

// Cells are found by heading % kColumns and heading / kColumns, so kHeadings must be a multiple of
// kColumns or the last row would fall off the sheet.
constexpr int kRows = SdlShapePictures::kHeadings / SdlShapePictures::kColumns;
// The largest cell side in finished pixels. Larger shapes are not baked and are drawn as
// triangles.
constexpr int kMaxCell = 256;

// Alpha is left out, so copies that differ only in how faded they are share one sheet; Draw
// applies the fade when it copies.
uint32_t TintBytes(const Platform::Color& tint) {
    return (uint32_t{ToByte(tint.r)} << 16) | (uint32_t{ToByte(tint.g)} << 8) | ToByte(tint.b);
}

// Where a point of the shape lands, turned by `angle` and flipped first when mirrored.
glm::vec2 Place(glm::vec2 local, float cosine, float sine, bool mirrored, float scale) {
    // The flip comes before the turn. At a quarter turn and scale 1, (1, 2) lands on (-2, 1), but
    // mirrored it becomes (1, -2) and lands on (2, 1).
    if (mirrored) local.y = -local.y;
    return glm::vec2(local.x * cosine - local.y * sine, local.x * sine + local.y * cosine) * scale;
}

// The average of a two by two block, weighted by coverage, so that edges fade without darkening.
Uint32 Average(Uint32 a, Uint32 b, Uint32 c, Uint32 d) {
    const Uint32 pixels[4]{a, b, c, d};
    Uint32 alpha = 0, red = 0, green = 0, blue = 0;
    for (Uint32 pixel : pixels) {
        const Uint32 weight = pixel >> 24;
        alpha += weight;
        red += ((pixel >> 16) & 0xFF) * weight;
        green += ((pixel >> 8) & 0xFF) * weight;
        blue += (pixel & 0xFF) * weight;
    }
    // A block without coverage has no colour and would divide by zero. One opaque red pixel among
    // three clear ones gives alpha 255 / 4 = 63 and red still 255.
    if (alpha == 0) return 0;
    return ((alpha / 4) << 24) | ((red / alpha) << 16) | ((green / alpha) << 8) | (blue / alpha);
}

}  // namespace

SdlShapePictures::~SdlShapePictures() {
    // Sheets whose bake failed have no texture. The renderer must still exist here, because
    // destroying it frees its textures too.
    for (auto& [key, sheet] : sheets_)
        if (sheet.texture) SDL_DestroyTexture(sheet.texture);
}

void SdlShapePictures::EndFrame() {
    ++frame_;
    bakesThisFrame_ = 0;
    // The sweep runs on every 60th frame only, so a sheet can outlive kKeepFrames by up to 59
    // frames. Failed entries are swept the same way, after which the look may be tried again.
    if (frame_ % 60 != 0) return;
    for (auto it = sheets_.begin(); it != sheets_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = sheets_.erase(it);
        } else {
            ++it;
        }
    }
}

// Sizes are rounded to steps on a logarithmic scale, so nearby sizes share a sheet and the
// relative error is the same for small and large shapes. 8 pixels per unit is exactly 3 *
// kStepsPerDoubling steps, and exp2 turns that back into 8. The size must be above zero, which
// Draw checks.
SdlShapePictures::Sheet* SdlShapePictures::Find(const Platform::ShapeCopy& copy, float pixelsPerUnit) {
    const int step = static_cast<int>(std::lround(std::log2(pixelsPerUnit) * kStepsPerDoubling));
    const uint32_t tint = TintBytes(copy.tint);
    const Key key{copy.look->id, tint, copy.mirrored, step};
    if (auto it = sheets_.find(key); it != sheets_.end()) {
        it->second.lastUsed = frame_;
        // An entry without a texture records a failed bake: it returns null at once and is not
        // baked again while it stays in the map.
        return it->second.texture ? &it->second : nullptr;
    }
    if (bakesThisFrame_ < kBakesPerFrame) {
        ++bakesThisFrame_;
        // The entry is made before baking so that a failure is remembered too; a failed attempt
        // also counts against the budget.
        Sheet& sheet = sheets_[key];
        sheet.lastUsed = frame_;
        sheet.pixelsPerUnit = std::exp2(static_cast<float>(step) / kStepsPerDoubling);
        return Bake(sheet, *copy.look, copy.tint, copy.mirrored) ? &sheet : nullptr;
    }
    // Over the frame's budget: the nearest size of the same look, if there is one.
    Sheet* nearest = nullptr;
    // Keys sort by look, tint, mirroring and then step, so starting from INT_MIN visits every size
    // of this look in rising order. With steps 10 and 14 at hand, 13 takes 14, while 12 is equally
    // far from both and keeps the first, 10.
    int distance = INT_MAX;
    for (auto it = sheets_.lower_bound({copy.look->id, tint, copy.mirrored, INT_MIN});
         it != sheets_.end() && std::get<0>(it->first) == copy.look->id && std::get<1>(it->first) == tint &&
         std::get<2>(it->first) == copy.mirrored;
         ++it) {
        if (it->second.texture && std::abs(std::get<3>(it->first) - step) < distance) {
            distance = std::abs(std::get<3>(it->first) - step);
            nearest = &it->second;
        }
    }
    // Standing in counts as use, which keeps the sheet from being swept.
    if (nearest) nearest->lastUsed = frame_;
    return nearest;
}

// Draws every heading at twice the size into a temporary texture, reads it back and halves it,
// which smooths the edges. The result is kept twice: packed for blending into the frame's pixels,
// and as a texture for the renderer. Returning false leaves the sheet without a texture, which
// Find takes as failed.
bool SdlShapePictures::Bake(Sheet& sheet, const Platform::ShapeLook& look, const Platform::Color& tint, bool mirrored) {
    // The shape's full width at any turn, plus a pixel on either side: radius 10 at 1.5 pixels per
    // unit gives 30 + 2 = 32.
    sheet.cell = static_cast<int>(std::ceil(2.0f * look.radius * sheet.pixelsPerUnit)) + 2;
    if (sheet.cell > kMaxCell || look.indices.empty()) return false;
    const int cell = sheet.cell;
    const int width = 2 * cell * kColumns, height = 2 * cell * kRows;
    SDL_Texture* work = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!work) return false;
    ++bakes_;
    // The caller may be in the middle of a frame, so its target is remembered and put back below,
    // before the read is checked, so that a failed read restores it as well.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, work);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // With every vertex opaque there is nothing to mix, so triangles simply overwrite the cleared
    // background.
    const bool opaque = std::all_of(look.vertices.begin(), look.vertices.end(),
                                    [](const Platform::DrawVertex& vertex) { return vertex.color.a >= 1.0f; });
    SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The tint's alpha stays out of the sheet, as it does out of the key; baking it in would fade
    // copies twice.
    const Platform::Color colorTint{tint.r, tint.g, tint.b, 1.0f};
    indices_.assign(look.indices.begin(), look.indices.end());
    for (int heading = 0; heading < kHeadings; ++heading) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(heading) / kHeadings;
        const float cosine = std::cos(angle), sine = std::sin(angle);
        // The middle of the double-sized cell: with a cell of 32, heading 0 is centred on (32, 32)
        // of its 64 by 64 square.
        const glm::vec2 centre(static_cast<float>(2 * cell * (heading % kColumns) + cell),
                               static_cast<float>(2 * cell * (heading / kColumns) + cell));
        vertices_.resize(look.vertices.size());
        for (size_t i = 0; i < look.vertices.size(); ++i) {
            // Shape coordinates grow upwards and picture rows downwards, hence the minus on y
            // below.
            const glm::vec2 at = Place(look.vertices[i].position, cosine, sine, mirrored, 2.0f * sheet.pixelsPerUnit);
            vertices_[i] = {
                {centre.x + at.x, centre.y - at.y}, ToSdlColor(look.vertices[i].color * colorTint), {0.0f, 0.0f}};
        }
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    }
    pixels_.resize(static_cast<size_t>(width) * height);
    const bool read =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), width * 4) == 0;
    SDL_SetRenderTarget(renderer_, target);
    SDL_DestroyTexture(work);
    if (!read) return false;

    // Each finished pixel averages two neighbours in one row and the two beneath them, so pixel
    // (3, 1) comes from columns 6 and 7 of rows 2 and 3.
    const int halfWidth = width / 2, halfHeight = height / 2;
    halved_.resize(static_cast<size_t>(halfWidth) * halfHeight);
    for (int y = 0; y < halfHeight; ++y) {
        const Uint32* top = pixels_.data() + static_cast<size_t>(2 * y) * width;
        const Uint32* bottom = top + width;
        for (int x = 0; x < halfWidth; ++x)
            halved_[static_cast<size_t>(y) * halfWidth + x] =
                Average(top[2 * x], top[2 * x + 1], bottom[2 * x], bottom[2 * x + 1]);
    }
    sheet.cells.resize(kHeadings);
    for (int heading = 0; heading < kHeadings; ++heading)
        sheet.cells[heading].Pack(halved_.data(), halfWidth,
                                  {cell * (heading % kColumns), cell * (heading / kColumns), cell, cell});
    sheet.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, halfWidth, halfHeight);
    if (!sheet.texture) return false;
    SDL_UpdateTexture(sheet.texture, nullptr, halved_.data(), halfWidth * 4);
    SDL_SetTextureBlendMode(sheet.texture, SDL_BLENDMODE_BLEND);
    return true;
}

// Works in canvas units, so the renderer's own scale has to be in force, and Draw restores it
// around this call. The copy's exact angle and size are used, and its tint goes in with alpha
// included.
void SdlShapePictures::DrawTriangles(const Platform::ShapeCopy& copy, float canvasHeight) {
    const float cosine = std::cos(copy.angle), sine = std::sin(copy.angle);
    const Platform::ShapeLook& look = *copy.look;
    vertices_.resize(look.vertices.size());
    for (size_t i = 0; i < look.vertices.size(); ++i) {
        const glm::vec2 at =
            copy.position + Place(look.vertices[i].position, cosine, sine, copy.mirrored, copy.pixelsPerUnit);
        vertices_[i] = {{at.x, canvasHeight - at.y}, ToSdlColor(look.vertices[i].color * copy.tint), {0.0f, 0.0f}};
    }
    indices_.assign(look.indices.begin(), look.indices.end());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

void SdlShapePictures::Draw(const Platform::DrawList& list, const Platform::DrawBatch& batch, float canvasHeight,
                            const SdlFramePixels& frame, SdlFrameDamage& drawnOn) {
    if (frame.Ready()) frame.Take();
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    const SDL_Rect viewport = SdlFramePixels::OutputViewport(renderer_);
    // From here positions are worked out in output pixels, so SDL must not scale them a second
    // time; the scale is put back at the end.
    SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
    const float turn = 2.0f * std::numbers::pi_v<float> / kHeadings;
    for (uint32_t i = batch.firstCopy; i < batch.firstCopy + batch.copyCount && i < list.copies.size(); ++i) {
        const Platform::ShapeCopy& copy = list.copies[i];
        const float pixelsPerUnit = copy.pixelsPerUnit * scaleY;
        // Written as a negated comparison so that a size that is not a number is skipped as well.
        if (!copy.look || !(pixelsPerUnit > 0.0f) || copy.tint.a <= 0.0f) continue;
        const Sheet* sheet = Find(copy, pixelsPerUnit);
        if (!sheet) {
            // The shape's reach about its origin, whichever way it turns.
            const float reach = copy.look->radius * pixelsPerUnit + 2.0f;
            const float x = copy.position.x * scaleX, y = (canvasHeight - copy.position.y) * scaleY;
            drawnOn.Mark({static_cast<int>(std::floor(x - reach)), static_cast<int>(std::floor(y - reach)),
                          static_cast<int>(std::ceil(2.0f * reach)) + 1,
                          static_cast<int>(std::ceil(2.0f * reach)) + 1});
            SDL_RenderSetScale(renderer_, scaleX, scaleY);
            DrawTriangles(copy, canvasHeight);
            SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
            continue;
        }
        // The remainder of a negative number is negative in C++, so kHeadings is added and the
        // remainder taken again: one step backwards, -1, becomes kHeadings - 1.
        const int heading = ((static_cast<int>(std::lround(copy.angle / turn)) % kHeadings) + kHeadings) % kHeadings;
        const int cell = sheet->cell;
        SDL_Rect from{cell * (heading % kColumns), cell * (heading / kColumns), cell, cell};
        // Differs from 1 through rounding to a step, or more when Find lent another size. A cell
        // of 32 stays 32 at a stretch of 1.01 and becomes 48 at 1.5.
        const float stretch = pixelsPerUnit / sheet->pixelsPerUnit;
        // Within a step of its sheet a copy is drawn at the sheet's size, pixel for pixel.
        const float side = static_cast<float>(cell) * (std::abs(stretch - 1.0f) < 0.012f ? 1.0f : stretch);
        const float centreX = copy.position.x * scaleX, centreY = (canvasHeight - copy.position.y) * scaleY;
        SDL_Rect to{static_cast<int>(std::lround(centreX - side * 0.5f)),
                    static_cast<int>(std::lround(centreY - side * 0.5f)), static_cast<int>(std::lround(side)),
                    static_cast<int>(std::lround(side))};
        if (to.w <= 0 || to.x >= viewport.w || to.y >= viewport.h || to.x + to.w <= 0 || to.y + to.h <= 0) continue;
        if (to.w != cell) {
            // A stretched copy must lie inside the viewport, or SDL stretches it through a
            // picture of its own: cut the edges off here, from both rectangles alike.
            const float ratio = static_cast<float>(cell) / static_cast<float>(to.w);
            // A cell of 32 drawn 64 wide at x = -10 has a ratio of 0.5: 10 pixels go from the
            // target, leaving 54 from x = 0, and 5 from the source, leaving 27.
            const int left = std::max(0, -to.x), top = std::max(0, -to.y);
            const int right = std::max(0, to.x + to.w - viewport.w), bottom = std::max(0, to.y + to.h - viewport.h);
            from.x += static_cast<int>(left * ratio);
            from.y += static_cast<int>(top * ratio);
            from.w -= static_cast<int>((left + right) * ratio);
            from.h -= static_cast<int>((top + bottom) * ratio);
            to = {to.x + left, to.y + top, to.w - left - right, to.h - top - bottom};
            if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) continue;
        }
        drawnOn.Mark(to);
        if (to.w == cell && frame.Ready() && !sheet->cells.empty()) {
            frame.Blend(sheet->cells[heading], to.x, to.y, ToByte(copy.tint.a));
            continue;
        }
        const bool faded = copy.tint.a < 1.0f;
        // The texture is shared by all copies using this sheet, so the alpha is set back to 255
        // afterwards or later opaque copies would fade too.
        if (faded) SDL_SetTextureAlphaMod(sheet->texture, ToByte(copy.tint.a));
        SDL_RenderCopy(renderer_, sheet->texture, &from, &to);
        if (faded) SDL_SetTextureAlphaMod(sheet->texture, 255);
    }
    SDL_RenderSetScale(renderer_, scaleX, scaleY);
}

}  // namespace Frontend::Sdl
