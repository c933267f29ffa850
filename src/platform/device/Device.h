#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

class Engine;

enum class RuntimePlatform { Desktop, Android };

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

// Facts about the device the game runs on, and the one thing it asks of the device's shell: opening
// a store address. The values a test or the simulation needs to vary have setters.
class Device {
public:
    using UrlOpener = std::function<void(const std::string& url)>;

    explicit Device(Engine& engine);
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // The application's version ("0.1.0"), as the build stamps it.
    const std::string& Version() const { return version_; }
    void SetVersion(std::string version) { version_ = std::move(version); }

    RuntimePlatform Kind() const { return kind_; }
    void SetKind(RuntimePlatform kind) { kind_ = kind; }

    // An identifier made once per install: 32 lowercase hexadecimal digits from the system's entropy
    // (from the engine's random source when the engine was asked for a seeded identity) and kept in
    // the file "device_id" of the data folder (in memory only when the engine has no data folder).
    // A missing or damaged file gets a new identifier.
    const std::string& UniqueIdentifier();

    NetworkReachability InternetReachability() const { return reachability_; }
    void SetInternetReachability(NetworkReachability reachability) { reachability_ = reachability; }

    // Asks the shell to open an address (a store page). Every address is recorded; a back end that
    // can really open one installs its opener.
    void OpenUrl(const std::string& url);
    void SetUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

    static constexpr const char* kIdentifierFile = "device_id";

private:
    std::string MakeIdentifier() const;
    [[nodiscard]] std::optional<std::string> ReadStoredIdentifier() const;
    void StoreIdentifier(const std::string& identifier) const;

    Engine& engine_;
    std::string version_;
    RuntimePlatform kind_ = RuntimePlatform::Desktop;
    NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalArea;
    std::string identifier_;
    UrlOpener opener_;
    std::vector<std::string> openedUrls_;
};

}  // namespace Platform
