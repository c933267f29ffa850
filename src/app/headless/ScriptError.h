#pragma once

#include <stdexcept>
#include <string>

namespace App {

// A script line the runner cannot carry out: an unknown command, a bad argument, an element that
// is not there. It stops the run.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace App
