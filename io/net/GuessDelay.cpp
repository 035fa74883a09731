/*
 * Feeds a throttle that counts in seconds from a millisecond clock that wraps, and keeps the
 * requests the throttle does not let through yet. Every operation that takes a time passes it
 * through advance first, so all of them share one timeline.
 */
#include "io/net/GuessDelay.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::io {

namespace {
// Far more than honest players fail at once; a flood of forged addresses stops being recorded there.
constexpr std::size_t kMaxAddresses = 4096;
}  // namespace

GuessDelay::GuessDelay()
    : mThrottle({.firstDelay = kFirstDelay, .maxDelay = kMaxDelay, .memory = 300.0, .maxAddresses = kMaxAddresses}) {}

double GuessDelay::advance(unsigned int now) {
    // From 4294967290 to 4 the unsigned difference is 10. A time earlier than the last one would
    // add almost a whole wrap.
    if (mStarted)
        mMilliseconds += now - mLastNow;
    mStarted = true;
    mLastNow = now;
    return double(mMilliseconds) / 1000.0;
}

bool GuessDelay::answerNow(const HeldRequest& request, unsigned int now) {
    const std::uint32_t address = request.sender.ip;
    if (mThrottle.mayCompare(address, advance(now)))
        return true;
    if (mHeld.size() < kMaxHeld || mHeld.contains(address))
        mHeld[address] = request;
    return false;
}

void GuessDelay::noteFailure(std::uint32_t address, unsigned int now) { mThrottle.noteFailure(address, advance(now)); }

unsigned int GuessDelay::untilNextDue(unsigned int now) {
    const double seconds = advance(now);
    unsigned int first = kNothingHeld;
    for (const auto& [address, request] : mHeld) {
        const double wait = std::max(0.0, mThrottle.nextCompare(address) - seconds);
        // Rounded up, so that a remaining 0.2 ms gives 1 and not a wake-up before the wait has
        // ended.
        first = std::min(first, unsigned(std::ceil(wait * 1000.0)));
    }
    return first;
}

}  // namespace quor::tal2::io
