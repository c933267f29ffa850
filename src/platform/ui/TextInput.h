#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/ui/PointerTarget.h"

namespace Platform {

class Text;

// A single-line text field. Pressing it gives it the focus (the event system selects it); typing
// goes to the focused field through `Type`, `DeleteBackward` and `Submit`, which the back end calls.
// Losing the focus ends the edit. The text is UTF-8; line breaks are dropped and the character
// limit counts characters, not bytes. To drop every listener of a signal, assign it a fresh one.
class TextInput : public Component, public PointerTarget {
public:
    const std::string& String() const { return text_; }
    // Sets the text (cut to the limit) and raises `onValueChanged` when it changed.
    void SetString(std::string_view text);
    // 0: no limit.
    size_t CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(size_t limit);
    // The text element that shows the field's text; kept in step with it.
    void SetTextComponent(Ref<Text> text);

    bool IsFocused() const { return focused_; }
    // Takes the focus and raises `onSelect`; does nothing when focused already.
    void Focus();
    // Gives the focus up and raises `onEndEdit`; does nothing when not focused.
    void EndEdit();

    // Keyboard input while focused; ignored otherwise.
    void Type(std::string_view text);
    void DeleteBackward();
    // Raises `onSubmit`, then ends the edit.
    void Submit();
    // Puts back the text the edit began with, then ends the edit.
    void CancelEdit();
    // Text an input method is still composing: shown after the text, not yet part of it.
    void SetComposition(std::string_view text);
    const std::string& Composition() const { return composition_; }

    Signal<std::string> onSelect;
    Signal<std::string> onValueChanged;
    Signal<std::string> onEndEdit;
    Signal<std::string> onSubmit;

    void OnSelect() override { Focus(); }
    void OnDeselect() override { EndEdit(); }

protected:
    void OnDisable() override { EndEdit(); }

private:
    void Show();

    std::string text_;
    std::string textAtFocus_;
    std::string composition_;
    size_t characterLimit_ = 0;
    Ref<Text> display_;
    bool focused_ = false;
};

}  // namespace Platform
