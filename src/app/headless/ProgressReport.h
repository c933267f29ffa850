#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace App {

// What the bot's play came to: every purchase with its game time, the coins earned in each
// minute, and the longest wait between two purchases. Printed as text and written as CSV.
class ProgressReport {
public:
    static constexpr const char* kCsvFileName = "report.csv";

    struct Purchase {
        double time = 0.0;
        std::string kind;  // "destination", "zone", "map", "airplane", "income", "merge"
        int32_t map = 0;
        int32_t number = 0;  // the destination, zone or map bought; the button level after it
        int64_t price = 0;
    };
    struct Minute {
        double time = 0.0;  // when the minute ended
        int64_t earned = 0;
    };
    struct Wait {
        double from = 0.0;
        double to = 0.0;
        double Seconds() const { return to - from; }
    };

    void AddPurchase(Purchase purchase) { _purchases.push_back(std::move(purchase)); }
    // The coins earned in the minute that ended at `time`.
    void AddMinute(double time, int64_t earned) { _minutes.push_back({time, earned}); }
    void SetPlayed(double seconds) { _played = seconds; }

    const std::vector<Purchase>& Purchases() const { return _purchases; }
    const std::vector<Minute>& Minutes() const { return _minutes; }
    double Played() const { return _played; }
    // From the start of play to the first purchase, between purchases, and after the last to the end.
    Wait LongestWait() const;

    std::string Text() const;
    std::string Csv() const;
    // Writes the CSV; false (after a message) when it cannot.
    [[nodiscard]] bool WriteCsv(const std::filesystem::path& path) const;

private:
    std::vector<Purchase> _purchases;
    std::vector<Minute> _minutes;
    double _played = 0.0;
};

// Draws the report somewhere else as well (a chart next to the CSV where the window front end can
// draw one); unset, nothing is drawn.
using ReportChart = std::function<bool(const ProgressReport& report, const std::filesystem::path& csvPath)>;

}  // namespace App
