#include "tests/support/LinkFaults.h"

#include <algorithm>

namespace tarvos::test {

LinkCounts& LinkCounts::operator+=(const LinkCounts& more) {
    pushed += more.pushed;
    lost += more.lost;
    duplicated += more.duplicated;
    reordered += more.reordered;
    delivered += more.delivered;
    return *this;
}

bool FaultyQueue::chance(double share) {
    return share > 0 && std::uniform_real_distribution<double>(0.0, 1.0)(*mRandom) < share;
}

void FaultyQueue::push(const LinkDatagram& datagram, unsigned int now) {
    ++mCounts.pushed;
    ++mPushes;
    if (chance(mFaults.loss)) {
        ++mCounts.lost;
        return;
    }
    enqueue(datagram, now);
    if (chance(mFaults.duplication)) {
        ++mCounts.duplicated;
        enqueue(datagram, now);
    }
}

void FaultyQueue::enqueue(const LinkDatagram& datagram, unsigned int now) {
    const unsigned int delay =
        mFaults.maxDelay > mFaults.minDelay
            ? std::uniform_int_distribution<unsigned int>(mFaults.minDelay, mFaults.maxDelay)(*mRandom)
            : mFaults.minDelay;
    // The delay keeps the order: nothing is due before what went ahead of it.
    mLastDue = std::max(now + delay, mLastDue);
    unsigned int releaseAfter = 0;
    if (chance(mFaults.reordering)) {
        ++mCounts.reordered;
        releaseAfter = mPushes + std::uniform_int_distribution<unsigned int>(1, 3)(*mRandom);
    }
    mQueue.push_back(Entry{datagram, mLastDue, releaseAfter});
}

std::deque<FaultyQueue::Entry>::const_iterator FaultyQueue::nextDue(unsigned int now) const {
    for (auto entry = mQueue.begin(); entry != mQueue.end(); ++entry) {
        if (entry->due > now)
            break;  // the rest is due later still
        const bool waits = mPushes < entry->releaseAfter && now < entry->due + mFaults.reorderTime;
        if (!waits)
            return entry;
    }
    return mQueue.end();
}

std::optional<LinkDatagram> FaultyQueue::pop(unsigned int now) {
    const auto entry = nextDue(now);
    if (entry == mQueue.end())
        return std::nullopt;
    LinkDatagram datagram = std::move(mQueue[std::size_t(entry - mQueue.begin())].datagram);
    mQueue.erase(entry);
    ++mCounts.delivered;
    return datagram;
}

bool FaultyQueue::ready(unsigned int now) const { return nextDue(now) != mQueue.end(); }

}  // namespace tarvos::test
