#pragma once
// GameEventManager: stream 1 of a connection, the reliable and ordered game events. Queued events go out in
// blocks of at most 255 within the packet's 250 bytes, a block numbered with a 5-bit index; a block whose
// packet was lost goes again whole, with its index, before anything new; confirmed blocks tell their events
// (eventReceivedByRemote) strictly in block order. The receiver holds early blocks and delivers the events
// in the order they were queued.
//
// Block: event count (8), block index (5), resent (1), then each event as its serialize writes it.
//
// An event that cannot travel (a field out of its range, or too large for an empty block) is dropped with a
// report as it comes to the head of the queue, so nothing jams the stream; a lost block that does not fit
// into the packet waits whole at the head of the lost ones.
#include "game/api/IStreamManagers.h"
#include "game/net/streams/BlockWindow.h"
#include "game/net/streams/EventList.h"
#include "game/net/streams/StreamManagerBase.h"

#include <cstdint>

namespace quor::gw {

class GameEventManager final : public StreamManagerBase<IGameEventManager> {
public:
    static constexpr unsigned int kHeaderBits = 14;
    static constexpr int kMaxEventsPerBlock = 255;
    // What a block of a new event must fit into, when the stream gives no budget of its own.
    static constexpr unsigned int kBlockBytes = 250;

    bool addEvent(const StreamableEvent& event) override;
    bool addEventToSendQueue(StreamableEvent* event) override;
    GameEvent* getNextRcvdEvent() override;

    bool processReceivedPacket(quor::tal2::io::BitStream* stream) override;
    void handlePacketStatus(PacketStatus& status, bool& delivered) override;
    int transmit(quor::tal2::io::BitStream* stream, PacketStatus& status, unsigned int byteBudget) override;

    int getNumUnconfirmed() const { return mWindow.getNumUnconfirmed(); }
    const BlockWindow& getWindow() const { return mWindow; }
    int getSendQueueCount() const { return mSendQueue.count(); }
    int getReceivedEventCount() const { return mReceivedEvents.count(); }
    std::uint32_t getEventsSent() const { return mEventsSent; }
    std::uint32_t getEventsReceived() const { return mEventsReceived; }

private:
    ~GameEventManager() override = default;

    // One event into the block inside a write transaction, the block staying within its bits; false (nothing
    // written) when it does not fit or cannot be serialised.
    static bool writeGameEvent(quor::tal2::io::BitStream& stream, StreamableEvent& event, unsigned int blockStart,
        unsigned int maxBlockBits);
    // Whether the event can travel at all: it writes into an empty block of the budget.
    static bool fitsEmptyBlock(StreamableEvent& event, unsigned int budget);
    // The lost block written again whole, or left waiting when it does not fit; false: nothing written.
    bool resend(quor::tal2::io::BitStream& stream, unsigned int blockStart, unsigned int maxBlockBits,
        unsigned int roomBits, int& count, int& index);
    // New events from the head of the queue; events that can never travel are dropped on the way.
    EventList takeNewBlock(quor::tal2::io::BitStream& stream, unsigned int blockStart, unsigned int maxBlockBits,
        unsigned int budget);
    // The type, the maker's empty event and its fields; null when any is missing or malformed.
    static GameEvent* readGameEvent(quor::tal2::io::BitStream& stream);
    bool refuse(quor::tal2::io::BitStream& stream, const char* why);

    EventList mSendQueue;
    BlockWindow mWindow;
    EventList mReceivedEvents;
    std::uint32_t mNextEventNumber = 0;
    std::uint32_t mEventsSent = 0;
    std::uint32_t mEventsReceived = 0;
    std::uint32_t mNextReceivedEventNumber = 0;
};

}  // namespace quor::gw
