#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Game::Config {

// An application version as the stores and the configuration write it: whole numbers joined by
// dots ("1.7", "1.10", "0.1.0"), with "," accepted for "." as some locales write it. Versions
// compare part by part, so 1.10 is newer than 1.9, and missing parts count as 0 (1.6 = 1.6.0).
class AppVersion {
public:
    // Nothing for a text that is no such version (empty, letters, "1..2", a sign, an exponent).
    [[nodiscard]] static std::optional<AppVersion> Parse(std::string_view text);

    const std::vector<uint32_t>& Parts() const { return parts_; }

    friend std::strong_ordering operator<=>(const AppVersion& a, const AppVersion& b);
    friend bool operator==(const AppVersion& a, const AppVersion& b) { return (a <=> b) == 0; }

private:
    std::vector<uint32_t> parts_;
};

}  // namespace Game::Config
