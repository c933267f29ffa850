// flyways-leaderboard: the leaderboard's table of generated competitors, which the game ships in
// assets/LeaderBoard/LeaderBFakeData.json and only reads.
//
//   flyways-leaderboard generate --names FILE --seed N [--out FILE]
//       makes the table from a names list (one per line), shuffled and drawn from the seed. With
//       --out the file is replaced atomically, keeping the count settings it holds; an empty names
//       list leaves its table as it was. Without --out the table goes to standard output.
//   flyways-leaderboard add-destination FILE
//       gives every stored competitor one more destination.
//
// Every failure ends with one line on standard error and a non-zero exit: 1 for a table that does
// not read, 2 for a wrong command line or a file that cannot be read or written.

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "game/leaderboard/LeaderBFakeDataJson.h"
#include "game/leaderboard/LeaderB_FakeRankCreator.h"
#include "platform/random/Random.h"
#include "platform/storage/Storage.h"

namespace {

using Game::LeaderBoard::LeaderB_FakeRankCreator;
using Game::LeaderBoard::LeaderBFakeDataJson;

constexpr int kMalformed = 1;
constexpr int kUsage = 2;
// Names lists and tables are a few kilobytes; anything this large is not one.
constexpr std::uintmax_t kMaxInputBytes = 16u << 20;

int Fail(const std::string& subject, const std::string& problem, int code) {
    std::cerr << "flyways-leaderboard: " << subject << ": " << problem << '\n';
    return code;
}

int Usage() {
    std::cerr << "usage: flyways-leaderboard generate --names FILE --seed N [--out FILE] | add-destination FILE\n";
    return kUsage;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* problem) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        *problem = "is not a regular file";
        return std::nullopt;
    }
    if (std::filesystem::file_size(path, error) > kMaxInputBytes) {
        *problem = "is larger than 16 MiB";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    if (!in || in.bad()) {
        *problem = "cannot be read";
        return std::nullopt;
    }
    return std::move(content).str();
}

int Write(const LeaderB_FakeRankCreator& table, const std::optional<std::filesystem::path>& out) {
    const std::string text = LeaderBFakeDataJson::ToText(table);
    if (!out) {
        std::cout << text;
        return std::cout ? 0 : Fail("standard output", "cannot be written", kUsage);
    }
    Platform::Storage folder(out->has_parent_path() ? out->parent_path() : std::filesystem::path("."));
    const auto written = folder.ReplaceAtomically(out->filename().string(), text);
    if (!written) return Fail(out->string(), written.reason, kUsage);
    return 0;
}

std::optional<LeaderB_FakeRankCreator> ReadTable(const std::filesystem::path& path, int& code) {
    std::string problem;
    const auto text = ReadFile(path, &problem);
    if (!text) {
        code = Fail(path.string(), problem, kUsage);
        return std::nullopt;
    }
    auto table = LeaderBFakeDataJson::FromText(*text, &problem);
    if (!table) code = Fail(path.string(), problem, kMalformed);
    return table;
}

int Generate(int argc, char** argv) {
    std::optional<std::filesystem::path> names;
    std::optional<std::filesystem::path> out;
    std::optional<uint64_t> seed;
    for (int i = 2; i < argc; i += 2) {
        if (i + 1 >= argc) return Usage();
        const std::string_view option = argv[i];
        const std::string_view value = argv[i + 1];
        if (option == "--names") {
            names = value;
        } else if (option == "--out") {
            out = value;
        } else if (option == "--seed") {
            uint64_t number = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
            if (error != std::errc{} || end != value.data() + value.size())
                return Fail("--seed", "wants a whole number from 0 to 18446744073709551615", kUsage);
            seed = number;
        } else {
            return Usage();
        }
    }
    if (!names || !seed) return Usage();

    LeaderB_FakeRankCreator table;
    std::error_code error;
    if (out && std::filesystem::exists(*out, error)) {
        int code = 0;
        auto stored = ReadTable(*out, code);
        if (!stored) return code;
        table = std::move(*stored);
    }
    std::string problem;
    const auto text = ReadFile(*names, &problem);
    if (!text) return Fail(names->string(), problem, kUsage);
    Platform::Random random(*seed);
    table.CacheNames(*text, random);
    table.Create(random);
    return Write(table, out);
}

int AddDestination(const std::filesystem::path& path) {
    int code = 0;
    auto table = ReadTable(path, code);
    if (!table) return code;
    table->Add1Destination();
    return Write(*table, path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string_view command = argv[1];
    if (command == "generate") return Generate(argc, argv);
    if (command == "add-destination" && argc == 3) return AddDestination(argv[2]);
    return Usage();
}
