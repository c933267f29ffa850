#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace App {

// One script line cut into words, with the checked readings of its arguments. Every reading
// throws a ScriptError naming the argument when the word does not fit.
class ScriptWords {
public:
    // The words of a line, without its comment (from `#` on); none for an empty line.
    explicit ScriptWords(std::string_view line);

    bool Empty() const { return _words.empty(); }
    const std::string& Command() const { return _words.front(); }
    // Requires exactly `count` arguments after the command.
    void Expect(size_t count, std::string_view usage) const;
    const std::string& Word(size_t index) const { return _words.at(index + 1); }
    // The number of arguments after the command.
    size_t Count() const { return _words.empty() ? 0 : _words.size() - 1; }
    int64_t WholeNumber(size_t index, int64_t minimum) const;
    double Number(size_t index) const;
    // The index of the argument among `choices`.
    size_t Choice(size_t index, const std::vector<std::string_view>& choices) const;

private:
    std::vector<std::string> _words;
};

}  // namespace App
