/*
 * Supplies time, sleeping, socket start-up and text copying to the matchmaking code. One atomic
 * slot may hold a replacement clock; current_time and msleep each load it once per call and use
 * the platform when it is null.
 */
#include "game/matchmaking/ServiceBasics.h"

#include "platform/mac/CRuntime.h"
#include "platform/mac/Kernel.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace quor::matchmaking {

namespace {

std::atomic<IMatchmakingClock*> clockSlot{nullptr};

}  // namespace

// Swaps in one atomic step. The slot does not own the clock, so the caller keeps it alive while
// installed.
IMatchmakingClock* setMatchmakingClock(IMatchmakingClock* clock) { return clockSlot.exchange(clock); }

std::uint32_t current_time() {
    IMatchmakingClock* clock = clockSlot.load();
    return clock ? clock->now() : static_cast<std::uint32_t>(GetTickCount());
}

void msleep(std::uint32_t milliseconds) {
    if (IMatchmakingClock* clock = clockSlot.load())
        clock->sleep(milliseconds);
    else
        Sleep(milliseconds);
}

void SocketStartUp() {
    WSADATA data;
    WSAStartup(0x0101, &data);
}

void SocketShutDown() { WSACleanup(); }

char* goastrdup(const char* text) {
    if (!text)
        return nullptr;
    // Counts the terminating zero: "abc" takes 4 bytes.
    const std::size_t length = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(length));
    if (copy)
        std::memcpy(copy, text, length);
    return copy;
}

}  // namespace quor::matchmaking
