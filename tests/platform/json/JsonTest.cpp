/*
 * Checks the JSON layer in both directions: JsonWriter turns fields into text, JsonText parses and
 * validates text, and JsonReader copies members of a parsed value into variables that already hold
 * defaults. Parsing reports failure through an empty optional, while a reader leaves the variable
 * alone and may remember a failure, depending on its mode. Most reader tests go through
 * ReadSample, which fills one Sample and reports whether the text parsed and the reader stayed
 * without failure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include "platform/json/JsonReader.h"
#include "platform/json/JsonText.h"
#include "platform/json/JsonWriter.h"

namespace {

using Platform::JsonEnumName;
using Platform::JsonReader;
using Platform::JsonText;
using Platform::JsonWriter;

// The numbers are part of the JSON form: WriteEnum puts out the number, and ReadEnum takes either
// the number or a name from the table below.
enum class Fire { Second = 0, Minute = 1, Hour = 2 };
constexpr JsonEnumName<Fire> kFireNames[] = {{"Second", Fire::Second}, {"Minute", Fire::Minute}, {"Hour", Fire::Hour}};

// A record with one field of every kind the readers know, and its construction values.
struct Sample {
    // The defaults from here to fire differ from what an empty value would give, such as 7 rather
    // than 0, so a read that wrongly clears a field shows up.
    bool flag = true;
    int32_t count = 7;
    int64_t coins = -3;
    float speed = 1.5f;
    std::string name = "YOU";
    std::optional<std::string> id;
    Fire fire = Fire::Minute;
    float x = 0.0f;
};

// False means either that the text did not parse, in which case the sample is untouched, or that
// the reader noted a failure. In the second case the members that could be read have still been
// stored.
bool ReadSample(std::string_view text, Sample& sample, JsonReader::Mode mode = JsonReader::Mode::Lenient) {
    const auto value = JsonText::Parse(text);
    if (!value) return false;
    JsonReader in(*value, mode);
    in.Read("flag", sample.flag);
    in.Read("count", sample.count);
    in.Read("coins", sample.coins);
    in.Read("speed", sample.speed);
    in.Read("name", sample.name);
    in.Read("id", sample.id);
    in.ReadEnum("fire", sample.fire, kFireNames);
    // The nested reader's failures count for the outer one: an x out of float range makes Failed()
    // true below in a strict read.
    in.ReadObject("pos", [&](JsonReader& pos) { pos.Read("x", sample.x); });
    // Asked last, since a failure may come from any of the reads above.
    return !in.Failed();
}

TEST(JsonWriterTest, WritesCompactlyInCallOrder) {
    JsonWriter pos;
    pos.Write("x", 0.0f).Write("y", 0.1f).Write("z", -2.5f);
    JsonWriter out;
    // The coin value is 2^53 + 1, which a double cannot hold, so it comes out right only if 64-bit
    // integers are never passed through floating point. An unset optional is written as null, not
    // left out.
    out.Write("zeta", true)
        .Write("alpha", int32_t{-1})
        .Write("coin", int64_t{9007199254740993})
        .Write("unset", std::optional<std::string>())
        .Write("name", "Ünïcode \"q\"\n")
        .Write("pos", pos)
        .WriteEnum("fire", Fire::Hour);
    EXPECT_EQ(out.ToText(), R"({"zeta":true,"alpha":-1,"coin":9007199254740993,"unset":null,"name":"Ünïcode \"q\"\n",)"
                            R"("pos":{"x":0.0,"y":0.1,"z":-2.5},"fire":2})");
}

// A whole float keeps a ".0" so that it still looks like a float, and 0.1f must not show the
// digits it would have when widened to double. JSON has no NaN or infinity, so both become null.
TEST(JsonWriterTest, FloatsTakeTheirShortestRoundTripForm) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.0f, "0.0"},
        {5.0f, "5.0"},
        {0.1f, "0.1"},
        {-0.0f, "-0.0"},
        {123.456f, "123.456"},
        {1e-45f, "1e-45"},
        {3.4028235e38f, "3.4028235e+38"},
        {16777216.0f, "16777216.0"},
        {std::numeric_limits<float>::quiet_NaN(), "null"},
        {std::numeric_limits<float>::infinity(), "null"},
    };
    for (const Case& c : cases) {
        JsonWriter out;
        out.Write("v", c.value);
        EXPECT_EQ(out.ToText(), std::string(R"({"v":)") + c.text + "}") << c.text;
    }
}

// Takes bit patterns as floats, writes each one, parses the text and compares the result with the
// start.
TEST(JsonWriterTest, FloatsReadBackBitForBit) {
    // Every float (all 2^32 would take too long; a stride that still walks every exponent).
    for (uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 65521) {
        // The loop counter is 64 bits wide because a 32-bit one would wrap around and never pass
        // the limit. An exponent spans 2^23 patterns, so a stride of 65521 meets each about 128
        // times per sign.
        const auto raw = static_cast<uint32_t>(bits);
        float value;
        std::memcpy(&value, &raw, sizeof value);
        // NaN and infinity are written as null and cannot come back.
        if (!std::isfinite(value)) continue;
        JsonWriter out;
        out.Write("v", value);
        const auto back = JsonText::Parse(out.ToText());
        ASSERT_TRUE(back);
        float read = 0.0f;
        JsonReader(*back).Read("v", read);
        // Bytes are compared because == would accept 0.0 in place of -0.0.
        ASSERT_EQ(std::memcmp(&read, &value, sizeof value), 0) << out.ToText();
    }
}

TEST(JsonWriterTest, BrokenUtf8BecomesReplacementCharacters) {
    JsonWriter out;
    // The literal is split because b is a hexadecimal digit and would otherwise join the escape
    // before it. The four bytes are a, a byte that can never occur in UTF-8, b, and a lead byte
    // with nothing after it; each broken byte becomes one U+FFFD (EF BF BD).
    out.Write("name", std::string_view("a\xFF"
                                       "b\xC3",
                                       4))
        .Write("ok", "é€😀");
    EXPECT_EQ(out.ToText(),
              "{\"name\":\"a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD\",\"ok\":\"é€😀\"}");
}

TEST(JsonUtf8Test, ValidatesWellFormedSequencesOnly) {
    struct Case {
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"plain", true},
        {"é€😀", true},
        {"\xC0\xAF", false},          // overlong '/'
        {"\xE0\x80\xAF", false},      // overlong, three bytes
        {"\xED\xA0\x80", false},      // a surrogate
        {"\xF4\x90\x80\x80", false},  // beyond U+10FFFF
        {"\xE2\x82", false},          // cut short
        {"\x80", false},              // a lone continuation byte
        {"\xF0\x9F\x98\x80", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JsonText::IsValidUtf8(c.text), c.valid) << testing::PrintToString(c.text);
        // Sanitizing must give valid text for broken input and must not spoil input that was valid
        // already.
        EXPECT_TRUE(JsonText::IsValidUtf8(JsonText::SanitizeUtf8(c.text)));
    }
}

TEST(JsonTextTest, ParseRefusesWhatItCannotTakeWithoutThrowing) {
    // The two depths sit on either side of the nesting limit: 64 open brackets are accepted and 65
    // are refused.
    const std::string deep65 = std::string(65, '[') + std::string(65, ']');
    const std::string deep64 = std::string(64, '[') + std::string(64, ']');
    // Brackets inside a string are plain characters and must not count towards the depth.
    const std::string bracketsInString = "{\"a\":\"" + std::string(200, '[') + "\"}";
    struct Case {
        std::string text;
        bool parses;
    };
    // Bad UTF-8 and a number too large for a double, such as 1e999, are refused along with broken
    // syntax. A bare null does parse, so a value holding null is not the same as no value.
    const Case cases[] = {
        {"", false},
        {"{", false},
        {"{\"a\":1,}", false},
        {"nul", false},
        {"null", true},
        {"{\"a\":\"\xFF\"}", false},
        {deep64, true},
        {deep65, false},
        {bracketsInString, true},
        {"{\"a\":1} trailing", false},
        {"1e999", false},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so a message found below belongs to this text.
        std::string problem;
        const auto value = JsonText::Parse(c.text, &problem);
        // The label is cut to 40 characters, as the nested texts run to 128 and more.
        EXPECT_EQ(value.has_value(), c.parses) << c.text.substr(0, 40);
        if (!c.parses) {
            EXPECT_FALSE(problem.empty());
        }
    }
}

// Each text is read in strict mode into a fresh Sample, so what is tolerated here is tolerated by
// more than the lenient mode. The case's function then checks the fields that matter to it.
TEST(JsonReaderTest, ReadsTolerantly) {
    struct Case {
        const char* name;
        const char* text;
        void (*expect)(const Sample&);
    };
    const Case cases[] = {
        {"empty object keeps every construction value", "{}",
         [](const Sample& s) {
             EXPECT_TRUE(s.flag);
             EXPECT_EQ(s.count, 7);
             EXPECT_EQ(s.name, "YOU");
             EXPECT_FALSE(s.id);
             EXPECT_EQ(s.fire, Fire::Minute);
         }},
        {"any order, unknown members ignored", R"({"extra":[1,2],"name":"Ada","count":3,"flag":false,"more":{"x":9}})",
         [](const Sample& s) {
             EXPECT_FALSE(s.flag);
             EXPECT_EQ(s.count, 3);
             EXPECT_EQ(s.name, "Ada");
         }},
        {"wrong types keep construction values",
         R"({"flag":1,"count":"3","coins":true,"speed":"fast","name":5,"id":[],"pos":3})",
         [](const Sample& s) {
             // The number 1 is not taken for true, nor the string "3" for a count; there is no
             // conversion between kinds.
             EXPECT_TRUE(s.flag);
             EXPECT_EQ(s.count, 7);
             EXPECT_EQ(s.coins, -3);
             EXPECT_EQ(s.speed, 1.5f);
             EXPECT_EQ(s.name, "YOU");
             EXPECT_FALSE(s.id);
         }},
        {"null unsets an optional string, not a plain one", R"({"id":null,"name":null})",
         [](const Sample& s) {
             EXPECT_FALSE(s.id);
             EXPECT_EQ(s.name, "YOU");
         }},
        {"enumeration by name", R"({"fire":"Hour"})", [](const Sample& s) { EXPECT_EQ(s.fire, Fire::Hour); }},
        {"enumeration by name in another case", R"({"fire":"second"})",
         [](const Sample& s) { EXPECT_EQ(s.fire, Fire::Second); }},
        {"enumeration by number", R"({"fire":2})", [](const Sample& s) { EXPECT_EQ(s.fire, Fire::Hour); }},
        {"a whole float reads as an integer", R"({"count":4.0,"coins":-9007199254740992.0})",
         [](const Sample& s) {
             // What counts is the value, not the spelling: 4.0 is whole and fits, whereas 1.5 is
             // refused as a count in the next test.
             EXPECT_EQ(s.count, 4);
             EXPECT_EQ(s.coins, -9007199254740992);
         }},
        {"integers read as floats", R"({"speed":2,"pos":{"x":-1}})",
         [](const Sample& s) {
             EXPECT_EQ(s.speed, 2.0f);
             EXPECT_EQ(s.x, -1.0f);
         }},
        {"64-bit extremes", R"({"coins":-9223372036854775808})",
         [](const Sample& s) { EXPECT_EQ(s.coins, std::numeric_limits<int64_t>::min()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sample sample;
        EXPECT_TRUE(ReadSample(c.text, sample, JsonReader::Mode::Strict));
        c.expect(sample);
    }
}

TEST(JsonReaderTest, NumbersOutOfRangeKeepTheValueAndFailAStrictRead) {
    // Each text has one value of the right kind that its field cannot hold: one past either end of
    // int32, one past the top of int64, a fraction for an integer, 1e39 above the float maximum of
    // about 3.4e38, and an enumeration number and name that do not exist.
    const char* cases[] = {
        R"({"count":2147483648})", R"({"count":-2147483649})", R"({"count":1.5})", R"({"coins":9223372036854775808})",
        R"({"coins":1e19})",       R"({"speed":1e39})",        R"({"fire":3})",    R"({"fire":"Day"})",
        R"({"pos":{"x":-1e300}})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        Sample lenient;
        EXPECT_TRUE(ReadSample(text, lenient, JsonReader::Mode::Lenient));
        Sample strict;
        EXPECT_FALSE(ReadSample(text, strict, JsonReader::Mode::Strict));
        const Sample fresh;
        // No partial or clamped value may be stored: a count of 2147483648 leaves 7, not the int32
        // maximum.
        EXPECT_EQ(strict.count, fresh.count);
        EXPECT_EQ(strict.coins, fresh.coins);
        EXPECT_EQ(strict.speed, fresh.speed);
        EXPECT_EQ(strict.fire, fresh.fire);
        EXPECT_EQ(strict.x, fresh.x);
    }
}

// A wrong type passes a strict read, which objects to values out of range, but fails an exact one.
// Null counts as a wrong type for a number such as coins, though not for a string, an optional or
// an object.
TEST(JsonReaderTest, WrongTypesAreForgivenExceptInAnExactRead) {
    const char* cases[] = {
        R"({"flag":"yes"})", R"({"count":"4321"})", R"({"coins":null})", R"({"speed":[1]})",
        R"({"name":5})",     R"({"id":false})",     R"({"fire":{}})",    R"({"pos":"left"})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        Sample strict;
        EXPECT_TRUE(ReadSample(text, strict, JsonReader::Mode::Strict));
        Sample exact;
        EXPECT_FALSE(ReadSample(text, exact, JsonReader::Mode::Exact));
    }
    // Nulls where a null may stand, and missing members, are no damage.
    Sample sample;
    EXPECT_TRUE(ReadSample(R"({"name":null,"id":null,"pos":null})", sample, JsonReader::Mode::Exact));
    EXPECT_EQ(sample.name, "YOU");
}

TEST(JsonReaderTest, ArraysOfRecords) {
    struct Item {
        int32_t level = 0;
        int32_t count = 0;
    };
    // The vector is taken by value, so each call starts from its own copy of what it is given. The
    // text must parse, since the result is used without a check.
    const auto read = [](std::string_view text, std::vector<Item> items) {
        const auto value = JsonText::Parse(text);
        JsonReader(*value).ReadArray("items", items, [](JsonReader& in, Item& item) {
            in.Read("level", item.level);
            in.Read("count", item.count);
        });
        return items;
    };
    const std::vector<Item> before{{5, 5}};
    // The array replaces the old contents, and elements start from Item's defaults: the second has
    // level 0, not the 5 that stood in the vector before.
    auto items = read(R"({"items":[{"level":1,"count":2},{"count":3},7]})", before);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].level, 1);
    EXPECT_EQ(items[0].count, 2);
    EXPECT_EQ(items[1].level, 0);
    EXPECT_EQ(items[1].count, 3);
    EXPECT_EQ(items[2].count, 0);  // not an object: a fresh element keeps the positions
    // Null empties the vector, while a value of another type or a missing member leaves the old
    // element in place.
    EXPECT_TRUE(read(R"({"items":null})", before).empty());
    EXPECT_EQ(read(R"({"items":{}})", before).size(), 1u);
    EXPECT_EQ(read(R"({})", before).size(), 1u);

    JsonWriter out;
    out.WriteArray("items", items,
                   [](JsonWriter& w, const Item& item) { w.Write("level", item.level).Write("count", item.count); });
    EXPECT_EQ(out.ToText(), R"({"items":[{"level":1,"count":2},{"level":0,"count":3},{"level":0,"count":0}]})");
    JsonWriter none;
    // An empty vector is written as null, which ReadArray turns back into an empty vector.
    none.WriteArray("items", std::vector<Item>{}, [](JsonWriter&, const Item&) {});
    EXPECT_EQ(none.ToText(), R"({"items":null})");
}

TEST(JsonReaderTest, ANonObjectReadsNothing) {
    // These are valid documents whose root is not an object; a reader on them finds no members and
    // leaves the variables as they were.
    for (const char* text : {"null", "[]", "3", "\"text\""}) {
        const auto value = JsonText::Parse(text);
        ASSERT_TRUE(value);
        JsonReader in(*value);
        EXPECT_FALSE(in.IsObject());
        int32_t count = 7;
        in.Read("count", count);
        EXPECT_EQ(count, 7);
    }
}

}  // namespace
