/*
 * Splits a script line into a command and its arguments and converts the arguments on request. The
 * constructor cannot reject a line; the checking methods throw ScriptError with the command's name
 * in the message, and the runner adds the line number.
 */
#include "app/headless/ScriptWords.h"

#include <charconv>
#include <cmath>

#include "app/headless/ScriptError.h"

namespace App {

ScriptWords::ScriptWords(std::string_view line) {
    // A # starts a comment even inside a word: "tap a#b" becomes tap and a.
    if (const size_t comment = line.find('#'); comment != std::string_view::npos) line = line.substr(0, comment);
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
        size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
        // Blanks at the end of the line leave an empty range, which must not become a word.
        if (end > at) _words.emplace_back(line.substr(at, end - at));
        at = end;
    }
}

void ScriptWords::Expect(size_t count, std::string_view usage) const {
    // The stored words include the command, hence one more than the arguments.
    if (_words.size() != count + 1) throw ScriptError("\"" + Command() + "\" takes: " + std::string(usage));
}

int64_t ScriptWords::WholeNumber(size_t index, int64_t minimum) const {
    const std::string& word = Word(index);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be consumed, so "12x" is refused although its first two characters
    // parse.
    if (error != std::errc{} || end != word.data() + word.size() || value < minimum)
        throw ScriptError("\"" + Command() + "\" needs a whole number from " + std::to_string(minimum) + ", not \"" +
                          word + "\"");
    return value;
}

double ScriptWords::Number(size_t index) const {
    const std::string& word = Word(index);
    double value = 0.0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars accepts "inf" and "nan", so those are refused here.
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value))
        throw ScriptError("\"" + Command() + "\" needs a number, not \"" + word + "\"");
    return value;
}

size_t ScriptWords::Choice(size_t index, const std::vector<std::string_view>& choices) const {
    const std::string& word = Word(index);
    std::string listed;
    for (size_t i = 0; i < choices.size(); ++i) {
        if (choices[i] == word) return i;
        listed += (i ? "|" : "") + std::string(choices[i]);
    }
    throw ScriptError("\"" + Command() + "\" takes " + listed + ", not \"" + word + "\"");
}

}  // namespace App
