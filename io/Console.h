#pragma once
// The console, as far as the world uses it so far.
#include <string>

namespace quor::tal2::io {

class Console {
public:
    virtual ~Console() = default;
    // The script file being run; empty when none runs.
    virtual const std::string& getWorkingFile() = 0;
};

// The game's console; null until the console module creates it.
extern Console* mainConsole;

}  // namespace quor::tal2::io
