#pragma once
// A clock for the terminal dialogs' loops in tests: time moves only in the loops' waits, and a loop ends
// (its script of keys used up) once it reaches limitMs.
#include "platform/host/tui/Session.h"

namespace tarvos::test {

class ScriptedClock final : public tarvos::host::tui::Clock {
public:
    std::uint64_t milliseconds() override { return now; }
    bool wait(int ms) override {
        now += static_cast<std::uint64_t>(ms);
        return now < limitMs;
    }
    std::uint64_t now = 0;
    std::uint64_t limitMs = 1000;
};

}  // namespace tarvos::test
