/*
 * Fills the chat, radio, vote and remote command events and gives each a table of rows naming its
 * fields and their wire forms. The constructors cut texts to what those forms can carry. Each
 * table is built once, on the first call of rows, and shared afterwards. Sender and receiver must
 * agree on the order and width of the rows.
 */
#include "game/net/events/ChatEvents.h"

namespace quor::gw {

using namespace fields;

namespace {

// A first piece from a player names him.
bool namesSender(const ChatFragmentEvent& event) { return event.mFirst && !event.mFromServer; }

}  // namespace

ChatFragmentEvent::ChatFragmentEvent(const std::string& piece) {
    setText(mText, piece);
    // Counted from the stored text, after the cut: a piece of 20 characters gives 15, and one with
    // a zero inside counts only up to it.
    mLength = static_cast<unsigned char>(textOf(mText).size());
}

ChatFragmentEvent::ChatFragmentEvent(const std::string& piece, bool teamMessage, bool fromServer, bool serverMessage,
    int playerId, int totalLength)
    : ChatFragmentEvent(piece) {
    mFirst = true;
    mTeamMessage = teamMessage;
    mFromServer = fromServer;
    mServerMessage = serverMessage;
    // A server message has no player, and the row table leaves the id out for it.
    mPlayerId = fromServer ? -1 : playerId;
    mTotalLength = static_cast<unsigned char>(totalLength);
}

ChatFragmentEvent::ChatFragmentEvent(const ChatMessage& message, int offset, int length, bool first)
    : mFirst(first), mTeamMessage(message.mTarget == STTeam), mFromServer(message.mFromServer),
      mServerMessage(message.mServerMessage), mPlayerId(message.mFromServer ? -1 : message.mPlayerId),
      mTotalLength(static_cast<unsigned char>(message.mLength)) {
    const int size = static_cast<int>(message.mText.size());
    // Offset and length are clamped to the text. With 40 characters, offset 30 and length 15 yield
    // the last 10; offset 50 yields an empty piece.
    const int from = offset < 0 ? 0 : (offset > size ? size : offset);
    int count = length < 0 ? 0 : length;
    if (count > static_cast<int>(kMaxPiece))
        count = static_cast<int>(kMaxPiece);
    if (count > size - from)
        count = size - from;
    for (int i = 0; i < count; ++i)
        mText[i] = message.mText[from + i];
    mLength = static_cast<unsigned char>(count);
}

const EventRows<ChatFragmentEvent>& ChatFragmentEvent::rows() {
    using E = ChatFragmentEvent;
    // mFirst leads because the conditions of later rows depend on it, and mFromServer comes before
    // the player id for the same reason. Piece lengths of 0 to 15 fit in 4 bits.
    static const EventRows<E> rows{
        field<&E::mFirst, Flag>(),
        field<&E::mTeamMessage, Flag>().when<&E::mFirst>(),
        field<&E::mFromServer, Flag>().when<&E::mFirst>(),
        field<&E::mServerMessage, Flag>().when<&E::mFirst>(),
        field<&E::mPlayerId, Bits<8>>().when<namesSender>(),
        field<&E::mTotalLength, Bits<8>>().when<&E::mFirst>(),
        counted<&E::mLength, &E::mText, 4>(),
    };
    return rows;
}

const EventRows<RadioMessageEvent>& RadioMessageEvent::rows() {
    using E = RadioMessageEvent;
    static const EventRows<E> rows{field<&E::mMessageId, Bits<16>>(), field<&E::mTeamRadio, Flag>(),
        field<&E::mPlayerId, Bits<8>>()};
    return rows;
}

const EventRows<VoteEvent>& VoteEvent::rows() {
    using E = VoteEvent;
    static const EventRows<E> rows{
        field<&E::mChoice, Bits<8>>(),
        field<&E::mFirstCount, Bits<8>>(),
        field<&E::mSecondCount, Bits<8>>(),
        field<&E::mNeededVotes, Bits<8>>(),
        field<&E::mVoterId, Bits<8>>(),
        field<&E::mVotingTime, Float>(),
        field<&E::mState, UpTo<kMaxState>>(),
        field<&E::mKind, UpTo<kMaxKind>>(),
    };
    return rows;
}

RemoteCommandEvent::RemoteCommandEvent(const std::string& password, const std::string& command) {
    // The limit of one less keeps a zero byte inside the fixed-size field: a password of 12
    // characters is cut to 8, leaving the ninth byte zero.
    setText(mPassword, password, kPasswordBytes - 1);
    setText(mCommand, command, kCommandBytes - 1);
}

const EventRows<RemoteCommandEvent>& RemoteCommandEvent::rows() {
    using E = RemoteCommandEvent;
    static const EventRows<E> rows{field<&E::mPassword, Padded>(), field<&E::mCommand, Padded>()};
    return rows;
}

}  // namespace quor::gw
