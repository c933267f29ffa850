/*
 * Builds the engine's draw list, draws it with a software renderer into a picture of the list's
 * screen size, and saves that as PNG.
 */
#include "frontend/sdl/SdlScreenshot.h"

#include <cmath>

#include "frontend/sdl/SdlDrawListRenderer.h"
#include "frontend/sdl/SdlLibraries.h"
#include "frontend/sdl/SdlOffscreenTarget.h"
#include "platform/engine/Engine.h"
#include "platform/render/SceneDrawer.h"

namespace Frontend::Sdl {

bool SdlScreenshot::Save(Platform::Engine& engine, const std::filesystem::path& file, std::string& error) {
    // Declared first so that it is destroyed last, after the target and renderer that need SDL.
    const auto libraries = SdlLibraries::Start(0, error);
    if (!libraries) return false;
    Platform::DrawList list;
    Platform::SceneDrawer drawer;
    drawer.Build(engine, list);
    const auto target = SdlOffscreenTarget::Create(static_cast<int>(std::lround(list.screenSize.x)),
                                                   static_cast<int>(std::lround(list.screenSize.y)), error);
    if (!target) return false;
    SdlDrawListRenderer renderer(target->Renderer(), engine.options().assetsFolder);
    renderer.SetOutputSurface(target->Surface());
    renderer.Draw(list);
    // Carries out drawing commands SDL may still have queued, before the surface is read.
    SDL_RenderPresent(target->Renderer());
    return target->SavePng(file, error);
}

}  // namespace Frontend::Sdl
