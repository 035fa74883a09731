#pragma once
// The process calls of the application: the sleeps, the random generator's seed, the machine's name and the
// end of the process, each the real one unless a test replaced it (SetupHooks).
#include "game/app/SetupParts.h"

#include <string>

namespace quor::gw {

class SetupProcess {
public:
    explicit SetupProcess(const SetupHooks& hooks) : mHooks(hooks) {}

    void sleepMs(unsigned int milliseconds) const;
    // Sleeps until the exact clock (quor::tal2::io::System::getExactTime) reaches the time.
    void sleepUntil(double exactTime) const;
    // The current time.
    unsigned int seed() const;
    // The machine's name; false when it cannot be read.
    bool lookUpComputerName(std::string& name) const;
    // Through the shell when there is one.
    void exitProcess(int code) const;

private:
    SetupHooks mHooks;
};

}  // namespace quor::gw
