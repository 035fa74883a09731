/*
 * Lets tests drive a connection's streams without the real ones. FakeStream holds what the
 * packet-stream fakes share: it notes the packet calls and leaves the payload to writeBlock and
 * readBlock, the second of which the game-event fake replaces. Tests steer a fake through its
 * public fields before a call and read its records afterwards. The makers that FakeStreams
 * installs find it through sCurrent and list each new fake there, so it must exist before a
 * connection asks for its streams.
 */
#pragma once
// A connection's streams as the connection and the game server meet them. Each packet stream's block is an
// 8-bit length and that many bytes: transmit writes `bytes` of `fill` (or fails when told to), a received
// block is read back the same way (and then refused, when told to). The game-event stream's block is instead an 8-bit count and
// that many events read through the event makers, which getNextRcvdEvent then hands out in order; its
// addEvent keeps the maker's copy of every event queued. The chat stream hands out the pieces the test
// queues and notes the texts queued. FakeStreams puts the makers into streamManagerMakers while it lives and keeps every stream made.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "game/api/IStreamManagers.h"
#include "game/api/InfoBuffer.h"
#include "game/net/events/ChatEvents.h"
#include "game/net/events/GameEvent.h"
#include "game/rules/PlayerAction.h"
#include "io/api/INetworkManager.h"
#include "io/net/BitStream.h"
#include "io/net/NetworkableStateMask.h"
#include "tests/support/ScopedSlot.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace tarvos::test {

// The interface is the template parameter, so one body serves several stream interfaces. The
// fields are public on purpose: they are both the test's switches and its records.
template <class Itf>
class FakeStream : public quor::tal2::RefCounted<Itf> {
public:
    using BitStream = quor::tal2::io::BitStream;

    int getStreamManagerId() const override { return id; }
    void setStreamManagerId(int value) override {
        // An id of -1 means none given yet, so the first one stays: after 3, a later 5 is ignored.
        if (id == -1)
            id = value;
    }
    bool processReceivedPacket(BitStream* stream) override {
        ++reads;
        // The block is read even when it is going to be refused, so the stream still moves past it
        // and its contents are still recorded.
        const bool read = readBlock(*stream);
        // Nothing in this class puts error back to 0, so it stays at 2 through later good blocks
        // until the test clears it.
        if (refuseBlocks)
            error = 2;
        return read && !refuseBlocks;
    }
    void handlePacketStatus(quor::gw::PacketStatus& status, bool& delivered) override {
        // Both lists grow together: notices[i] is the outcome for the packet numbered
        // noticedPackets[i].
        notices.push_back(delivered);
        noticedPackets.push_back(status.mPacketNumber);
    }
    int transmit(BitStream* stream, quor::gw::PacketStatus&, unsigned int budget) override {
        // The budget is noted before the failure check, so failed calls count too. It does not
        // limit what is written.
        budgets.push_back(budget);
        if (failTransmit) {
            error = 2;
            return 0;
        }
        // The result is the growth of the stream, not its whole size, because other data may
        // already be in it. With bytes = 3 the block is one length byte and three fill bytes, so 4
        // is returned.
        const unsigned int before = stream->getByteSize();
        writeBlock(*stream);
        return static_cast<int>(stream->getByteSize() - before);
    }
    void setConnectionId(int value) override { connectionId = value; }
    int getError() override { return error; }

    int id = -1;
    int connectionId = -1;
    int error = 0;
    int reads = 0;
    unsigned int bytes = 0;
    unsigned char fill = 0xA5;
    bool failTransmit = false;
    bool refuseBlocks = false;
    std::vector<unsigned int> budgets;
    std::vector<bool> notices;
    std::vector<int> noticedPackets;
    std::vector<std::vector<unsigned char>> blocks;

protected:
    virtual void writeBlock(BitStream& stream) {
        // Zero writes nothing at all, not even a length of 0, and transmit then reports 0 bytes.
        if (bytes == 0)
            return;
        // The length has eight bits, so bytes has to stay at 255 or below for the block to read
        // back whole.
        stream.writeUnsigned(bytes, 8);
        for (unsigned int i = 0; i < bytes; ++i)
            stream.writeUnsigned(fill, 8);
    }
    virtual bool readBlock(BitStream& stream) {
        const unsigned int length = stream.readUnsigned(8);
        std::vector<unsigned char> block;
        // The error test ends the loop early when the stream holds fewer bytes than the length
        // promised.
        for (unsigned int i = 0; i < length && !stream.getError(); ++i)
            block.push_back(static_cast<unsigned char>(stream.readUnsigned(8)));
        // Recorded before the error check, so a cut-off block is listed as well, with what was
        // gathered up to the failure. An empty block adds an empty entry.
        blocks.push_back(block);
        if (stream.getError()) {
            // The failure moves from the stream to this fake: the stream's flag is cleared, and
            // the caller learns of it from the false result and from error.
            stream.resetError();
            error = 2;
            return false;
        }
        return true;
    }
};

class FakePlayerActionManager : public FakeStream<quor::gw::IPlayerActionManager> {
public:
    ~FakePlayerActionManager() override;
    void setPlayer(quor::gw::GWPlayer* value) override { player = value; }
    // Keeps a copy, so the test can look at the action after the caller's own has changed or gone.
    void add(quor::gw::PlayerAction& action) override { actions.push_back(action); }
    quor::gw::GWPlayer* player = nullptr;
    std::vector<quor::gw::PlayerAction> actions;
};

class FakeGameEventManager : public FakeStream<quor::gw::IGameEventManager> {
public:
    using EventPtr = std::unique_ptr<quor::gw::StreamableEvent>;

    bool addEvent(const quor::gw::StreamableEvent& event) override {
        // The copy has to come from the maker registered for the event's type, since the static
        // type here is only the base. A type without a maker is refused and leaves no record.
        quor::gw::GameEventMaker* maker = quor::gw::GameEvent::getEventMaker(event.getType());
        if (!maker)
            return false;
        added.emplace_back(maker->createEvent(event));
        return true;
    }
    bool addEventToSendQueue(quor::gw::StreamableEvent* event) override {
        if (!event)
            return false;
        // Takes ownership of the very object passed in, with no copy made, so the caller must not
        // delete it afterwards. addEvent, by contrast, leaves the caller's event alone.
        added.emplace_back(event);
        return true;
    }
    quor::gw::GameEvent* getNextRcvdEvent() override {
        if (received.empty())
            return nullptr;
        // Ownership goes to the caller with the pointer. Once popped, the event is out of reach of
        // the destructor, which deletes only those still waiting in received.
        quor::gw::GameEvent* event = received.front();
        received.pop_front();
        return event;
    }
    ~FakeGameEventManager() override;
    // The types of the events queued, in order.
    std::vector<quor::gw::GameEventType> addedTypes() const {
        std::vector<quor::gw::GameEventType> types;
        for (const EventPtr& event : added)
            types.push_back(event->getType());
        return types;
    }
    template <class E>
    const E* lastAdded() const {
        // Looks at the newest event only: null means that nothing was queued or that the newest is
        // not an E, even if an earlier one is.
        return added.empty() ? nullptr : dynamic_cast<const E*>(added.back().get());
    }

    std::vector<EventPtr> added;
    std::deque<quor::gw::GameEvent*> received;

protected:
    // Replaces the length-and-bytes reading, so blocks stays empty for this stream and received is
    // filled instead.
    bool readBlock(BitStream& stream) override {
        const unsigned int count = stream.readUnsigned(8);
        for (unsigned int i = 0; i < count && !stream.getError(); ++i) {
            const auto type = static_cast<quor::gw::GameEventType>(stream.readUnsigned(quor::gw::GameEvent::kTypeBits));
            quor::gw::GameEventMaker* maker = quor::gw::GameEvent::getEventMaker(type);
            quor::gw::StreamableEvent* event = maker ? maker->createEvent() : nullptr;
            // Covers both an unknown type, where event is null and the delete does nothing, and an
            // event that fails to read itself. If the third of four events fails, the first two
            // stay in received, the third is freed and the fourth is not read.
            if (!event || !event->deSerialize(&stream)) {
                delete event;
                error = 2;
                return false;
            }
            // The cast is unchecked, so each maker registered for a type read here must create a
            // GameEvent.
            received.push_back(static_cast<quor::gw::GameEvent*>(event));
        }
        if (stream.getError()) {
            stream.resetError();
            error = 2;
            return false;
        }
        return true;
    }
};

// The server's ghost calls go to calls ("ghostObject 513 -1 0", "addGhostable 513" ...; the priority cut to a
// whole number there, kept exact in ghosted); it makes no ghosts.
class FakeGhostManager : public FakeStream<quor::gw::IGhostManager> {
public:
    using NetworkableDescriptor = quor::tal2::io::NetworkableDescriptor;
    ~FakeGhostManager() override;

    void setPlayer(quor::gw::GWPlayer* value) override { player = value; }
    void update(unsigned int tick) override { updates.push_back(tick); }
    // Points into this object, so the buffer must not be used after the manager has gone.
    quor::gw::InfoBuffer* getInfoBuffer() override { return &info; }
    quor::gw::GhostObject* ghostObject(NetworkableDescriptor* descriptor, float priority, bool keepHigher) override {
        // A priority of 2.7 with keepHigher set, for id 513, gives "ghostObject 513 2 1", while
        // the entry in ghosted keeps 2.7.
        calls.push_back("ghostObject " + idOf(descriptor) + " " + std::to_string(static_cast<int>(priority)) +
                        (keepHigher ? " 1" : " 0"));
        // A null descriptor is stored as id 0 here but as "null" in calls, so calls is the place
        // to tell it from a real id of 0.
        ghosted.push_back({descriptor ? descriptor->mNetworkId : static_cast<unsigned short>(0), priority, keepHigher});
        return nullptr;
    }
    void removeGhostObject(NetworkableDescriptor* descriptor) override { calls.push_back("removeGhostObject " + idOf(descriptor)); }
    void resetGhostStates() override { calls.push_back("resetGhostStates"); }
    void updateStateMasks(const ChangedMasks& changes) override {
        calls.push_back("updateStateMasks " + std::to_string(changes.size()));
    }
    void addGhostable(unsigned short id) override { calls.push_back("addGhostable " + std::to_string(id)); }
    void removeGhostable(unsigned short id) override { calls.push_back("removeGhostable " + std::to_string(id)); }
    bool updatePlayerControlObject(quor::gw::GWPlayer*, int tick) override {
        calls.push_back("updatePlayerControlObject " + std::to_string(tick));
        return true;
    }
    void reset() override { calls.push_back("reset"); }
    void renderPriorities(quor::tal2::fx::IFont*, quor::tal2::Mat4&, float) override { calls.push_back("renderPriorities"); }
    void setSpecialEventFlag(bool on) override { specialEvent = on; }
    bool getSpecialEventFlag() const override { return specialEvent; }

    static std::string idOf(const NetworkableDescriptor* descriptor);

    // Every ghostObject with its exact priority.
    struct Ghosted {
        unsigned short networkId;
        float priority;
        // The keepHigher argument of the call.
        bool forced;
    };

    quor::gw::GWPlayer* player = nullptr;
    std::vector<unsigned int> updates;
    std::vector<std::string> calls;
    std::vector<Ghosted> ghosted;
    bool specialEvent = false;
    quor::gw::InfoBuffer info;
};

// Shared by the calls that take a descriptor, so a null one is written down instead of being read
// through.
inline std::string FakeGhostManager::idOf(const NetworkableDescriptor* descriptor) {
    return descriptor ? std::to_string(descriptor->mNetworkId) : "null";
}

class FakeDownloadManager : public FakeStream<quor::gw::IDownloadManager> {
public:
    ~FakeDownloadManager() override;
    quor::gw::DownloadManagerEvent* getNextRcvdEvent() override { return nullptr; }
};

// Not a FakeStream: it carries no block, id or error, and works on whole messages and chat pieces.
class FakeStringManager : public quor::gw::IStringManager {
public:
    ~FakeStringManager() override;
    bool addStringMsg(const std::string& text, quor::gw::SayTarget target, int playerId, bool noSpeaker,
        bool serverMessage) override {
        messages.push_back(text);
        queued.push_back({text, target, playerId, noSpeaker, serverMessage});
        return true;
    }
    quor::gw::ChatFragmentEvent* updateSendStream() override {
        if (pieces.empty())
            return nullptr;
        // The caller owns the piece from here on; the destructor deletes only the pieces not yet
        // handed out.
        quor::gw::ChatFragmentEvent* piece = pieces.front();
        pieces.pop_front();
        return piece;
    }
    bool processReceivedEvent(quor::gw::ChatFragmentEvent*, int) override { return !refuseReceived; }
    bool refuseReceived = false;
    // A full queue refuses the player's line.
    bool say(const std::string& text, quor::gw::SayTarget target) override {
        // Checks full first, so a refused line leaves no record. An accepted one is recorded with
        // player id -1 and both flags off. Calling addStringMsg directly is not held back by full.
        return !full && addStringMsg(text, target, -1, false, false);
    }
    bool full = false;
    bool shouldDisplayChokeMessage() override { return choked; }
    bool choked = false;
    // Pieces made through the event pool, as the real chat stream makes them.
    std::deque<quor::gw::ChatFragmentEvent*> pieces;
    // The texts queued.
    std::vector<std::string> messages;
    // Every message queued, with its target, player id and flags.
    struct Queued {
        std::string text;
        quor::gw::SayTarget target;
        int playerId;
        bool noSpeaker, serverMessage;
    };
    std::vector<Queued> queued;
};

// The makers of every stream while it lives; each stream made stays listed (and alive) until it goes.
class FakeStreams {
public:
    // Runs after mSlot has put the makers in place, which works because they read sCurrent only
    // when called. There is one sCurrent, so only one FakeStreams may live at a time.
    FakeStreams() { sCurrent = this; }
    ~FakeStreams() { sCurrent = nullptr; }
    FakeStreams(const FakeStreams&) = delete;
    FakeStreams& operator=(const FakeStreams&) = delete;

    std::vector<quor::tal2::SmartPtr<FakePlayerActionManager>> playerActions;
    std::vector<quor::tal2::SmartPtr<FakeGameEventManager>> gameEvents;
    std::vector<quor::tal2::SmartPtr<FakeGhostManager>> ghosts;
    std::vector<quor::tal2::SmartPtr<FakeDownloadManager>> downloads;
    // Plain pointers that keep nothing alive: an entry may be used only while its connection still
    // has the stream.
    std::vector<FakeStringManager*> strings;  // owned by their connections
    int ghostPoolInits = 0;

private:
    template <class Fake, class Itf>
    static Itf* make(std::vector<quor::tal2::SmartPtr<Fake>>& made) {
        Fake* fake = new Fake();
        // The list takes its share before the pointer goes out, which is why a test can still read
        // a fake's records after the connection has let go of it.
        made.emplace_back().share(fake);
        return fake;
    }
    static quor::gw::StreamManagerMakers makers() {
        quor::gw::StreamManagerMakers m;
        // The makers capture nothing and go through sCurrent on each call, so calling one without
        // a live FakeStreams would read through null.
        m.playerActions = [](quor::gw::ConnectionEnd) {
            return make<FakePlayerActionManager, quor::gw::IPlayerActionManager>(sCurrent->playerActions);
        };
        m.gameEvents = [] { return make<FakeGameEventManager, quor::gw::IGameEventManager>(sCurrent->gameEvents); };
        m.ghosts = [] { return make<FakeGhostManager, quor::gw::IGhostManager>(sCurrent->ghosts); };
        m.downloads = [] { return make<FakeDownloadManager, quor::gw::IDownloadManager>(sCurrent->downloads); };
        m.strings = []() -> quor::gw::IStringManager* {
            auto* fake = new FakeStringManager();
            sCurrent->strings.push_back(fake);
            return fake;
        };
        m.initGhostMemoryPools = [] { ++sCurrent->ghostPoolInits; };
        return m;
    }

    static inline FakeStreams* sCurrent = nullptr;
    // Declared after the lists, so it is built once they exist and destroyed before they are.
    ScopedSlot<quor::gw::StreamManagerMakers> mSlot{quor::gw::streamManagerMakers, makers()};
};

}  // namespace tarvos::test
