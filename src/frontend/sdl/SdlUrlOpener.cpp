/*
 * Hands an address to the desktop through SDL once its prefix has passed the check, and logs a
 * warning on refusal or failure.
 */
#include "frontend/sdl/SdlUrlOpener.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace Frontend::Sdl {

bool SdlUrlOpener::IsWebAddress(const std::string& url) {
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

bool SdlUrlOpener::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Platform::Log::Write(Platform::LogLevel::Warning, "not opening \"" + url + "\": only web addresses open");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Platform::Log::Write(Platform::LogLevel::Warning, "cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace Frontend::Sdl
