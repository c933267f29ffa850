/*
 * Checks against a real temporary folder how files are read and replaced when something unexpected
 * stands at the path. The first test runs one read per kind of path and compares outcomes; the
 * second saves over leftovers in the place of the temporary file.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <fstream>

#include "platform/storage/RegularFile.h"
#include "platform/storage/Storage.h"
#include "support/TempFolder.h"

namespace {

using Platform::FileRead;
using Platform::RegularFile;

TEST(RegularFileTest, ReadsOnlyRegularFilesWithinTheLimitAndTellsAFailingDiskApart) {
    Testing::TempFolder temp;
    const auto file = temp.path() / "text";
    std::ofstream(file) << "0123456789";
    const auto fifo = temp.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Returns an error number to make a step fail and 0 to let it go ahead, so only the reading
    // itself breaks here.
    const Platform::StorageFaults failingDisk = [](Platform::StorageStep step, const std::filesystem::path&) {
        return step == Platform::StorageStep::Read ? EIO : 0;
    };

    struct Case {
        const char* name;
        std::filesystem::path path;
        uintmax_t limit;
        Platform::StorageFaults faults;
        FileRead::Outcome outcome;
    };
    // The file holds ten bytes, so a limit of 10 still reads it and 9 doesn't: the limit is
    // inclusive.
    const Case cases[] = {
        {"a small file", file, 10, {}, FileRead::Outcome::Read},
        {"a file past the limit", file, 9, {}, FileRead::Outcome::TooLarge},
        {"a missing file", temp.path() / "none", 10, {}, FileRead::Outcome::Missing},
        {"a folder", temp.path(), 10, {}, FileRead::Outcome::NotAFile},
        // Neither waits for a writer nor reads for ever.
        {"a FIFO", fifo, 10, {}, FileRead::Outcome::NotAFile},
        {"an endless device", "/dev/zero", RegularFile::kDefaultMaxBytes, {}, FileRead::Outcome::NotAFile},
        {"a disk that fails", file, 10, failingDisk, FileRead::Outcome::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileRead read = RegularFile::Read(c.path, c.limit, c.faults);
        EXPECT_EQ(read.outcome, c.outcome);
        // Works both ways: a successful read carries no reason, and every other outcome must give
        // one.
        EXPECT_EQ(read.reason.empty(), c.outcome == FileRead::Outcome::Read);
        if (c.outcome == FileRead::Outcome::Read) {
            EXPECT_EQ(read.bytes, "0123456789");
        }
    }
}

TEST(RegularFileTest, ALeftoverTemporaryThatIsNoFileNeverBlocksTheSaves) {
    Testing::TempFolder temp;
    Platform::Storage storage(temp.path());
    // An empty folder goes; a full one is written around; a link is replaced, not followed.
    std::filesystem::create_directories(temp.path() / "a.tmp");
    std::filesystem::create_directories(temp.path() / "b.tmp" / "inside");
    std::ofstream(temp.path() / "target") << "keep";
    std::filesystem::create_symlink(temp.path() / "target", temp.path() / "c.tmp");
    for (const char* name : {"a", "b", "c"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(storage.ReplaceAtomically(name, "new"));
        EXPECT_EQ(storage.ReadBytes(name), "new");
        // The second save shows that the first one left nothing behind that blocks the next.
        ASSERT_TRUE(storage.ReplaceAtomically(name, "newer")) << "and the save after it";
    }
    // Had the save written through the link c.tmp, the new text would have ended up in this file.
    std::ifstream target(temp.path() / "target");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(target), {}), "keep");
}

}  // namespace
