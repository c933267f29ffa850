/*
 * Checks how a DrawList stores and returns its texts. AddText adds a run with a copy of the style
 * and a batch that refers to it; the run marks its characters by a start and a count within the
 * list's shared characters, and TextOf cuts them out again.
 */
#include "platform/render/DrawList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Platform::DrawBatch;
using Platform::DrawList;
using Platform::TextRun;

// The texts of the list in drawing order, read back through their batches.
std::vector<std::string> TextsOf(const DrawList& list) {
    std::vector<std::string> read;
    // A text batch holds an index into texts; at() throws if that index is out of range.
    for (const DrawBatch& batch : list.batches)
        if (batch.kind == DrawBatch::Kind::Text) read.emplace_back(list.TextOf(list.texts.at(batch.text)));
    return read;
}

TEST(DrawListTest, EachFrameReadsBackItsOwnTextsWhateverTheLastOneHeld) {
    // Frames of texts longer, shorter and fewer than the one before, as the game's frames come.
    const std::vector<std::vector<std::string>> frames{
        {"$20", "London", "", "Line one\nline two"},
        {"A much longer text than any of the first frame's, to outgrow it", "$1.2K"},
        {"x"},
        {},
        {"$20", "Reading", "$3"},
    };
    // One list serves all the frames, so anything Clear left behind would show up in the next,
    // shorter frame.
    DrawList list;
    for (const auto& frame : frames) {
        list.Clear();
        TextRun style;
        for (const std::string& text : frame) {
            // A new TextRun starts at 32 pixels, so the first text gets 33, the second 34 and so
            // on.
            style.pixelSize += 1.0f;
            list.AddText(style, text);
        }
        // Empty strings count as well: they keep their run and their place in the order.
        EXPECT_EQ(TextsOf(list), frame);
        ASSERT_EQ(list.texts.size(), frame.size());
        for (size_t i = 0; i < frame.size(); ++i)
            EXPECT_FLOAT_EQ(list.texts[i].pixelSize, 33.0f + static_cast<float>(i)) << "each keeps its own style";
    }
}

TEST(DrawListTest, ARunFromBeyondTheFramesTextsReadsAsEmpty) {
    DrawList list;
    list.AddText(TextRun{}, "Paris");
    TextRun stray = list.texts[0];
    // "Paris" has five characters, so a start of 1000 lies past the end and a start of 2 leaves
    // three.
    stray.firstCharacter = 1000;
    EXPECT_EQ(list.TextOf(stray), "");
    stray.firstCharacter = 2;
    stray.characterCount = 1000;
    EXPECT_EQ(list.TextOf(stray), "ris") << "cut at the end of the frame's characters";
}

}  // namespace
