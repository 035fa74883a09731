#include "game/matchmaking/QueryLoad.h"

namespace quor::matchmaking {

std::uint32_t QueryLoad::decayed(std::uint32_t load, std::uint32_t last, std::uint32_t now) {
    const std::uint32_t decay = ((now - last) * 150u + 500u) / 1000u;
    return decay > load ? 0 : load - decay;
}

int QueryLoad::slotOf(std::uint32_t sender, std::uint32_t now) {
    for (int i = 0; i < mUsed; ++i)
        if (mAddress[i] == sender)
            return i;
    int slot = mUsed;
    if (mUsed < kQrSenderSlots) {
        ++mUsed;
    } else {
        slot = 0;
        for (int i = 1; i < kQrSenderSlots; ++i)
            if (now - mTime[i] > now - mTime[slot])
                slot = i;
    }
    mAddress[slot] = sender;
    mLoad[slot] = 0;
    mTime[slot] = now;
    return slot;
}

bool QueryLoad::admit(std::uint32_t sender, std::uint32_t now) {
    // A refused query changes neither load: decaying one without moving its time would count that time twice.
    const int slot = slotOf(sender, now);
    const std::uint32_t own = decayed(mLoad[slot], mTime[slot], now);
    if (own > kQrSenderLoadLimit)
        return false;
    mGlobal = decayed(mGlobal, mGlobalTime, now) + 10;
    mGlobalTime = now;
    mLoad[slot] = own + 10;
    mTime[slot] = now;
    return true;
}

std::uint32_t QueryLoad::sender(std::uint32_t address) const {
    for (int i = 0; i < mUsed; ++i)
        if (mAddress[i] == address)
            return mLoad[i];
    return 0;
}

void QueryLoad::reset() { *this = QueryLoad(); }

bool ByteBudget::afford(std::uint32_t now) {
    // Rates are whole bytes a millisecond, so no fraction of a byte is lost between frequent calls.
    if (mStarted) {
        const std::int64_t level = mLevel + static_cast<std::int64_t>(now - mTime) * (mRate / 1000);
        mLevel = level > mRate ? mRate : level;
    }
    mTime = now;
    mStarted = true;
    return mLevel > 0;
}

}  // namespace quor::matchmaking
