/*
 * Starts the SDL subsystems, then SDL_ttf, and undoes the first if the second fails, so an object
 * exists only when both are running. Its destructor gives both back in reverse order.
 */
#include "frontend/sdl/SdlLibraries.h"

#include <SDL_ttf.h>

namespace Frontend::Sdl {

std::unique_ptr<SdlLibraries> SdlLibraries::Start(Uint32 subsystems, std::string& error) {
    if (SDL_InitSubSystem(subsystems) != 0) {
        error = std::string("SDL could not start: ") + SDL_GetError();
        return nullptr;
    }
    if (TTF_Init() != 0) {
        error = std::string("SDL_ttf could not start: ") + TTF_GetError();
        SDL_QuitSubSystem(subsystems);
        return nullptr;
    }
    return std::unique_ptr<SdlLibraries>(new SdlLibraries(subsystems));
}

SdlLibraries::~SdlLibraries() {
    TTF_Quit();
    SDL_QuitSubSystem(subsystems_);
}

}  // namespace Frontend::Sdl
