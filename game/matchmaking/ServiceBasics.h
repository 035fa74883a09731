#pragma once
// What both programs' matchmaking services stand on: the millisecond clock (replaceable, so that tests drive
// the services' time-outs), sleeping, socket start-up and the copied text.
#include <cstdint>

namespace quor::matchmaking {

class IMatchmakingClock {
public:
    virtual ~IMatchmakingClock() = default;
    virtual std::uint32_t now() = 0;
    virtual void sleep(std::uint32_t milliseconds) = 0;
};

// Null puts the shell's tick counter and a real sleep back. The previous clock is returned.
IMatchmakingClock* setMatchmakingClock(IMatchmakingClock* clock);

// Milliseconds, wrapping at 32 bits.
std::uint32_t current_time();
void msleep(std::uint32_t milliseconds);
void SocketStartUp();
void SocketShutDown();
// A malloc'ed copy (free it with free), or null for a null text or a failed allocation.
char* goastrdup(const char* text);

}  // namespace quor::matchmaking
