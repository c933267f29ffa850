#include "frontend/sdl/SdlPngFile.h"

#include <SDL_image.h>

#include "platform/storage/Storage.h"

namespace Frontend::Sdl {

namespace {

// An SDL stream that appends what is written to a string; it can tell where it stands, which is all
// the PNG encoder asks of it.
SDL_RWops* StringWriter(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        const auto size = static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
        if ((whence == RW_SEEK_CUR || whence == RW_SEEK_END) && offset == 0) return size;
        return SDL_SetError("a PNG in memory is written straight through");
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

}  // namespace

bool SdlPngFile::Write(SDL_Surface* surface, const std::filesystem::path& file, std::string& error) {
    // Blending leaves the frame's alpha a little below opaque here and there; what was drawn is
    // the colours alone.
    SDL_Surface* opaque = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
    if (!opaque) {
        error = "could not encode " + file.string() + ": " + SDL_GetError();
        return false;
    }
    std::string bytes;
    SDL_RWops* stream = StringWriter(bytes);
    const bool encoded = stream && IMG_SavePNG_RW(opaque, stream, 1) == 0;
    SDL_FreeSurface(opaque);
    if (!encoded) {
        error = "could not encode " + file.string() + ": " + IMG_GetError();
        return false;
    }
    const std::filesystem::path parent = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::error_code missing;
    // The storage makes its folder; a picture goes only where the caller has a folder already.
    if (!std::filesystem::is_directory(parent, missing)) {
        error = "could not write " + file.string() + ": no folder " + parent.string();
        return false;
    }
    Platform::Storage folder(parent);
    const Platform::StorageResult written = folder.ReplaceAtomically(file.filename().string(), bytes);
    if (!written) {
        error = "could not write " + file.string() + ": " + written.reason;
        return false;
    }
    return true;
}

}  // namespace Frontend::Sdl
