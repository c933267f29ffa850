// flyways-save: the player's save file "PlayerProgress.dat" from the command line.
//
//   flyways-save decode FILE       prints the record's JSON text
//   flyways-save encode JSON OUT   frames a JSON text (a file, or - for standard input) as a save file
//   flyways-save check FILE        checks that the file reads and that the record keeps its rules
//
// Every failure ends with one line on standard error and a non-zero exit: 1 for a file that is
// malformed or inconsistent, 2 for a wrong command line or a file that cannot be read or written.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "game/user/BinaryStringFraming.h"
#include "game/user/PrefsManager.h"
#include "game/user/SaveFileCodec.h"
#include "game/user/UserProgressCheck.h"
#include "game/user/UserProgressJson.h"
#include "platform/storage/RegularFile.h"
#include "platform/storage/Storage.h"

namespace {

using Helpers::User::UserProgressCheck;
using Helpers::User::UserProgressJson;
using Helpers::UserData::BinaryStringFraming;
using Helpers::UserData::SaveFileCodec;

constexpr int kMalformed = 1;
constexpr int kUsage = 2;

int Fail(const std::string& subject, const std::string& problem, int code) {
    std::cerr << "flyways-save: " << subject << ": " << problem << '\n';
    return code;
}

int Usage() {
    std::cerr << "usage: flyways-save decode FILE | encode JSON OUT | check FILE\n";
    return kUsage;
}

std::optional<std::string> ReadAll(const std::string& path) {
    if (path == "-") return std::string(std::istreambuf_iterator<char>(std::cin), {});
    // As the game reads it: a regular file, no larger than a save may be.
    return Platform::RegularFile::ReadText(path, nullptr, Helpers::UserData::PrefsManager::kMaxFileSize);
}

int Decode(const std::string& path) {
    const auto bytes = ReadAll(path);
    if (!bytes) return Fail(path, "cannot be read", kUsage);
    std::string problem;
    const auto text = BinaryStringFraming::Unwrap(*bytes, &problem);
    if (!text) return Fail(path, problem, kMalformed);
    std::cout << *text << '\n';
    return 0;
}

int Encode(const std::string& jsonPath, const std::string& outPath) {
    auto text = ReadAll(jsonPath);
    if (!text) return Fail(jsonPath, "cannot be read", kUsage);
    // A text that ends in a line break is still the same record; the game writes none.
    while (!text->empty() && (text->back() == '\n' || text->back() == '\r')) text->pop_back();
    std::string problem;
    if (!UserProgressJson::FromText(*text, &problem)) return Fail(jsonPath, problem, kMalformed);
    const auto bytes = BinaryStringFraming::Wrap(*text);
    if (!bytes) return Fail(jsonPath, "too long for a save file", kMalformed);
    const std::filesystem::path out(outPath);
    Platform::Storage folder(out.has_parent_path() ? out.parent_path() : std::filesystem::path("."));
    const auto written = folder.ReplaceAtomically(out.filename().string(), *bytes);
    if (!written) return Fail(outPath, written.reason, kUsage);
    return 0;
}

int Check(const std::string& path) {
    const auto bytes = ReadAll(path);
    if (!bytes) return Fail(path, "cannot be read", kUsage);
    std::string problem;
    const auto record = SaveFileCodec::Decode(*bytes, &problem);
    if (!record) return Fail(path, problem, kMalformed);
    if (const auto broken = UserProgressCheck::FindProblem(*record)) return Fail(path, *broken, kMalformed);
    std::cout << path << ": ok, " << record->MapSaveDatas.size() << " map(s), level " << record->Level << ", "
              << record->CoinAmount << " coins\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    if (command == "decode" && argc == 3) return Decode(argv[2]);
    if (command == "encode" && argc == 4) return Encode(argv[2], argv[3]);
    if (command == "check" && argc == 3) return Check(argv[2]);
    return Usage();
}
