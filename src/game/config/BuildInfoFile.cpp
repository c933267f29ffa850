/*
 * Supplies the build description as a text resource, read from the path compiled in as
 * FLYWAYS_BUILD_INFO_FILE.
 */
#include "game/config/BuildInfoFile.h"

#include <fstream>
#include <sstream>
#include <string>

#include "platform/resources/Resources.h"
#include "platform/storage/RegularFile.h"

namespace Game::Config {

std::filesystem::path BuildInfoFile::Path() { return FLYWAYS_BUILD_INFO_FILE; }

bool BuildInfoFile::AddTo(Platform::Resources& resources) {
    // Asked first, so a text already there is kept and the file is not read.
    if (resources.TryLoadText(kResourcePath)) return true;
    auto text = Platform::RegularFile::ReadText(Path());
    if (!text) return false;
    resources.AddText(std::string(kResourcePath), std::move(*text));
    return true;
}

}  // namespace Game::Config
