/*
 * Tracks numbered blocks for both ends of a stream. When sending, a block goes from pending to its
 * confirmed slot or, if lost, to the resend queue and back to pending. When receiving, store parks
 * a block under its index and takeNextDue hands blocks out by the expected counter. The counters
 * run on past 31 and are masked where an index is needed.
 */
#include "game/net/streams/BlockWindow.h"

#include <utility>

namespace quor::gw {

int BlockWindow::sentNewBlock(EventList&& events, unsigned int bits) {
    const int index = nextBlockIndex();
    mConfirmedBlocks[index].destroy();
    mPendingBlocks.push_back(Entry{index, std::move(events), bits});
    ++mBlockCounter;
    return index;
}

void BlockWindow::resentOldest() {
    Entry entry = std::move(mResendBlocks.front());
    mResendBlocks.pop_front();
    mConfirmedBlocks[entry.index].destroy();
    mPendingBlocks.push_back(std::move(entry));
}

// Takes the front entry, so notices must come in the order the blocks were written. With 3 and 4
// pending, 3 lost and 4 delivered, 4 stays in its slot until 3 is resent and delivered; then both
// are confirmed.
void BlockWindow::notice(bool delivered, void* context) {
    if (mPendingBlocks.empty())
        return;
    Entry entry = std::move(mPendingBlocks.front());
    mPendingBlocks.pop_front();
    if (delivered) {
        mConfirmedBlocks[entry.index] = std::move(entry.events);
        while (advanceLastConfirmedBlockIndex(context)) {
        }
    } else if (!entry.events.empty()) {
        mResendBlocks.push_back(std::move(entry));
    }
}

bool BlockWindow::advanceLastConfirmedBlockIndex(void* context) {
    const std::uint32_t next = (mLastConfirmedBlockIndex + 1) & kIndexMask;
    EventList& slot = mConfirmedBlocks[next];
    if (next == (mBlockCounter & kIndexMask) || slot.empty())
        return false;
    while (StreamableEvent* event = slot.popFront()) {
        event->eventReceivedByRemote(context);
        delete event;
    }
    mLastConfirmedBlockIndex = next;
    return true;
}

BlockWindow::Stored BlockWindow::store(int index, EventList&& events) {
    EventList block(std::move(events));
    // The distance is taken modulo 32: with 30 due, index 2 is 4 ahead and accepted, 29 is 31
    // ahead and refused.
    const std::uint32_t ahead = (static_cast<std::uint32_t>(index) - mExpectedBlockCounter) & kIndexMask;
    if (ahead >= kReceiveWindow)
        return Stored::OutOfWindow;
    if (mReceivedBlocks.count(index) != 0)
        return Stored::AlreadyWaiting;
    mReceivedBlocks.emplace(index, std::move(block));
    return Stored::Yes;
}

const char* BlockWindow::refusal(Stored stored) {
    switch (stored) {
    case Stored::OutOfWindow:
        return "its index is outside the window";
    case Stored::AlreadyWaiting:
        return "a block of its index waits already";
    case Stored::Yes:
        break;
    }
    return nullptr;
}

bool BlockWindow::takeNextDue(EventList& events) {
    auto due = mReceivedBlocks.find(static_cast<int>(mExpectedBlockCounter & kIndexMask));
    if (due == mReceivedBlocks.end())
        return false;
    events = std::move(due->second);
    mReceivedBlocks.erase(due);
    ++mExpectedBlockCounter;
    return true;
}

}  // namespace quor::gw
