#pragma once
// Game events: the reliable messages server and clients send each other in a connection's game-event stream.
// Each event class writes its 7-bit type and then its fields; the receiver reads the type, asks the maker
// registered for it for a new event and lets that read the fields. Events the streams and makers create
// come from the event pool in blocks of 256 bytes; each block remembers its pool, so an event always goes
// back where it came from, also after initMemory has replaced the pool.
#include "world/replication/ReplicationIds.h"

#include <cstdint>
#include <cstddef>
#include <iosfwd>
#include <map>

namespace quor::tal2 {
class IMemoryPool;
}
namespace quor::tal2::io {
class BitStream;
}

namespace quor::gw {

class StreamableEvent {
public:
    StreamableEvent() = default;
    // The copy keeps the number; it is in no queue.
    StreamableEvent(const StreamableEvent& other) : mNumber(other.mNumber) {}
    StreamableEvent& operator=(const StreamableEvent& other) {
        mNumber = other.mNumber;
        return *this;
    }

    virtual GameEventType getType() const = 0;
    virtual ~StreamableEvent() = default;
    // A logging hook: sent, or handled after it was received, on the connection.
    virtual void logInfo(bool sent, int connectionId) = 0;
    // The peer has confirmed the block that carried the event; context points to the connection id.
    virtual void eventReceivedByRemote(void* context) = 0;
    // The fields after the type, which the stream has read already; false for a malformed event.
    virtual bool deSerialize(quor::tal2::io::BitStream* stream) = 0;
    // The type and the fields; false (the stream's error cleared) when they could not all be written.
    virtual bool serialize(quor::tal2::io::BitStream* stream) = 0;

    // The running number the game-event stream gives the event.
    std::uint32_t mNumber = 0;
    // The stream's queues chain their events through it.
    StreamableEvent* mNext = nullptr;
};

// The factory of one event type.
class GameEventMaker {
public:
    // A new event of the type, or null when no pool can give one.
    virtual StreamableEvent* createEvent() = 0;
    // A copy of the source's fields (the source is an event of the maker's class), in no queue.
    virtual StreamableEvent* createEvent(const StreamableEvent& source) = 0;

protected:
    ~GameEventMaker() = default;
};

class GameEvent : public StreamableEvent {
public:
    static constexpr std::size_t kBlockSize = 256;
    // Each block starts with its pool; the event follows.
    static constexpr std::size_t kBlockHeader = 16;
    static constexpr std::size_t kMaxEventSize = kBlockSize - kBlockHeader;
    static constexpr int kTypeBits = 7;

    void logInfo(bool, int) override {}
    void eventReceivedByRemote(void*) override {}
    bool deSerialize(quor::tal2::io::BitStream* stream) final;
    bool serialize(quor::tal2::io::BitStream* stream) final;

    // From the current event pool; null, after the error record "mem err", without one.
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* event) noexcept;

    // Registers every event type's maker but the download stream's, then makes the event pool. A type
    // registered before keeps its maker (and is reported).
    static void initEvents();
    // Makes a new event pool the current one; the one it replaces is let go (events still alive keep it).
    static void initMemory();
    // True; an already registered type is reported and keeps its maker.
    static bool registerEventMaker(GameEventType type, GameEventMaker* maker);
    // Null for a type without a maker.
    static GameEventMaker* getEventMaker(GameEventType type);
    // Every type with its maker.
    static std::map<GameEventType, GameEventMaker*>& mEventMakerMap();

    static quor::tal2::IMemoryPool* mMemoryPool;
    // The events made and not yet deleted.
    static int alive() { return sAlive; }

protected:
    static inline int sAlive = 0;

    // The fields in wire order; false refuses the event (nothing the caller keeps is written).
    virtual bool writeFields(quor::tal2::io::BitStream& stream) const = 0;
    // False for a malformed event.
    virtual bool readFields(quor::tal2::io::BitStream& stream) = 0;
};

// The printable name of a type; "GENone" for types without one.
const char* gameEventTypeName(GameEventType type);
std::ostream& operator<<(std::ostream& out, GameEventType type);

// The maker of event class E.
template <class E>
class GameEventMakerMaker final : public GameEventMaker {
public:
    static_assert(sizeof(E) <= GameEvent::kMaxEventSize, "a game event fits into an event block");

    StreamableEvent* createEvent() override { return new E(); }
    StreamableEvent* createEvent(const StreamableEvent& source) override {
        const auto* from = dynamic_cast<const E*>(&source);
        return from ? new E(*from) : nullptr;
    }

    static GameEventMakerMaker m_registerThis;
};

template <class E>
GameEventMakerMaker<E> GameEventMakerMaker<E>::m_registerThis;

}  // namespace quor::gw
