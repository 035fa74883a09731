/*
 * Proves that a sender receives at its address, then remembers it in a fixed table. A challenge is
 * recomputed from key, address, port and minute when its echo arrives, so nothing is stored for
 * strangers. After echoes succeeds, the caller calls remember, and known then renews the entry
 * with each query. Times are compared as unsigned differences, which stay right when the clock
 * wraps.
 */
#include "game/matchmaking/QuerySenders.h"

#include <cstdio>
#include <cstring>

namespace quor::matchmaking {

namespace {

// Shifts and odd multipliers spread each input bit over the word without merging two values into
// one.
std::uint64_t mixed(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ull;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebull;
    return value ^ (value >> 31);
}

}  // namespace

void QuerySenders::reset(std::uint64_t key) {
    *this = QuerySenders();
    mKey = key;
}

std::uint32_t QuerySenders::token(std::uint32_t address, std::uint16_t port, std::uint32_t minute) const {
    const std::uint64_t first = mixed(mKey ^ address);
    return static_cast<std::uint32_t>(mixed(first ^ (std::uint64_t{port} << 32 | minute) ^ mKey >> 7) >> 16);
}

void QuerySenders::challenge(std::uint32_t address, std::uint16_t port, std::uint32_t now, char* text) const {
    std::snprintf(text, kQrChallengeLength + 1, "\\%s\\%08x", kQrChallengeKey,
        static_cast<unsigned>(token(address, port, now / kQrChallengeMinute)));
}

bool QuerySenders::echoes(const char* value, std::uint32_t address, std::uint16_t port, std::uint32_t now) const {
    // 20 - 10 - 2 = 8: both sizes count a terminator, and two backslashes go.
    const std::size_t digits = sizeof kQrChallengePlaceholder - sizeof kQrChallengeKey - 2;
    if (!value || std::strlen(value) != digits)
        return false;
    const std::uint32_t minute = now / kQrChallengeMinute;
    // A challenge made at 59,000 ms belongs to minute 0 and is taken until 119,999.
    for (std::uint32_t m : {minute, minute - 1}) {
        char expected[digits + 1];
        std::snprintf(expected, sizeof expected, "%08x", static_cast<unsigned>(token(address, port, m)));
        if (std::memcmp(expected, value, digits) == 0)
            return true;
    }
    return false;
}

bool QuerySenders::known(std::uint32_t address, std::uint16_t port, std::uint32_t now) {
    for (int i = 0; i < mUsed; ++i)
        if (mAddress[i] == address && mPort[i] == port) {
            // The expired entry stays, and remember finds and reuses it, so no sender gets two.
            if (now - mTime[i] > kQrKnownFor)
                return false;
            mTime[i] = now;
            return true;
        }
    return false;
}

void QuerySenders::remember(std::uint32_t address, std::uint16_t port, std::uint32_t now) {
    int slot = mUsed;
    for (int i = 0; i < mUsed; ++i)
        if (mAddress[i] == address && mPort[i] == port)
            slot = i;
    if (slot == mUsed) {
        if (mUsed < kQrKnownSenders) {
            ++mUsed;
        } else {
            slot = 0;
            for (int i = 1; i < kQrKnownSenders; ++i)
                if (now - mTime[i] > now - mTime[slot])
                    slot = i;
        }
    }
    mAddress[slot] = address;
    mPort[slot] = port;
    mTime[slot] = now;
}

}  // namespace quor::matchmaking
