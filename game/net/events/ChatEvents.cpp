#include "game/net/events/ChatEvents.h"

namespace quor::gw {

using quor::tal2::io::BitStream;
using namespace fields;

ChatFragmentEvent::ChatFragmentEvent(const std::string& piece) {
    setText(mText, piece);
    mLength = static_cast<unsigned char>(textOf(mText).size());
}

ChatFragmentEvent::ChatFragmentEvent(const std::string& piece, bool teamMessage, bool fromServer, bool serverMessage,
    int playerId, int totalLength)
    : ChatFragmentEvent(piece) {
    mFirst = true;
    mTeamMessage = teamMessage;
    mFromServer = fromServer;
    mServerMessage = serverMessage;
    mPlayerId = fromServer ? -1 : playerId;
    mTotalLength = static_cast<unsigned char>(totalLength);
}

ChatFragmentEvent::ChatFragmentEvent(const ChatMessage& message, int offset, int length, bool first)
    : mFirst(first), mTeamMessage(message.mTarget == STTeam), mFromServer(message.mFromServer),
      mServerMessage(message.mServerMessage), mPlayerId(message.mFromServer ? -1 : message.mPlayerId),
      mTotalLength(static_cast<unsigned char>(message.mLength)) {
    const int size = static_cast<int>(message.mText.size());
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

bool ChatFragmentEvent::writeFields(BitStream& stream) const {
    stream.writeBool(mFirst);
    if (mFirst) {
        stream.writeBool(mTeamMessage);
        stream.writeBool(mFromServer);
        stream.writeBool(mServerMessage);
        if (!mFromServer)
            stream.writeUnsigned(static_cast<unsigned int>(mPlayerId), 8);
        stream.writeUnsigned(mTotalLength, 8);
    }
    const unsigned int length = mLength < kMaxPiece ? mLength : kMaxPiece;
    stream.writeUnsigned(length, 4);
    for (unsigned int i = 0; i < length; ++i)
        stream.writeUnsigned(static_cast<unsigned char>(mText[i]), 8);
    return true;
}

bool ChatFragmentEvent::readFields(BitStream& stream) {
    mFirst = stream.readBool();
    mTeamMessage = mFromServer = mServerMessage = false;
    mPlayerId = -1;
    mTotalLength = 0;
    if (mFirst) {
        mTeamMessage = stream.readBool();
        mFromServer = stream.readBool();
        mServerMessage = stream.readBool();
        if (!mFromServer)
            mPlayerId = static_cast<int>(stream.readUnsigned(8));
        mTotalLength = static_cast<unsigned char>(stream.readUnsigned(8));
    }
    mLength = static_cast<unsigned char>(stream.readUnsigned(4));
    mText.fill(0);
    for (unsigned int i = 0; i < mLength; ++i)
        mText[i] = static_cast<char>(stream.readUnsigned(8));
    return true;
}

bool VoteEvent::writeFields(BitStream& stream) const {
    stream.writeUnsigned(mChoice, 8);
    stream.writeUnsigned(mFirstCount, 8);
    stream.writeUnsigned(mSecondCount, 8);
    stream.writeUnsigned(mNeededVotes, 8);
    stream.writeUnsigned(mVoterId, 8);
    writeFloat(stream, mVotingTime);
    stream.writeUnsigned(mState, 0, kMaxState);
    stream.writeUnsigned(mKind, 0, kMaxKind);
    return true;
}

bool VoteEvent::readFields(BitStream& stream) {
    mChoice = static_cast<unsigned char>(stream.readUnsigned(8));
    mFirstCount = static_cast<unsigned char>(stream.readUnsigned(8));
    mSecondCount = static_cast<unsigned char>(stream.readUnsigned(8));
    mNeededVotes = static_cast<unsigned char>(stream.readUnsigned(8));
    mVoterId = static_cast<unsigned char>(stream.readUnsigned(8));
    mVotingTime = readFloat(stream);
    mState = stream.readUnsigned(0, kMaxState);
    mKind = stream.readUnsigned(0, kMaxKind);
    return mState <= kMaxState && mKind <= kMaxKind;
}

RemoteCommandEvent::RemoteCommandEvent(const std::string& password, const std::string& command) {
    setText(mPassword, password, kPasswordBytes - 1);
    setText(mCommand, command, kCommandBytes - 1);
}

bool RemoteCommandEvent::writeFields(BitStream& stream) const {
    writeBytes(stream, mPassword.data(), kPasswordBytes);
    writeBytes(stream, mCommand.data(), kCommandBytes);
    return true;
}

bool RemoteCommandEvent::readFields(BitStream& stream) {
    readBytes(stream, mPassword.data(), kPasswordBytes);
    readBytes(stream, mCommand.data(), kCommandBytes);
    return true;
}

}  // namespace quor::gw
