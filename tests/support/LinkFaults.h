#pragma once
// The faults of a test network link, drawn from a seeded generator so that a run repeats: loss,
// duplication, a delay that keeps the order, and reordering, in which a datagram waits behind the next one
// to three of its direction (or at most the reorder time). Reordering is bounded by a count rather than
// left to random delays, so that no datagram falls behind by half the transport's 6-bit sequence circle.
// One FaultyQueue per direction; the in-memory link and the 127.0.0.1 relay share them.
#include "io/api/ISocket.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <vector>

namespace tarvos::test {

struct LinkFaults {
    double loss = 0;                          // share of datagrams dropped
    double duplication = 0;                   // share of datagrams that arrive twice
    double reordering = 0;                    // share of datagrams that wait behind later ones
    unsigned int minDelay = 0, maxDelay = 0;  // milliseconds
    unsigned int reorderTime = 50;            // the longest a datagram waits behind others, milliseconds
};

struct LinkDatagram {
    std::vector<unsigned char> bytes;
    quor::network::ISocket::Address from, to;
};

struct LinkCounts {
    unsigned int pushed = 0, lost = 0, duplicated = 0, reordered = 0, delivered = 0;
    LinkCounts& operator+=(const LinkCounts& more);
};

class FaultyQueue {
public:
    FaultyQueue(const LinkFaults& faults, std::mt19937& random) : mFaults(faults), mRandom(&random) {}

    // A datagram sent at now (milliseconds): dropped, queued, or queued twice.
    void push(const LinkDatagram& datagram, unsigned int now);
    // The next datagram due at now, if any.
    std::optional<LinkDatagram> pop(unsigned int now);
    // Whether pop would give one at now.
    bool ready(unsigned int now) const;
    bool empty() const { return mQueue.empty(); }
    std::size_t size() const { return mQueue.size(); }
    const LinkCounts& counts() const { return mCounts; }
    void setFaults(const LinkFaults& faults) { mFaults = faults; }

private:
    struct Entry {
        LinkDatagram datagram;
        unsigned int due;
        unsigned int releaseAfter;  // the push count from which it may go
    };
    bool chance(double share);
    std::deque<Entry>::const_iterator nextDue(unsigned int now) const;
    void enqueue(const LinkDatagram& datagram, unsigned int now);

    LinkFaults mFaults;
    std::mt19937* mRandom;
    std::deque<Entry> mQueue;
    unsigned int mLastDue = 0;
    unsigned int mPushes = 0;
    LinkCounts mCounts;
};

}  // namespace tarvos::test
