/*
 * Runs the journal against a real file in a temporary folder and a clock the test sets, and checks
 * both of its outputs: the JSON lines on disk and the lines in the log. A test sends records
 * through a journal and reads the file back through a separate stream. Covered are the exact text
 * of a record, appending by a later journal, and the fallback to the log when the file cannot be
 * opened.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "framework/analytics/AnalyticsJournal.h"
#include "framework/analytics/AnalyticsTestSupport.h"
#include "platform/core/Time.h"
#include "platform/json/JsonText.h"
#include "support/TempFolder.h"

namespace {

using Helpers::Analytics::AnalyticsJournal;
using Helpers::Analytics::AnalyticsRecord;
using Json = nlohmann::ordered_json;

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class AnalyticsJournalTest : public ::testing::Test {
protected:
    Testing::TempFolder folder;
    Platform::Time time;
    // Built from folder, so it must stay declared after it: members are initialised in declaration
    // order.
    std::filesystem::path file = folder.path() / AnalyticsJournal::kFileName;

    AnalyticsRecord Impression() {
        AnalyticsRecord record{AnalyticsRecord::kPublisher, "inter_impression", 3};
        record.Parameters["source"] = "level_view";
        return record;
    }
};

TEST_F(AnalyticsJournalTest, EachRecordIsOneJsonLineOnDiskAtOnceAndOneLogLine) {
    Testing::LogCapture log;
    AnalyticsJournal journal(file, time);
    // The clock is set after the journal was made, so 12.5 in the line shows that the time is read
    // when a record is sent.
    time.unscaledTime = 12.5;
    journal.Send(Impression());
    // Flushed per record: another reader sees it while the journal is still open.
    ASSERT_EQ(
        ReadLines(file),
        (std::vector<std::string>{
            R"({"time":12.5,"service":"publisher","event":"inter_impression","level":3,"parameters":{"source":"level_view"}})"}));
    journal.Send(AnalyticsRecord{AnalyticsRecord::kAttribution, "k2n8qf", std::nullopt});
    // at(1) throws when the second line is missing, so the test fails there instead of reading
    // past the end.
    const auto second = Platform::JsonText::Parse(ReadLines(file).at(1));
    ASSERT_TRUE(second);
    EXPECT_TRUE((*second)["level"].is_null());
    EXPECT_EQ((*second)["parameters"], Json::object());

    EXPECT_EQ(log.Count("[Analytics] publisher: inter_impression level 3 {\"source\":\"level_view\"}"), 1u);
    EXPECT_EQ(log.Count("[Analytics] attribution: k2n8qf"), 1u);
    // Debug logging shows the whole record.
    journal.SetDebugLogging(true);
    journal.Send(Impression());
    EXPECT_EQ(log.Count("[Analytics] {\"time\":12.5,\"service\":\"publisher\""), 1u);
}

TEST_F(AnalyticsJournalTest, ALaterRunAppendsToTheSameFile) {
    {
        AnalyticsJournal first(file, time);
        first.Send(Impression());
    }
    AnalyticsJournal second(file, time);
    EXPECT_EQ(second.CheckDependencies(), "");
    second.Send(Impression());
    // A journal that truncated the file on opening would leave one line here.
    EXPECT_EQ(ReadLines(file).size(), 2u);
}

TEST_F(AnalyticsJournalTest, AFileThatCannotBeOpenedIsReportedOnceAndTheLogKeepsEveryRecord) {
    // A folder where the file should be cannot be opened as a file.
    std::filesystem::create_directories(file);
    Testing::LogCapture log;
    AnalyticsJournal journal(file, time);
    EXPECT_NE(journal.CheckDependencies(), "");
    journal.Send(Impression());
    journal.Send(Impression());
    EXPECT_EQ(log.Count("Analytics records are kept in the log only"), 1u);
    EXPECT_EQ(log.Count("publisher: inter_impression"), 2u);
}

}  // namespace
