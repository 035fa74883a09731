/*
 * Cuts queued chat messages into timed pieces and joins received pieces back into whole messages.
 * Sending works on the front of the queue and notes in the message itself how far it has got, so
 * one message is finished before the next begins. Receiving has room for one message at a time and
 * hands it to the game once its announced length is reached. The two directions share no state.
 */
#include "game/net/streams/StringManager.h"

#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "game/net/events/ChatEvents.h"
#include "io/file/System.h"

#include <algorithm>

namespace quor::gw {

bool StringManager::addStringMsg(const std::string& text, SayTarget target, int playerId, bool noSpeaker,
    bool serverMessage) {
    // Both kinds wait in one queue, so four waiting server lines already refuse a player's
    // message, while twelve more without a speaker still fit.
    if (mOutgoing.size() >= (noSpeaker ? kMaxQueuedWithoutSpeaker : kMaxQueued)) {
        noteChoke();
        return false;
    }
    ChatMessage& message = mOutgoing.emplace_back();
    message.mTarget = target;
    const std::size_t length = std::min<std::size_t>(text.size(), ChatMessage::kMaxQueuedLength);
    text.copy(message.mText.data(), length);
    message.mLength = static_cast<int>(length);
    message.mPlayerId = playerId;
    message.mFromServer = noSpeaker;
    message.mServerMessage = serverMessage;
    message.mSent = 0;
    return true;
}

ChatFragmentEvent* StringManager::updateSendStream() {
    if (mOutgoing.empty())
        return nullptr;
    const double now = quor::tal2::io::exactTime();
    if (now - mLastPieceTime < kPieceInterval)
        return nullptr;
    ChatMessage& message = mOutgoing.front();
    // A message of 40 characters leaves as 15, 15 and 10; an empty one still sends a first piece
    // of length 0 and then leaves the queue.
    const int length = std::min(static_cast<int>(ChatFragmentEvent::kMaxPiece), message.mLength - message.mSent);
    auto* piece = new ChatFragmentEvent(message, message.mSent, length, message.mSent == 0);
    if (!piece)
        return nullptr;
    mLastPieceTime = now;
    message.mSent += piece->mLength;
    if (message.mSent >= message.mLength)
        mOutgoing.pop_front();
    return piece;
}

bool StringManager::processReceivedEvent(ChatFragmentEvent* piece, int playerId) {
    if (!piece)
        return false;
    const int length = std::min<int>(piece->mLength, ChatFragmentEvent::kMaxPiece);
    if (piece->mFirst) {
        // Only this piece is refused; the message under way goes on as it was.
        if (mAssembling)
            return false;
        if (piece->mTotalLength > ChatMessage::kMaxLength || length > piece->mTotalLength)
            return dropIncoming();
        mIncoming = ChatMessage();
        mIncoming.mTarget = piece->mTeamMessage ? STTeam : STAll;
        mIncoming.mLength = piece->mTotalLength;
        mIncoming.mPlayerId = piece->mFromServer ? -1 : piece->mPlayerId;
        mIncoming.mFromServer = piece->mFromServer;
        mIncoming.mServerMessage = piece->mServerMessage;
        mAssembling = true;
    } else {
        if (!mAssembling)
            return false;
        // With 20 characters announced and 15 received, a piece of 5 completes the message and one
        // of 6 ends it.
        if (mIncoming.mSent + length > mIncoming.mLength)
            return dropIncoming();
    }
    std::copy_n(piece->mText.data(), length, mIncoming.mText.data() + mIncoming.mSent);
    mIncoming.mSent += length;
    if (mIncoming.mSent == mIncoming.mLength) {
        mAssembling = false;
        // The server trusts the connection the pieces came on, not what they say.
        if (playerId != -1)
            mIncoming.mPlayerId = playerId;
        if (game)
            game->handleChatMessage(mIncoming);
    }
    return true;
}

bool StringManager::dropIncoming() {
    mAssembling = false;
    mIncoming = ChatMessage();
    return false;
}

bool StringManager::say(const std::string& text, SayTarget target) { return addStringMsg(text, target, -1, false, false); }

bool StringManager::shouldDisplayChokeMessage() {
    if (getGameServer() || !mChoked)
        return false;
    // Each refusal restarts the ten seconds; the first call after they run out also ends the
    // notice.
    if (quor::tal2::io::exactTime() - mChokeTime < kChokeSeconds)
        return true;
    mChokeTime = kNever;
    mChoked = false;
    return false;
}

}  // namespace quor::gw
