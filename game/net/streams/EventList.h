#pragma once
// A list of events chained through their own next links, which owns them: what is still in it when it goes
// is deleted. The stream managers keep their queues, blocks and delivered events in such lists.
#include "game/net/events/GameEvent.h"

namespace quor::gw {

class EventList {
public:
    EventList() = default;
    ~EventList() { destroy(); }
    EventList(EventList&& other) noexcept;
    EventList& operator=(EventList&& other) noexcept;
    EventList(const EventList&) = delete;
    EventList& operator=(const EventList&) = delete;

    // Appends the event (null is ignored); the list owns it from now on.
    void pushBack(StreamableEvent* event);
    // The first event, which the caller then owns; null when empty.
    StreamableEvent* popFront();
    StreamableEvent* front() const { return mHead; }
    // Moves every event of the other list to the end of this one.
    void append(EventList&& other);
    // Deletes every event.
    void destroy();

    int count() const { return mCount; }
    bool empty() const { return mCount == 0; }

    template <class Visit>
    void forEach(Visit&& visit) const {
        for (StreamableEvent* event = mHead; event; event = event->mNext)
            visit(*event);
    }

private:
    StreamableEvent* mHead = nullptr;
    StreamableEvent* mTail = nullptr;
    int mCount = 0;
};

}  // namespace quor::gw
