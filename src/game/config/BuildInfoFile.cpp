#include "game/config/BuildInfoFile.h"

#include <fstream>
#include <sstream>
#include <string>

#include "platform/resources/Resources.h"

namespace Game::Config {

std::filesystem::path BuildInfoFile::Path() { return FLYWAYS_BUILD_INFO_FILE; }

bool BuildInfoFile::AddTo(Platform::Resources& resources) {
    if (resources.TryLoadText(kResourcePath)) return true;
    std::ifstream in(Path(), std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return false;
    resources.AddText(std::string(kResourcePath), std::move(text).str());
    return true;
}

}  // namespace Game::Config
