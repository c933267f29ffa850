#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Signal.h"

namespace Platform {

class Engine;
class Node;

// Fills the root node of a new prefab instance: its placement, children and components.
using PrefabBuilder = std::function<void(Node& root)>;

// One text asset found by `LoadAllText`.
struct TextAsset {
    std::string path;  // resource path without extension ("Config/config")
    std::string name;  // last part of the path ("config")
    std::string text;
};

// A text load that completes on a later frame. Read `text` once `isDone` is set or `completed` fires.
class TextRequest {
public:
    std::optional<std::string> text;
    bool isDone = false;
    Signal<> completed;
};

// Stored objects by path. Prefabs are code: a builder registered under a path ("Game/AirPlane/AirPlane")
// makes the node subtree. Text assets are files under the assets folder, found by their path without
// extension ("Config/config" is `<assets>/Config/config.json`, else `.txt`); texts added in memory
// take precedence over files, so tests and tools can supply their own.
class Resources {
public:
    explicit Resources(Engine& engine) : engine_(engine) {}
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    // --- prefabs
    // Registers (or replaces) the builder of a path.
    void RegisterPrefab(std::string path, PrefabBuilder builder);
    bool HasPrefab(std::string_view path) const;
    // Makes an instance of the prefab under `parent` (a root of the active scene when null). The root
    // is named after the last part of the path; its components wake only once the whole subtree is
    // built. An unknown path logs an error and returns null.
    Node* Instantiate(std::string_view path, Node* parent = nullptr);

    // --- text assets
    // The text at a resource path; nullopt (with an error logged) when there is none.
    [[nodiscard]] std::optional<std::string> LoadText(std::string_view path) const;
    // The same without the error line, for callers that have a fallback of their own.
    [[nodiscard]] std::optional<std::string> TryLoadText(std::string_view path) const;
    // Every text asset under a folder ("CustomHaptics/Android/"), subfolders included, ordered by path.
    std::vector<TextAsset> LoadAllText(std::string_view folder) const;
    // Starts a text load that completes on the next frame.
    std::shared_ptr<TextRequest> LoadTextAsync(std::string_view path);
    // Supplies a text asset from memory.
    void AddText(std::string path, std::string text);

    // The file of any asset (sounds, images) at a resource path, trying the extensions in order.
    std::optional<std::filesystem::path> FindFile(std::string_view path,
                                                  std::initializer_list<std::string_view> extensions) const;

    // A resource path is relative, with '/' between parts and no "." or ".." parts.
    static bool IsValidPath(std::string_view path);

private:
    std::filesystem::path AssetsFolder() const;

    Engine& engine_;
    std::map<std::string, PrefabBuilder, std::less<>> prefabs_;
    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace Platform
