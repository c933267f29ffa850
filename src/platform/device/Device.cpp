/*
 * Supplies the install's identifier and passes addresses to the shell. UniqueIdentifier looks in
 * memory, then in the data folder, and makes and stores a new one only when both come up empty.
 * Storing is best effort: a failure is logged and the identifier still serves this run.
 */
#include "platform/device/Device.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <random>
#include <span>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/random/Entropy.h"

namespace Platform {

namespace {

constexpr size_t kIdentifierLength = 32;

bool IsIdentifier(const std::string& text) {
    if (text.size() != kIdentifierLength) return false;
    // The cast matters because isdigit is undefined for negative values, which a plain char may
    // hold. Uppercase A to F is refused.
    for (const char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'a' || c > 'f')) return false;
    return true;
}

}  // namespace

Device::Device(Engine& engine) : engine_(engine), version_(FLYWAYS_VERSION) {}

const std::string& Device::UniqueIdentifier() {
    if (!identifier_.empty()) return identifier_;
    if (auto stored = ReadStoredIdentifier()) {
        identifier_ = std::move(*stored);
        return identifier_;
    }
    identifier_ = MakeIdentifier();
    StoreIdentifier(identifier_);
    return identifier_;
}

std::string Device::MakeIdentifier() const {
    // Each 32-bit word prints as 8 digits, so 32 / 8 = 4 words.
    std::array<uint32_t, kIdentifierLength / 8> words{};
    if (engine_.options().seededIdentity) {
        for (uint32_t& word : words) word = engine_.random().NextUInt();
    } else if (!Entropy::Fill(std::as_writable_bytes(std::span(words)))) {
        // Old kernels lack getrandom; the standard device reads the same pool another way.
        Log::Write(LogLevel::Warning, "Device: getrandom failed; the identifier comes from std::random_device");
        std::random_device device;
        for (uint32_t& word : words) word = device();
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string made;
    made.reserve(kIdentifierLength);
    // Highest four bits first, with leading zeros kept: 0x1F becomes "0000001f", so the length is
    // 32 whatever the values.
    for (const uint32_t bits : words)
        for (int shift = 28; shift >= 0; shift -= 4) made += kDigits[(bits >> shift) & 0xF];
    return made;
}

std::optional<std::string> Device::ReadStoredIdentifier() const {
    const auto& folder = engine_.options().dataFolder;
    if (folder.empty()) return std::nullopt;
    std::ifstream in(folder / kIdentifierFile);
    std::string text;
    // Extraction stops at whitespace, so the newline StoreIdentifier writes does not reach the
    // length check.
    if (!in || !(in >> text)) return std::nullopt;
    if (!IsIdentifier(text)) {
        Log::Write(LogLevel::Warning, "Device: the stored device identifier is damaged; making a new one");
        return std::nullopt;
    }
    return text;
}

void Device::StoreIdentifier(const std::string& identifier) const {
    const auto& folder = engine_.options().dataFolder;
    if (folder.empty()) return;
    std::error_code error;
    // The error is not checked here; a folder that could not be made shows up when the temporary
    // file fails to write.
    std::filesystem::create_directories(folder, error);
    // Write beside the file and rename, so a crash mid-write never leaves half an identifier.
    const auto file = folder / kIdentifierFile;
    const auto temporary = folder / (std::string(kIdentifierFile) + ".tmp");
    {
        // The inner scope closes the stream before the rename below.
        std::ofstream out(temporary, std::ios::trunc);
        out << identifier << '\n';
        // Flushing brings a failed open or write to light here; the destructor would swallow it.
        if (!out.flush()) {
            Log::Write(LogLevel::Warning,
                       "Device: cannot write " + temporary.string() + "; the identifier lasts this run only");
            return;
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        Log::Write(LogLevel::Warning, "Device: cannot store the device identifier: " + error.message());
    }
}

void Device::OpenUrl(const std::string& url) {
    // Recorded before the opener runs, and also when none is installed.
    openedUrls_.push_back(url);
    if (opener_) opener_(url);
}

}  // namespace Platform
