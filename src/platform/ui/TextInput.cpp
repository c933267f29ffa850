/*
 * Edits one line of UTF-8 text and mirrors it into a Text element. Typing, deleting and cancelling
 * go through SetString, which cleans the text, stores it, shows it and raises onValueChanged only
 * on a real change. Focus opens an edit and remembers the text it began with; EndEdit closes it
 * and drops any unfinished composition.
 */
#include "platform/ui/TextInput.h"

#include "platform/ui/Text.h"

namespace Platform {

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Keeps a single line of at most `limit` characters (0: any number), never splitting a character.
std::string Clean(std::string_view text, size_t limit) {
    std::string out;
    out.reserve(text.size());
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') continue;
        if (!IsContinuationByte(c)) {
            // The limit is tested only at a character's first byte, so the last allowed character
            // keeps its remaining bytes.
            if (limit != 0 && characters == limit) break;
            ++characters;
        }
        out.push_back(c);
    }
    return out;
}

}  // namespace

void TextInput::SetString(std::string_view text) {
    std::string cleaned = Clean(text, characterLimit_);
    if (cleaned == text_) return;
    text_ = std::move(cleaned);
    Show();
    onValueChanged.Emit(text_);
}

void TextInput::SetCharacterLimit(size_t limit) {
    characterLimit_ = limit;
    // Setting the same text again cuts it to a lowered limit and reports the cut.
    SetString(std::string(text_));
}

void TextInput::SetTextComponent(Ref<Text> text) {
    display_ = std::move(text);
    Show();
}

void TextInput::Show() {
    if (Text* display = display_.Get()) display->SetString(composition_.empty() ? text_ : text_ + composition_);
}

void TextInput::Focus() {
    if (focused_) return;
    focused_ = true;
    textAtFocus_ = text_;
    onSelect.Emit(text_);
}

void TextInput::EndEdit() {
    if (!focused_) return;
    focused_ = false;
    if (!composition_.empty()) {
        composition_.clear();
        Show();
    }
    onEndEdit.Emit(text_);
}

void TextInput::Type(std::string_view text) {
    if (!focused_) return;
    // Committed text ends whatever the input method was composing.
    composition_.clear();
    SetString(text_ + std::string(text));
    // SetString returns early when the limit swallowed the typed text, so this call takes the
    // cleared composition off the display.
    Show();
}

void TextInput::DeleteBackward() {
    if (!focused_ || text_.empty()) return;
    // With "a" before a two-byte character, `end` goes from 2 to 1 and one byte stays.
    size_t end = text_.size() - 1;
    while (end > 0 && IsContinuationByte(text_[end])) --end;
    SetString(std::string_view(text_).substr(0, end));
}

void TextInput::CancelEdit() {
    if (!focused_) return;
    SetString(textAtFocus_);
    EndEdit();
}

void TextInput::SetComposition(std::string_view text) {
    if (!focused_) return;
    composition_ = Clean(text, 0);
    Show();
}

void TextInput::Submit() {
    if (!focused_) return;
    onSubmit.Emit(text_);
    EndEdit();
}

}  // namespace Platform
