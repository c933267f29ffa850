/*
 * Turns the purchases and per-minute earnings gathered during play into a readable text and a CSV
 * table. Both formats walk the same two lists in the order they were added and end with the result
 * of LongestWait, so they agree on it. WriteCsv stores the table on disk.
 */
#include "app/headless/ProgressReport.h"

#include <cstdio>
#include <fstream>

#include "game/user/MoneyText.h"
#include "platform/storage/Storage.h"

namespace App {

namespace {

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", seconds);
    return text;
}

bool IsMilestone(const std::string& kind) { return kind == "destination" || kind == "zone" || kind == "map"; }

}  // namespace

// Measures the gap before each purchase and then the one after the last, so purchases must have
// been added in time order. With purchases at 10, 40 and 45 s and 100 s played, the gaps are 10,
// 30, 5 and 55, and the result runs from 45 to 100. Without purchases it is the whole time played.
ProgressReport::Wait ProgressReport::LongestWait() const {
    Wait longest;
    double previous = 0.0;
    for (const Purchase& purchase : _purchases) {
        // The strict comparison keeps the earliest of equally long waits.
        if (purchase.time - previous > longest.Seconds()) longest = {previous, purchase.time};
        previous = purchase.time;
    }
    if (_played - previous > longest.Seconds()) longest = {previous, _played};
    return longest;
}

std::string ProgressReport::Text() const {
    std::string text = "progression over " + Seconds(_played) + " s of play\n";
    int airplanes = 0;
    int incomes = 0;
    int merges = 0;
    text += "destinations, zones and maps bought:\n";
    for (const Purchase& purchase : _purchases) {
        // Each comparison adds 1 when it holds and 0 otherwise.
        airplanes += purchase.kind == "airplane";
        incomes += purchase.kind == "income";
        merges += purchase.kind == "merge";
        // Every purchase has been counted by now; only milestones get a line of their own.
        if (!IsMilestone(purchase.kind)) continue;
        text += "  " + Seconds(purchase.time) + " s  " + purchase.kind + " " + std::to_string(purchase.number) +
                " of map " + std::to_string(purchase.map) + " for " + Game::MoneyText::Of(purchase.price) + "\n";
    }
    text += "airplanes bought: " + std::to_string(airplanes) + ", income upgrades: " + std::to_string(incomes) +
            ", merges: " + std::to_string(merges) + "\n";
    text += "coins per minute:\n";
    for (const Minute& minute : _minutes)
        text += "  " + Seconds(minute.time) + " s  " + std::to_string(minute.earned) + "\n";
    const Wait wait = LongestWait();
    text += "longest wait between purchases: " + Seconds(wait.Seconds()) + " s (from " + Seconds(wait.from) + " s to " +
            Seconds(wait.to) + " s)\n";
    return text;
}

std::string ProgressReport::Csv() const {
    std::string csv = "time,event,map,number,value\n";
    for (const Purchase& purchase : _purchases)
        csv += Seconds(purchase.time) + "," + purchase.kind + "," + std::to_string(purchase.map) + "," +
               std::to_string(purchase.number) + "," + std::to_string(purchase.price) + "\n";
    for (const Minute& minute : _minutes)
        csv += Seconds(minute.time) + ",coins_per_minute,,," + std::to_string(minute.earned) + "\n";
    const Wait wait = LongestWait();
    // The time column holds the end of the wait and the value column its length, so a wait from 45
    // to 100 s gives 100.00,longest_wait,,,55.00.
    csv += Seconds(wait.to) + ",longest_wait,,," + Seconds(wait.Seconds()) + "\n";
    return csv;
}

bool ProgressReport::WriteCsv(const std::filesystem::path& path) const {
    // In one step, as the save file: a full disk leaves no cut report behind.
    Platform::Storage folder(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
    // Storage takes a folder and a name inside it, hence the split path; a bare file name uses the
    // current folder.
    const Platform::StorageResult written = folder.ReplaceAtomically(path.filename().string(), Csv());
    if (!written) {
        std::fprintf(stderr, "flyways: cannot write the report to \"%s\": %s\n", path.string().c_str(),
                     written.reason.c_str());
        return false;
    }
    return true;
}

}  // namespace App
