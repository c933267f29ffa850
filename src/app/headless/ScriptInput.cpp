/*
 * Supplies the script as a stream, either standard input or a file read whole into memory before
 * the first command runs; Open must succeed before Stream is used.
 */
#include "app/headless/ScriptInput.h"

#include <cstdio>
#include <iostream>
#include <utility>

#include "platform/storage/RegularFile.h"

namespace App {

bool ScriptInput::Open(const std::string& path) {
    _fromStandardInput = path == "-";
    if (_fromStandardInput) return true;
    std::string why;
    auto text = Platform::RegularFile::ReadText(path, &why);
    if (!text) {
        std::fprintf(stderr, "flyways: cannot read the script \"%s\": %s\n", path.c_str(), why.c_str());
        return false;
    }
    // The text is moved into the member, so the stream does not depend on the file afterwards.
    _text.str(std::move(*text));
    return true;
}

std::istream& ScriptInput::Stream() { return _fromStandardInput ? std::cin : _text; }

}  // namespace App
