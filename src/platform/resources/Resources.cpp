/*
 * Turns resource paths into things: prefab paths into node subtrees through registered builders,
 * and extensionless asset paths into text or files under the assets folder. A text request is
 * checked for form, then looked up among the texts held in memory, then on disk. LoadText puts
 * error logging on top of TryLoadText, and LoadTextAsync calls LoadText at once but hands the
 * result over a frame later through a routine. The prefab map and the text map are separate, so
 * one path may name an entry in both.
 */
#include "platform/resources/Resources.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/engine/Engine.h"
#include "platform/routines/Routine.h"
#include "platform/storage/RegularFile.h"

namespace Platform {

namespace {

// The order is the precedence: TryLoadText tries them from the left, and LoadAllText lets only the
// first one replace a text already found.
constexpr std::array<std::string_view, 2> kTextExtensions{".json", ".txt"};

void LogError(std::string_view message, std::string_view path) {
    Log::Write(LogLevel::Error, "Resources: " + std::string(message) + " \"" + std::string(path) + "\"");
}

// The reason from ReadText already names the file, so it is logged as it stands. A file above the
// 16 MiB default limit also ends as nullopt.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::string why;
    auto text = RegularFile::ReadText(file, &why);
    if (!text) Log::Write(LogLevel::Error, "Resources: " + why);
    return text;
}

// The error_code overload makes a file that cannot be examined count as absent instead of
// throwing.
bool IsRegularFile(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

std::string_view LastPart(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Completes a text request on the frame after it was made, as a stored load would.
Routine CompleteNextFrame(std::shared_ptr<TextRequest> request, std::optional<std::string> text) {
    // Both parameters are taken by value, so the coroutine frame owns them across this stop.
    co_await NextFrame{};
    // The text and the flag are set before the signal, so a listener already sees a finished
    // request.
    request->text = std::move(text);
    request->isDone = true;
    request->completed.Emit();
}

}  // namespace

bool Resources::IsValidPath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    // A trailing slash names a folder; any other empty part is a mistake.
    std::string_view rest = path.back() == '/' ? path.substr(0, path.size() - 1) : path;
    // For "Config/config" this checks "Config", then "config", and accepts. "a//b" fails on its
    // empty middle part. Without a slash left, substr(0, npos) yields the whole rest, so the last
    // part is checked as well.
    while (true) {
        const size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        rest = rest.substr(slash + 1);
    }
}

std::filesystem::path Resources::AssetsFolder() const { return engine_.options().assetsFolder; }

// --- prefabs

void Resources::RegisterPrefab(std::string path, PrefabBuilder builder) {
    prefabs_.insert_or_assign(std::move(path), std::move(builder));
}

bool Resources::HasPrefab(std::string_view path) const { return prefabs_.find(path) != prefabs_.end(); }

Node* Resources::Instantiate(std::string_view path, Node* parent) {
    const auto found = prefabs_.find(path);
    if (found == prefabs_.end()) {
        LogError("no prefab at", path);
        return nullptr;
    }
    // A copy: the builder may register prefabs itself, which could replace this entry.
    const PrefabBuilder builder = found->second;
    const std::string name(LastPart(path));

    // BeginBuild and EndBuild must pair up on both ways out, which is why the catch block closes
    // the scope before it throws on.
    engine_.BeginBuild();
    Node& root = parent ? parent->CreateChild(name) : engine_.CreateNode(name);
    try {
        // Calling an empty std::function would throw; a prefab registered without a builder gives
        // a bare node instead.
        if (builder) builder(root);
    } catch (...) {
        // Never let a half-built prefab wake: deactivate it before the build scope closes, then drop it.
        root.SetActive(false);
        root.Destroy();
        engine_.EndBuild();
        throw;
    }
    engine_.EndBuild();
    return &root;
}

// --- text assets

void Resources::AddText(std::string path, std::string text) {
    texts_.insert_or_assign(std::move(path), std::move(text));
}

std::optional<std::string> Resources::TryLoadText(std::string_view path) const {
    // IsValidPath must come first: it turns away an empty path, on which back() would be
    // undefined.
    if (!IsValidPath(path) || path.back() == '/') return std::nullopt;
    if (const auto memory = texts_.find(path); memory != texts_.end()) return memory->second;
    for (const std::string_view extension : kTextExtensions) {
        const std::filesystem::path file = AssetsFolder() / (std::string(path) + std::string(extension));
        // The first regular file decides. If the .json exists but cannot be read, the .txt is not
        // tried.
        if (IsRegularFile(file)) return ReadFile(file);
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    // TryLoadText makes the same check silently; repeating it here tells a malformed path from a
    // missing asset in the log.
    if (!IsValidPath(path) || path.back() == '/') {
        LogError("not a resource path:", path);
        return std::nullopt;
    }
    auto text = TryLoadText(path);
    if (!text) LogError("no text asset at", path);
    return text;
}

std::vector<TextAsset> Resources::LoadAllText(std::string_view folder) const {
    std::string prefix(folder);
    // The slash keeps the prefix test below to whole folder names: "Config" becomes "Config/",
    // which "ConfigOld/a" does not start with. An empty folder stays empty and means all assets.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    if (!prefix.empty() && !IsValidPath(prefix)) {
        LogError("not a resource folder:", folder);
        return {};
    }

    std::map<std::string, std::string> found;  // path -> text; ordered by path
    const std::filesystem::path root = AssetsFolder() / prefix;
    std::error_code error;
    // A folder that is not on disk is no error, since texts in memory may still lie under the
    // prefix.
    if (std::filesystem::is_directory(root, error)) {
        for (auto it = std::filesystem::recursive_directory_iterator(root, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (!it->is_regular_file(error)) continue;
            const std::filesystem::path& file = it->path();
            const auto extension = file.extension().string();
            const auto rank = std::find(kTextExtensions.begin(), kTextExtensions.end(), extension);
            if (rank == kTextExtensions.end()) continue;
            // The file `<assets>/Config/config.json` becomes "Config/config", the same form as the
            // keys of the texts in memory.
            std::filesystem::path relative = file.lexically_relative(AssetsFolder());
            relative.replace_extension();
            const std::string path = relative.generic_string();
            // With both a .json and a .txt of one name, the .json wins, as in LoadText.
            if (found.contains(path) && rank != kTextExtensions.begin()) continue;
            if (auto text = ReadFile(file)) found.insert_or_assign(path, std::move(*text));
        }
    }
    // Texts in memory are merged last so that they replace files of the same path, the precedence
    // TryLoadText has.
    for (const auto& [path, text] : texts_)
        if (path.starts_with(prefix)) found.insert_or_assign(path, text);

    std::vector<TextAsset> assets;
    assets.reserve(found.size());
    for (auto& [path, text] : found) assets.push_back({path, std::string(LastPart(path)), std::move(text)});
    return assets;
}

std::shared_ptr<TextRequest> Resources::LoadTextAsync(std::string_view path) {
    auto request = std::make_shared<TextRequest>();
    // LoadText runs here, before the routine is made, so the path view need not outlive this call.
    // A missing asset still completes the request, with an empty text.
    engine_.routines().Start(CompleteNextFrame(request, LoadText(path)), nullptr);
    return request;
}

std::optional<std::filesystem::path> Resources::FindFile(std::string_view path,
                                                         std::initializer_list<std::string_view> extensions) const {
    if (!IsValidPath(path) || path.back() == '/') return std::nullopt;
    // Extensions are appended as given, so they must bring their own dot. Texts added in memory
    // are not considered, as they have no file.
    for (const std::string_view extension : extensions) {
        std::filesystem::path file = AssetsFolder() / (std::string(path) + std::string(extension));
        if (IsRegularFile(file)) return file;
    }
    return std::nullopt;
}

}  // namespace Platform
