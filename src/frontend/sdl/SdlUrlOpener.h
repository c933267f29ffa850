#pragma once

#include <string>

namespace Frontend::Sdl {

// Opens a web address in the desktop's browser. Only http and https addresses are handed on, so an
// address can never start a local program or open a file.
class SdlUrlOpener {
public:
    static bool IsWebAddress(const std::string& url);
    // False when the address was refused or the desktop could not open it (logged).
    static bool Open(const std::string& url);
};

}  // namespace Frontend::Sdl
