#pragma once

#include <istream>
#include <sstream>
#include <string>

namespace App {

// The script a run plays: a file's text, or standard input for "-".
class ScriptInput {
public:
    // Reads the script; false once standard error has been told why it cannot be read.
    [[nodiscard]] bool Open(const std::string& path);
    std::istream& Stream();

private:
    std::istringstream _text;
    bool _fromStandardInput = false;
};

}  // namespace App
