#pragma once
// The events of the download stream. They come from the game events' pool like every game event but carry
// their own wire form (or none), so they are no GameEvent: a piece of an item in a block, and an item
// received whole, as the game takes it (game event type 63).
#include "game/net/events/GameEvent.h"

#include <cstddef>
#include <memory>
#include <string>

namespace quor::gw {

// An event in a block of the game events' pool.
class PooledEvent : public StreamableEvent {
public:
    static void* operator new(std::size_t size) noexcept { return GameEvent::operator new(size); }
    static void operator delete(void* event) noexcept { GameEvent::operator delete(event); }

    void logInfo(bool, int) override {}
    void eventReceivedByRemote(void*) override {}
};

// An item received whole: a memory buffer (kind 3) with its bytes, which the event owns until the game takes
// them, or a file (any other kind) with the name the sender gave, written below the downloads folder.
class DownloadManagerEvent final : public PooledEvent {
public:
    static constexpr int kMemoryBuffer = 3;

    GameEventType getType() const override { return GameEventType::DownloadManagerEvent; }
    // It never travels.
    bool deSerialize(quor::tal2::io::BitStream*) override { return false; }
    bool serialize(quor::tal2::io::BitStream*) override { return false; }

    int mKind = kMemoryBuffer;
    std::unique_ptr<unsigned char[]> mData;
    unsigned int mSize = 0;
    std::string mName;
};

}  // namespace quor::gw
