#pragma once
// The block scheme of the streams that must arrive whole and in order (game events, downloads) over packets
// that are never resent: each block gets a 5-bit index; the sender keeps every block it wrote until the
// transport reports its packet, writes a lost one again whole under its index, and confirms blocks strictly
// in index order; the receiver holds blocks that came early and hands them on in index order. At most 14
// blocks are unconfirmed, which keeps every index unambiguous among the 32.
#include "game/net/streams/EventList.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>

namespace quor::gw {

class BlockWindow {
public:
    static constexpr std::uint32_t kIndexMask = 31;
    static constexpr int kMaxUnconfirmedBlocks = 15;
    // A sender never has more than 14 blocks unconfirmed, and everything before them has reached the
    // receiver, so a genuine index is at most 13 ahead of the next one due.
    static constexpr std::uint32_t kReceiveWindow = 14;

    // A block sent and not yet confirmed: its index, its events, and the bits it took when first written.
    struct Entry {
        int index = 0;
        EventList events;
        unsigned int bits = 0;
    };

    // How receive refused a block.
    enum class Stored { Yes, OutOfWindow, AlreadyWaiting };

    // Sending. The unconfirmed count is 1 when nothing is outstanding.
    int getNumUnconfirmed() const { return static_cast<int>((mBlockCounter - mLastConfirmedBlockIndex) & kIndexMask); }
    bool mayStartBlock() const { return getNumUnconfirmed() < kMaxUnconfirmedBlocks; }
    int nextBlockIndex() const { return static_cast<int>(mBlockCounter & kIndexMask); }
    // A new block went into a packet under nextBlockIndex(); its index.
    int sentNewBlock(EventList&& events, unsigned int bits);
    bool hasResend() const { return !mResendBlocks.empty(); }
    // The oldest lost block, which stays first until resentOldest.
    Entry& oldestResend() { return mResendBlocks.front(); }
    // The oldest lost block went into a packet again.
    void resentOldest();
    // The transport's notice on the packet of the oldest block waiting for one (nothing when none waits):
    // delivered blocks are confirmed in index order, each event hearing eventReceivedByRemote(context) and
    // then deleted; a lost block is written again.
    void notice(bool delivered, void* context);

    // Receiving: a block is refused when its index is not within the window from the next one due, or
    // when a block of that index already waits (its events are deleted then).
    Stored store(int index, EventList&& events);
    // Why a block was refused, for the report; null when it was stored.
    static const char* refusal(Stored stored);
    // The events of the next block due, when it has come; the next one is due then.
    bool takeNextDue(EventList& events);

    int getLastConfirmedBlockIndex() const { return static_cast<int>(mLastConfirmedBlockIndex); }
    std::uint32_t getBlockCounter() const { return mBlockCounter; }
    std::uint32_t getExpectedBlockCounter() const { return mExpectedBlockCounter; }
    std::size_t pendingCount() const { return mPendingBlocks.size(); }
    std::size_t resendCount() const { return mResendBlocks.size(); }
    std::size_t waitingCount() const { return mReceivedBlocks.size(); }

private:
    bool advanceLastConfirmedBlockIndex(void* context);

    std::deque<Entry> mPendingBlocks;
    std::deque<Entry> mResendBlocks;
    std::map<int, EventList> mReceivedBlocks;
    std::array<EventList, kIndexMask + 1> mConfirmedBlocks;
    std::uint32_t mBlockCounter = 0;
    std::uint32_t mExpectedBlockCounter = 0;
    std::uint32_t mLastConfirmedBlockIndex = 31;
};

}  // namespace quor::gw
