/*
 * Checks the save format layer by layer: the binary frame around a text, the JSON text of a
 * record, and the codec that joins the two. Each refusal table feeds one broken input per row and
 * asks for both a failed read and a filled problem text. The round trips go the other way,
 * encoding a record, decoding it and comparing the whole. Expected frames are put together by hand
 * from shared byte constants, so a change in the written layout shows up even when writer and
 * reader still agree with each other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "game/user/BinaryStringFraming.h"
#include "game/user/SaveFileCodec.h"
#include "game/user/UserProgressJson.h"
#include "platform/random/Random.h"

namespace {

using Helpers::User::MapSaveData;
using Helpers::User::MapSavePlaneData;
using Helpers::User::UserProgress;
using Helpers::User::UserProgressJson;
using Helpers::UserData::BinaryStringFraming;
using Helpers::UserData::SaveFileCodec;

// Appends value by value because the frames contain zero bytes, and a string built from a plain
// literal would end at the first of them.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

// Seventeen bytes: one record byte followed by four little-endian 32-bit numbers, 1, -1, 1 and 0.
// The root id therefore starts at offset 1 and the version at offset 9, which is where the refusal
// cases cut.
const std::string kHeader = Bytes({0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0});
// Five bytes, a record byte and the string's id 1 in little-endian order. The length prefix of the
// text thus begins at offset 17 + 5 = 22.
const std::string kStringRecord = Bytes({0x06, 1, 0, 0, 0});

// The shortest useful frame, 22 bytes up to the length, then length 2, the two braces and the
// closing 0x0B, 26 bytes in all.
TEST(BinaryStringFramingTest, FramesATextAsOneStringStream) {
    EXPECT_EQ(*BinaryStringFraming::Wrap("{}"), kHeader + kStringRecord + Bytes({2}) + "{}" + Bytes({0x0B}));
}

// The length is written seven bits at a time, lowest first, with the top bit set while more bytes
// follow. 127 fits in one byte; 128 has seven zero bits and then a 1, giving 0x80 0x01; 16384 is
// 2^14 and needs a third byte, 2^21 a fourth.
TEST(BinaryStringFramingTest, LengthPrefixesAtTheirBoundaries) {
    struct Case {
        size_t length;
        std::string prefix;
    };
    const Case cases[] = {
        {0, Bytes({0x00})},
        {127, Bytes({0x7F})},
        {128, Bytes({0x80, 0x01})},
        {16383, Bytes({0xFF, 0x7F})},
        {16384, Bytes({0x80, 0x80, 0x01})},
        {size_t{1} << 21, Bytes({0x80, 0x80, 0x80, 0x01})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string text(c.length, 'a');
        const std::string framed = *BinaryStringFraming::Wrap(text);
        // Header, string record, prefix, text and the end byte. The size check catches a stray
        // byte that the comparison of the prefix alone would miss.
        EXPECT_EQ(framed.size(), 17 + 5 + c.prefix.size() + c.length + 1);
        EXPECT_EQ(framed.substr(22, c.prefix.size()), c.prefix);
        std::string problem;
        const auto back = BinaryStringFraming::Unwrap(framed, &problem);
        ASSERT_TRUE(back) << problem;
        EXPECT_EQ(*back, text);
    }
}

TEST(BinaryStringFramingTest, RefusesEveryMalformation) {
    // The sound frame from which the damaged ones are cut. Replacing one byte at a known offset
    // leaves the rest intact, so the refusal can only come from that byte.
    const std::string good = *BinaryStringFraming::Wrap("{}");
    const std::string end = Bytes({0x0B});
    // Builds a frame with a sound start and a freely chosen length and tail, for the cases where
    // the length and the bytes after it disagree.
    const auto withPrefix = [&](const std::string& prefix, const std::string& rest) {
        return kHeader + kStringRecord + prefix + rest;
    };
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Four length bytes carry 28 bits, so the fifth may add three more: 0x07 at most, which makes
    // 2^31 - 1. A fifth byte of 0x08 would mean 2^31, beyond a signed 32-bit length. In the case
    // of length 4 just three bytes follow, the two braces and the end byte, so the reader has to
    // compare the length with what remains before it takes the text.
    const Case cases[] = {
        {"empty file", ""},
        {"cut inside the header", good.substr(0, 10)},
        {"another first record", Bytes({0x01}) + good.substr(1)},
        {"another root id", Bytes({0x00, 2}) + good.substr(2)},
        {"another version", good.substr(0, 9) + Bytes({2}) + good.substr(10)},
        {"the root is not a string", good.substr(0, 17) + Bytes({0x05}) + good.substr(18)},
        {"the string has another id", good.substr(0, 18) + Bytes({2}) + good.substr(19)},
        {"ends before the length", kHeader + kStringRecord},
        {"length prefix of six bytes", withPrefix(Bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x00}), end)},
        {"fifth length byte above 7", withPrefix(Bytes({0x80, 0x80, 0x80, 0x80, 0x08}), end)},
        {"length of 2^31 - 1 beyond the file", withPrefix(Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x07}), "{}" + end)},
        {"length one beyond the remaining bytes", withPrefix(Bytes({4}), "{}" + end)},
        {"cut inside the length", withPrefix(Bytes({0x80}), "")},
        {"message end missing", withPrefix(Bytes({2}), "{}")},
        {"message end replaced", withPrefix(Bytes({2}), "{}" + Bytes({0x0C}))},
        {"trailing bytes", good + Bytes({0x00})},
        {"invalid UTF-8", withPrefix(Bytes({3}), "\"\xFF\"" + end)},
        {"an overlong UTF-8 form", withPrefix(Bytes({2}), "\xC0\xAF" + end)},
    };
    for (const Case& c : cases) {
        // Declared anew for each case, so that a text left by an earlier refusal cannot satisfy
        // the check below.
        std::string problem;
        EXPECT_FALSE(BinaryStringFraming::Unwrap(c.bytes, &problem)) << c.name;
        EXPECT_FALSE(problem.empty()) << c.name;
    }
}

TEST(UserProgressJsonTest, RefusesTextsThatHoldNoSoundRecord) {
    struct Case {
        const char* name;
        std::string text;
    };
    // The numbers sit just past their limits: 2147483648 is one above the largest int32,
    // -2147483649 one below the smallest, and 9223372036854775808 one above the largest int64. The
    // nested case has 64 lists inside the outer object, which makes 65 levels. 1e39 is a valid
    // double but exceeds the largest float, about 3.4e38.
    const Case cases[] = {
        {"empty text", ""},
        {"null", "null"},
        {"not an object", "[1,2]"},
        {"malformed JSON", R"({"coin":1)"},
        {"nested deeper than 64", R"({"x":)" + std::string(64, '[') + std::string(64, ']') + "}"},
        {"an int32 field beyond its range", R"({"level":2147483648})"},
        {"a count beyond its range", R"({"mapDatabase":[{"AirPlanes":[{"AirPlaneCount":-2147483649}]}]})"},
        {"the balance beyond 64 bits", R"({"coin":9223372036854775808})"},
        {"a fraction where a whole number belongs", R"({"currentMapID":0.5})"},
        {"a camera float beyond its range", R"({"cameraPos":{"x":1e39}})"},
        // A member of the wrong type is damage, not its construction value (a text balance is not 0).
        {"the balance as a text", R"({"coin":"4321"})"},
        {"a flag as a text", R"({"isDarkMode":"yes"})"},
        {"a null count", R"({"level":null})"},
        {"the maps as an object", R"({"mapDatabase":{"MapID":0}})"},
        {"a map that is no object", R"({"mapDatabase":[3]})"},
        {"a name as a number", R"({"username":5})"},
        {"the camera as a list", R"({"cameraPos":[1,2,3]})"},
    };
    for (const Case& c : cases) {
        std::string problem;
        EXPECT_FALSE(UserProgressJson::FromText(c.text, &problem)) << c.name;
        EXPECT_FALSE(problem.empty()) << c.name;
    }
}

TEST(UserProgressJsonTest, ReadsTolerantlyWhatItCanTrust) {
    // Members in another order, unknown members, missing members and nulls where a null may stand.
    const auto read = UserProgressJson::FromText(
        R"({"currentMapID":1,"unknown":{"a":[1]},"coin":-50,"username":null,"user_id":null,)"
        R"("mapDatabase":[{"MapID":0},{"MapID":1,"AirPlanes":[{"AirPlaneLevel":2}]}],"level":4.0,)"
        R"("cameraPos":{"z":2,"x":-1.5}})");
    ASSERT_TRUE(read);
    // Starts from the construction values, so members that the text leaves out are compared with
    // their defaults.
    UserProgress expected;
    expected.CurrentMapID = 1;
    expected.CoinAmount = -50;
    // The text says 4.0. A number written with a decimal point is accepted for an integer field as
    // long as its value is whole; 0.5 is refused in the table above.
    expected.Level = 4;
    expected.CameraPos = {-1.5f, 0.0f, 2.0f};
    expected.MapSaveDatas.resize(2);
    expected.MapSaveDatas[1].MapID = 1;
    // The plane entry names its level alone, so its count falls back to 0 and not to the 1 that an
    // initialised map would have.
    expected.MapSaveDatas[1].AirPlanes = {{2, 0}};
    EXPECT_EQ(*read, expected);
    // A null name keeps the default, because this field has no empty state, whereas a null user_id
    // simply reads as no value.
    EXPECT_EQ(read->UserName, "YOU");
}

// The record of a new player with a fixed id, so that the expected JSON can be written out
// literally.
UserProgress FirstStartRecord() {
    UserProgress progress;
    progress.UserId = "0123456789abcdef0123456789abcdef";
    progress.MapSaveDatas = {MapSaveData{}.Initialize(0)};
    return progress;
}

TEST(UserProgressJsonTest, WritesTheMembersInDeclarationOrder) {
    // Compares the complete text, which pins the order and spelling of the members, the null for
    // an unset optional text, and 0.0 rather than 0 for a float.
    EXPECT_EQ(UserProgressJson::ToText(FirstStartRecord()),
              R"({"user_id":"0123456789abcdef0123456789abcdef","advertisement_id":null,"apps_flyer_id":null,)"
              R"("last_asked_version":null,"incrementalRewardedFirstLogin":false,"airPlaneButtonLevel":0,)"
              R"("destinationButtonLevel":1,"incomeButtonLevel":0,"mergeButtonLevel":0,"airPlaneOnlyLimit":0,)"
              R"("mergeCameraChangedAmount":0,"mapDatabase":[{"MapID":0,"CurrentMapZoneID":0,)"
              R"("PurchasedDestinationCount":1,"AirPlanes":[{"AirPlaneLevel":0,"AirPlaneCount":1}],)"
              R"("MapTotalAirPlanesCount":1}],"level":1,"coin":0,"cameraPos":{"x":0.0,"y":0.0,"z":0.0},)"
              R"("isDarkMode":false,"leaderBoardTutorial":0,"username":"YOU","speedOfferFirstLoginShowPopup":false,)"
              R"("specialJetOfferFirstLoginShowPopup":false,"incomeOfferFirstLoginShowPopup":false,)"
              R"("autoClickSpeedOfferFirstLoginShowPopup":false,"isMergeAfterNoThanks":false,"currentMapID":0})");
}

TEST(UserProgressJsonTest, ANameThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    UserProgress progress = FirstStartRecord();
    progress.UserName = "Ren\xE9";  // typed in Latin-1
    // The lone 0xE9 would make the text invalid UTF-8, which the frame reader refuses. Writing
    // U+FFFD, the bytes EF BF BD, in its place loses one letter but keeps the record readable.
    const auto back = SaveFileCodec::Decode(*SaveFileCodec::Encode(progress));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->UserName, "Ren\xEF\xBF\xBD");
}

// Every field drawn from the engine's random source, strings of every kind of character.
UserProgress RandomRecord(Platform::Random& random) {
    // The upper bound of an integer range is exclusive: one draw in four gives no text, the others
    // join 0 to 11 of the 15 pieces. Quotes, backslashes, control characters and multi-byte
    // letters are there to exercise the escaping.
    const auto text = [&]() -> std::optional<std::string> {
        if (random.Range(0, 4) == 0) return std::nullopt;
        static const char* pieces[] = {"a",  "Z",    "0", " ", "\"", "\\", "/", "\n",
                                       "\t", "\x01", "é", "€", "😀",  "{",  "]"};
        std::string made;
        for (int n = random.Range(0, 12); n > 0; --n) made += pieces[random.Range(0, 15)];
        return made;
    };
    const auto int32 = [&] { return static_cast<int32_t>(random.NextUInt()); };
    const auto small = [&] { return random.Range(0, 20); };
    const auto flag = [&] { return random.Range(0, 2) == 1; };
    // Mixes plain zero, everyday values and raw bit patterns, which reach tiny and huge floats
    // too. Infinities and NaN are replaced by 1.0, since JSON has no number for them and a NaN
    // would not equal itself in the comparison.
    const auto real = [&] {
        switch (random.Range(0, 3)) {
            case 0: return 0.0f;
            case 1: return random.Range(-5000.0f, 5000.0f);
            default: {
                uint32_t bits = random.NextUInt();
                float value;
                std::memcpy(&value, &bits, sizeof value);
                return std::isfinite(value) ? value : 1.0f;
            }
        }
    };
    // A field that is not drawn here would keep its default and pass the round trip even if the
    // codec dropped it, so a new field of the record needs a line of its own.
    UserProgress p;
    p.UserId = text();
    p.AdvertisementId = text();
    p.AppsflyerId = text();
    p.LastAskedAppVersion = text();
    p.IncrementalRewardedFirstLogin = flag();
    p.AirPlaneButtonLevel = int32();
    p.DestinationButtonLevel = small();
    p.IncomeButtonLevel = small();
    p.MergeButtonLevel = int32();
    p.AirPlaneOnlyLimit = small();
    p.MergeCameraChangedAmount = small();
    for (int m = random.Range(0, 4); m > 0; --m) {
        MapSaveData map;
        // Taken before the map is added, so the ids run 0, 1, 2 and match the positions in the
        // list.
        map.MapID = static_cast<int32_t>(p.MapSaveDatas.size());
        map.CurrentMapZoneID = small();
        map.PurchasedDestinationCount = int32();
        for (int a = random.Range(0, 11); a > 0; --a) map.AirPlanes.push_back({random.Range(0, 10), small()});
        map.MapTotalAirPlanesCount = int32();
        p.MapSaveDatas.push_back(std::move(map));
    }
    p.Level = int32();
    // Two 32-bit draws fill the high and the low half, so balances far outside the int32 range and
    // negative ones occur as well.
    p.CoinAmount = static_cast<int64_t>((uint64_t{random.NextUInt()} << 32) | random.NextUInt());
    p.CameraPos = {real(), real(), real()};
    p.IsDarkMode = flag();
    p.LeaderBoardTutorial = small();
    p.UserName = text().value_or("");
    p.SpeedOfferFirstLoginShowPopup = flag();
    p.SpecialJetOfferFirstLoginShowPopup = flag();
    p.IncomeOfferFirstLoginShowPopup = flag();
    p.AutoClickSpeedOfferFirstLoginShowPopup = flag();
    p.IsMergeAfterNoThanks = flag();
    p.CurrentMapID = small();
    return p;
}

TEST(SaveFileCodecTest, RandomRecordsComeBackExactly) {
    // The fixed seed makes a failing record come up again on the next run.
    Platform::Random random(20240611);
    for (int i = 0; i < 2000; ++i) {
        const UserProgress record = RandomRecord(random);
        std::string text;
        // Besides the bytes, the codec hands back the JSON text it framed, which names the record
        // in a failure and is compared with a second writing below.
        const auto bytes = SaveFileCodec::Encode(record, &text);
        ASSERT_TRUE(bytes);
        std::string problem;
        const auto back = SaveFileCodec::Decode(*bytes, &problem);
        ASSERT_TRUE(back) << problem << "\n" << text;
        ASSERT_EQ(*back, record) << text;
        // Writing the decoded record again must give the same text, so a load followed by a save
        // changes nothing.
        ASSERT_EQ(UserProgressJson::ToText(*back), text);
    }
}

TEST(SaveFileCodecTest, NamesOfBoundaryLengthsComeBack) {
    // Name lengths around the places where a seven-bit length grows by a byte, up to two
    // megabytes. Comparing sizes keeps the failure message short.
    for (const size_t length : {size_t{0}, size_t{127}, size_t{128}, size_t{16383}, size_t{16384}, size_t{1} << 21}) {
        UserProgress record = FirstStartRecord();
        record.UserName = std::string(length, 'n');
        const auto back = SaveFileCodec::Decode(*SaveFileCodec::Encode(record));
        ASSERT_TRUE(back) << length;
        EXPECT_EQ(back->UserName.size(), length);
    }
}

}  // namespace
