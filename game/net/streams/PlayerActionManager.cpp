/*
 * Carries a client's newest actions to the server by repetition instead of acknowledgement. add
 * slides a small window over the latest actions, and transmit writes that whole window each time
 * without removing anything. On the server processReceivedPacket unpacks a block into a scratch
 * array, and processRcvdPlayerActions passes on just the actions above the last sequence number it
 * has seen, which filters out the repeats. Both transmit and delivery need setPlayer to have been
 * called first.
 */
#include "game/net/streams/PlayerActionManager.h"

#include "core/Debug.h"
#include "game/rules/ActionBuffer.h"
#include "game/rules/GWPlayer.h"
#include "game/net/streams/BlockFrame.h"
#include "io/net/BitStream.h"

#include <cstdio>

namespace quor::gw {

using quor::tal2::io::BitStream;

namespace {

constexpr int kSequenceBits = 32;
constexpr int kButtonBits = 32;

// The sequence number i places after first, wrapping as the 32 bits do.
std::int32_t sequenceAfter(std::int32_t first, int i) {
    // Added as unsigned because signed overflow is undefined: 2147483647 and 1 place give
    // -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(first) + static_cast<std::uint32_t>(i));
}

}  // namespace

PlayerActionManager::PlayerActionManager(ConnectionEnd end) : mEnd(end) { mActionWindow.fill(PlayerAction()); }

void PlayerActionManager::add(PlayerAction& action) {
    if (mActionCount < kWindowSize) {
        mActionWindow[mActionCount++] = action;
        return;
    }
    // The oldest action falls out and slot 0 stays the oldest kept: 7, 8, 9 become 8, 9, 10 when
    // 10 is added.
    mActionWindow[0] = mActionWindow[1];
    mActionWindow[1] = mActionWindow[2];
    mActionWindow[2] = action;
}

int PlayerActionManager::transmit(BitStream* stream, PacketStatus&, unsigned int byteBudget) {
    mError = kNoError;
    if (!stream || !mPlayer)
        return 0;
    BlockFrame frame(*stream, byteBudget, kHeaderBits);
    if (!frame.reserved())
        return frame.close();
    if (mActionCount == 0) {
        frame.rewind();
        return frame.close();
    }
    int failed = -1;
    // Only the first number travels and the receiver counts up from it, so the actions in the
    // window must be numbered consecutively.
    if (!stream->writeSigned(mActionWindow[0].actionIndex, kSequenceBits))
        failed = 0;
    for (int i = 0; i < mActionCount && failed < 0; ++i) {
        const PlayerAction& action = mActionWindow[i];
        for (std::uint16_t axis : action.axes)
            stream->writeUnsigned(axis, PlayerAction::kAxisBits);
        // getError also covers the axis writes above, whose results are not looked at. A full
        // window takes 4 + 32 + 3 * 104 = 348 bits.
        if (!stream->writeUnsigned(action.buttons, kButtonBits) || stream->getError())
            failed = i;
    }
    if (failed >= 0) {
        char text[96];
        std::snprintf(text, sizeof text, "PlayerActionManager failed to write stream size %d numNewActions %d",
            static_cast<int>(stream->getByteSize()), failed);
        quor::tal2::debugError() << text;
        mError = kBadBlock;
        frame.rewind();
        return frame.close();
    }
    // The count goes into the reserved header last, once every action is known to be written.
    frame.writeHeader([&](BitStream& header) { header.writeUnsigned(static_cast<unsigned int>(mActionCount), 4); });
    return frame.close();
}

bool PlayerActionManager::processReceivedPacket(BitStream* stream) {
    mError = kNoError;
    if (!stream)
        return false;
    // Input goes from a client to the server only.
    if (mEnd != ConnectionEnd::Server)
        return refuse(*stream, "a client reads no player actions");
    const unsigned int start = stream->getBitPosition();
    const int count = static_cast<int>(stream->readUnsigned(4));
    if (stream->getError())
        return refuse(*stream, "the block is cut off");
    // Four bits can announce up to 15 actions, while mReceivedActions has six slots; this check
    // keeps the loop below inside the array.
    if (count > kWindowSize)
        return refuse(*stream, "it announces more actions than a client sends");
    if (count > 0) {
        const std::int32_t first = stream->readSigned(kSequenceBits);
        for (int i = 0; i < count; ++i) {
            PlayerAction& action = mReceivedActions[i];
            for (std::uint16_t& axis : action.axes)
                axis = static_cast<std::uint16_t>(stream->readUnsigned(PlayerAction::kAxisBits));
            action.buttons = stream->readUnsigned(kButtonBits);
            // These flags do not travel, so they are set here rather than left to whatever the
            // reused slot held.
            action.extendedButtons = 0;
            action.actionIndex = sequenceAfter(first, i);
        }
        // One check after all the reads is enough, since no action is passed on before it.
        if (stream->getError())
            return refuse(*stream, "the block is cut off");
    }
    mLastBlockBits = stream->getBitPosition() - start;
    // Before the connection has its player the actions have nobody to go to.
    if (mPlayer)
        processRcvdPlayerActions(count);
    return true;
}

bool PlayerActionManager::processRcvdPlayerActions(int count) {
    if (count <= 0)
        return false;
    ActionBuffer* buffer = mPlayer ? mPlayer->getActionBuffer() : nullptr;
    for (int i = 0; i < count && i < kReceiveArea; ++i) {
        const PlayerAction& action = mReceivedActions[i];
        // With 9 as the last number, a block of 8, 9, 10 passes on only 10; after two lost packets
        // 10, 11, 12 all pass. The initial -1 lets number 0 through.
        if (action.actionIndex <= mLastProcessedSequence)
            continue;
        // Advances even when the player has no buffer, so those actions are not delivered later.
        // The result is true for any positive count, even if all were repeats.
        mLastProcessedSequence = action.actionIndex;
        if (buffer)
            buffer->pushBack(action);
    }
    return true;
}

bool PlayerActionManager::refuse(BitStream& stream, const char* why) {
    quor::tal2::debugError() << "Player action block of connection " << mConnectionId << " refused: " << why;
    stream.resetError();
    mError = kBadBlock;
    return false;
}

}  // namespace quor::gw
