// One save and one load of the player's progress, in microseconds, beside a plain write of the same
// bytes (open, write, fsync, close) as the baseline: what the atomic replace and the backup cost.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/user/MapSaveData.h"
#include "game/user/PrefsManager.h"
#include "game/user/SaveFileCodec.h"
#include "platform/core/Log.h"
#include "platform/storage/Storage.h"

namespace {

using Helpers::User::MapSaveData;
using Helpers::User::UserProgress;
using Helpers::UserData::PrefsManager;
using Helpers::UserData::SaveFileCodec;

// A player some hours in: three maps with airplanes of several levels.
UserProgress TypicalRecord() {
    // Built by hand with fixed values, so every benchmark here works on the same data from run to
    // run.
    UserProgress progress;
    progress.UserId = "0123456789abcdef0123456789abcdef";
    progress.CoinAmount = 987654321;
    progress.Level = 60;
    progress.CameraPos = {12.25f, -3.5f, -10.0f};
    for (int map = 0; map < 3; ++map) {
        MapSaveData record = MapSaveData{}.Initialize(map);
        // Adds seven entries per map, levels 1 to 7, with the second value cycling 1, 2, 0, 1, 2,
        // 0, 1; over three maps that makes 21.
        for (int level = 1; level < 8; ++level) record.AirPlanes.push_back({level, level % 3});
        progress.MapSaveDatas.push_back(record);
    }
    progress.CurrentMapID = 2;
    return progress;
}

// Owns one temporary directory for the length of one benchmark function. Declare it before the
// storage that uses it: locals are destroyed in reverse order, so the directory is then removed
// last.
class Folder {
public:
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "flyways-bench-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so pattern holds the real name afterwards; path is
        // set only when that succeeds.
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~Folder() {
        // The error_code overload reports a failed removal here instead of throwing, since an
        // exception leaving a destructor would end the program.
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    std::filesystem::path path;
};

void Serialise(benchmark::State& state) {
    const UserProgress progress = TypicalRecord();
    size_t bytes = 0;
    for (auto _ : state) {
        auto encoded = SaveFileCodec::Encode(progress);
        bytes = encoded->size();
        // Makes the result count as used, so the optimiser cannot drop the encoding being timed.
        benchmark::DoNotOptimize(encoded);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void PlainWriteBaseline(benchmark::State& state) {
    Folder folder;
    // Encoded once before the loop, so the baseline times file work alone.
    const std::string bytes = *SaveFileCodec::Encode(TypicalRecord());
    const auto path = folder.path / "plain.dat";
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
        ::fsync(fd);
        ::close(fd);
    }
}

void Save(benchmark::State& state) {
    Folder folder;
    Platform::Storage storage(folder.path);
    PrefsManager prefs(storage);
    UserProgress progress = TypicalRecord();
    for (auto _ : state) {
        // Changes the record before each save, so no two saves in a row store the same progress.
        ++progress.CoinAmount;
        if (!prefs.Save(progress)) state.SkipWithError("the save failed");
    }
}

void Load(benchmark::State& state) {
    Folder folder;
    Platform::Storage storage(folder.path);
    PrefsManager prefs(storage);
    // The loop needs a stored record to read; saving it here keeps the write out of the load time.
    if (!prefs.Save(TypicalRecord())) {
        state.SkipWithError("the first save failed");
        return;
    }
    for (auto _ : state) {
        auto record = prefs.Load();
        if (!record) state.SkipWithError("the load failed");
        benchmark::DoNotOptimize(record);
    }
}

}  // namespace

BENCHMARK(Serialise)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainWriteBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(Save)->Unit(benchmark::kMicrosecond);
BENCHMARK(Load)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // An empty sink keeps log lines out of the benchmark report.
    Platform::Log::SetSink([](Platform::LogLevel, std::string_view) {});
    benchmark::Initialize(&argc, argv);
    // Initialize has already taken out the flags it knows, so whatever is left is a mistake on the
    // command line.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
