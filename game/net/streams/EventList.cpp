/*
 * Keeps a singly linked chain through each event's own mNext, with head, tail and count changed
 * together, so appending one event or a whole list needs no walk. An event has one link and so can
 * be in one list at a time. What popFront returns belongs to the caller; the rest is deleted by
 * destroy.
 */
#include "game/net/streams/EventList.h"

#include <utility>

namespace quor::gw {

EventList::EventList(EventList&& other) noexcept
    : mHead(std::exchange(other.mHead, nullptr)), mTail(std::exchange(other.mTail, nullptr)),
      mCount(std::exchange(other.mCount, 0)) {}

EventList& EventList::operator=(EventList&& other) noexcept {
    if (this != &other) {
        // Without this the events already held would leak when mHead is overwritten.
        destroy();
        mHead = std::exchange(other.mHead, nullptr);
        mTail = std::exchange(other.mTail, nullptr);
        mCount = std::exchange(other.mCount, 0);
    }
    return *this;
}

void EventList::pushBack(StreamableEvent* event) {
    if (!event)
        return;
    event->mNext = nullptr;
    if (mTail)
        mTail->mNext = event;
    else
        mHead = event;
    mTail = event;
    ++mCount;
}

StreamableEvent* EventList::popFront() {
    StreamableEvent* event = mHead;
    if (!event)
        return nullptr;
    mHead = event->mNext;
    if (!mHead)
        mTail = nullptr;
    event->mNext = nullptr;
    --mCount;
    return event;
}

void EventList::append(EventList&& other) {
    if (&other == this || other.empty())
        return;
    if (mTail)
        mTail->mNext = other.mHead;
    else
        mHead = other.mHead;
    mTail = other.mTail;
    mCount += other.mCount;
    // The emptied list no longer reaches the moved chain, so its destructor deletes none of it.
    other.mHead = other.mTail = nullptr;
    other.mCount = 0;
}

void EventList::destroy() {
    while (StreamableEvent* event = popFront())
        delete event;
}

}  // namespace quor::gw
