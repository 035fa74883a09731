/*
 * Moves game events from a send queue into numbered blocks, and from received blocks into a queue
 * for the game. On the way out transmit picks either a lost block or new events for a packet, and
 * the block window keeps what was sent until handlePacketStatus reports its fate. On the way in
 * processReceivedPacket reads a complete block, stores it in the window and delivers whatever
 * blocks are then due. Events are owned by exactly one list at a time, so each early return frees
 * or keeps them without further work.
 */
#include "game/net/streams/GameEventManager.h"

#include "core/Debug.h"
#include "game/net/streams/BlockFrame.h"
#include "io/net/BitStream.h"

#include <limits>
#include <utility>

namespace quor::gw {

using quor::tal2::io::BitStream;

bool GameEventManager::addEvent(const StreamableEvent& event) {
    GameEventMaker* maker = GameEvent::getEventMaker(event.getType());
    if (!maker) {
        quor::tal2::debugError() << "Trying to send unregistred GameEvent " << static_cast<int>(event.getType());
        return false;
    }
    // The maker creates a separate event from this one, so the caller keeps its own and may let it
    // go at once.
    return addEventToSendQueue(maker->createEvent(event));
}

bool GameEventManager::addEventToSendQueue(StreamableEvent* event) {
    if (!event)
        return false;
    // Numbers follow the order of queueing; a null event is turned away first and uses none up.
    event->mNumber = mNextEventNumber++;
    mSendQueue.pushBack(event);
    return true;
}

// The cast holds because only events that passed the dynamic_cast in readGameEvent enter this
// list. The caller owns what it gets.
GameEvent* GameEventManager::getNextRcvdEvent() { return static_cast<GameEvent*>(mReceivedEvents.popFront()); }

void GameEventManager::handlePacketStatus(PacketStatus&, bool& delivered) { mWindow.notice(delivered, &mConnectionId); }

int GameEventManager::transmit(BitStream* stream, PacketStatus& status, unsigned int byteBudget) {
    mError = kNoError;
    if (!stream)
        return 0;
    BlockFrame frame(*stream, byteBudget, kHeaderBits);
    if (!frame.reserved())
        return frame.close();
    const unsigned int start = frame.startBit();
    // A budget of 0 means the block has no bit limit of its own; 250 bytes give 2000 bits,
    // measured from the start of the block and so including its header.
    const unsigned int maxBits = byteBudget != 0 ? byteBudget * 8 : std::numeric_limits<unsigned int>::max();
    int count = 0;
    int index = 0;
    bool resent = false;
    // A packet carries a lost block or new events, not both. If the lost block does not fit, count
    // stays 0 and no new events overtake it.
    if (mWindow.hasResend()) {
        resent = resend(*stream, start, maxBits, frame.roomBits(), count, index);
    } else if (!mSendQueue.empty() && mWindow.mayStartBlock()) {
        EventList block = takeNewBlock(*stream, start, maxBits, byteBudget);
        // Counted before the move below hands the events to the window.
        count = block.count();
        if (count > 0)
            index = mWindow.sentNewBlock(std::move(block), frame.bitsTaken());
    }
    if (count > 0) {
        status.mEventCount = static_cast<unsigned int>(count);
        status.mEventBlockIndex = static_cast<unsigned int>(index);
    }
    return frame.finishIndexed(count, index, true, resent);
}

bool GameEventManager::resend(BitStream& stream, unsigned int blockStart, unsigned int maxBlockBits,
    unsigned int roomBits, int& count, int& index) {
    BlockWindow::Entry& entry = mWindow.oldestResend();
    bool whole = true;
    entry.events.forEach([&](StreamableEvent& event) {
        // After the first failure the && skips the remaining writes, so no later event lands
        // behind a gap.
        whole = whole && writeGameEvent(stream, event, blockStart, maxBlockBits);
    });
    if (!whole) {
        // The block fitted its packet when it was first written; only a fuller packet makes it wait.
        if (roomBits >= entry.bits) {
            // For example, a block of 1200 bits waits quietly when 900 are left, but failing with
            // 1500 left is an error.
            quor::tal2::debugError() << "GameEventManager could not write a resent block into " << roomBits << " bits";
            mError = kResendDoesNotFit;
        }
        return false;
    }
    entry.events.forEach([&](StreamableEvent& event) { event.logInfo(true, mConnectionId); });
    // The outputs are set only on success. They are read from entry before resentOldest, because
    // entry refers to the window's own record.
    count = entry.events.count();
    index = entry.index;
    mWindow.resentOldest();
    return true;
}

EventList GameEventManager::takeNewBlock(BitStream& stream, unsigned int blockStart, unsigned int maxBlockBits,
    unsigned int budget) {
    EventList block;
    while (block.count() < kMaxEventsPerBlock && !mSendQueue.empty()) {
        StreamableEvent& event = *mSendQueue.front();
        // The event stays at the head of the queue until it is written, so one that has to wait
        // keeps its place in the order.
        if (writeGameEvent(stream, event, blockStart, maxBlockBits)) {
            event.logInfo(true, mConnectionId);
            block.pushBack(mSendQueue.popFront());
            ++mEventsSent;
            continue;
        }
        // An event that would fit an empty block failed only because this one is full, so it opens
        // a later block. Any other would fail every time; it is deleted and the loop goes on with
        // the next.
        if (fitsEmptyBlock(event, budget))
            break;
        quor::tal2::debugError() << "GameEventManager dropped a game event of type " << static_cast<int>(event.getType())
                                 << " that cannot be sent";
        delete mSendQueue.popFront();
    }
    return block;
}

bool GameEventManager::writeGameEvent(BitStream& stream, StreamableEvent& event, unsigned int blockStart,
    unsigned int maxBlockBits) {
    stream.beginWrite();
    // Serialising can succeed and still pass the block's limit, hence the check on the position.
    // Cancelling then takes back this event alone and leaves those before it in place.
    const bool written =
        event.serialize(&stream) && !stream.getError() && stream.getBitPosition() - blockStart <= maxBlockBits;
    if (!written) {
        stream.cancelWrite();
        return false;
    }
    stream.endWrite();
    return true;
}

bool GameEventManager::fitsEmptyBlock(StreamableEvent& event, unsigned int budget) {
    BitStream scratch(budget != 0 ? budget : kBlockBytes);
    // Skipping the header makes the trial match a real block: of 250 bytes, 2000 - 14 = 1986 bits
    // remain for the event.
    scratch.skipBits(kHeaderBits);
    return event.serialize(&scratch) && !scratch.getError();
}

bool GameEventManager::processReceivedPacket(BitStream* stream) {
    mError = kNoError;
    if (!stream)
        return false;
    const unsigned int start = stream->getBitPosition();
    const unsigned int count = stream->readUnsigned(8);
    const int index = static_cast<int>(stream->readUnsigned(5));
    stream->readBool();  // the resent flag tells the receiver nothing
    if (stream->getError())
        return refuse(*stream, "the header is cut off");
    if (count > 0) {
        // Owns the events while they are read: if a later one is malformed, those already read are
        // deleted with the list and none reaches the game.
        EventList block;
        for (unsigned int i = 0; i < count; ++i) {
            GameEvent* event = readGameEvent(*stream);
            if (!event)
                return refuse(*stream, "an event cannot be read");
            block.pushBack(event);
            ++mEventsReceived;
        }
        if (const char* why = BlockWindow::refusal(mWindow.store(index, std::move(block))))
            return refuse(*stream, why);
        // One packet can release several blocks: if 4 and 5 came early, storing 3 makes all three
        // due, in that order.
        for (EventList due; mWindow.takeNextDue(due);)
            while (StreamableEvent* event = due.popFront()) {
                // Numbered on delivery, not on arrival, so the numbers follow the sender's order
                // even when blocks overtake each other.
                event->mNumber = mNextReceivedEventNumber++;
                mReceivedEvents.pushBack(event);
            }
    }
    mLastBlockBits = stream->getBitPosition() - start;
    return true;
}

GameEvent* GameEventManager::readGameEvent(BitStream& stream) {
    const auto type = static_cast<GameEventType>(stream.readUnsigned(GameEvent::kTypeBits));
    if (stream.getError())
        return nullptr;
    GameEventMaker* maker = GameEvent::getEventMaker(type);
    StreamableEvent* made = maker ? maker->createEvent() : nullptr;
    auto* event = dynamic_cast<GameEvent*>(made);
    if (!event || !event->deSerialize(&stream)) {
        // Deletes made rather than event, which is null when the maker's product is not a
        // GameEvent.
        delete made;
        return nullptr;
    }
    return event;
}

bool GameEventManager::refuse(BitStream& stream, const char* why) {
    quor::tal2::debugError() << "Game event block of connection " << mConnectionId << " refused: " << why;
    stream.resetError();
    mError = kBadBlock;
    return false;
}

}  // namespace quor::gw
