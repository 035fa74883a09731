#pragma once
// The game events of chat, radio, votes and remote commands.
#include "game/api/ChatMessage.h"
#include "game/net/events/EventFields.h"
#include "game/net/events/PlainEvent.h"

#include <string>

namespace quor::gw {

// Both ways: one piece (at most 15 characters) of a chat message. The first piece of a message carries who
// says it to whom and the message's whole length.
class ChatFragmentEvent final : public PlainEvent<ChatFragmentEvent, GameEventType::ChatFragmentEvent> {
public:
    static constexpr std::size_t kMaxPiece = 15;

    ChatFragmentEvent() = default;
    // A later piece: only its characters (cut to 15).
    explicit ChatFragmentEvent(const std::string& piece);
    // A first piece; a message from the server names no player.
    ChatFragmentEvent(const std::string& piece, bool teamMessage, bool fromServer, bool serverMessage, int playerId,
        int totalLength);
    // The piece of the message from offset: at most length characters (and 15), the first piece with who says
    // it to whom and the message's length.
    ChatFragmentEvent(const ChatMessage& message, int offset, int length, bool first);
    static const EventRows<ChatFragmentEvent>& rows();

    bool mFirst = false;
    bool mTeamMessage = false;
    bool mFromServer = false;
    bool mServerMessage = false;
    int mPlayerId = -1;
    unsigned char mTotalLength = 0;
    unsigned char mLength = 0;
    fields::Text<kMaxPiece> mText{};
};

// Both ways: a radio message of the player, to his team or as a local message.
class RadioMessageEvent final : public PlainEvent<RadioMessageEvent, GameEventType::RadioMessageEvent> {
public:
    RadioMessageEvent() = default;
    RadioMessageEvent(int messageId, bool teamRadio, int playerId)
        : mMessageId(messageId), mTeamRadio(teamRadio), mPlayerId(playerId) {}
    static const EventRows<RadioMessageEvent>& rows();
    int messageId() const { return mMessageId; }
    bool teamRadio() const { return mTeamRadio; }
    int playerId() const { return mPlayerId; }

private:
    int mMessageId = 0;
    bool mTeamRadio = false;
    int mPlayerId = 0;
};

// Both ways: a ballot (client to server: the choice, state 3 and the kind) or the state of a vote.
class VoteEvent final : public PlainEvent<VoteEvent, GameEventType::VoteEvent> {
public:
    static constexpr unsigned int kMaxState = 4;
    static constexpr unsigned int kMaxKind = 3;

    static const EventRows<VoteEvent>& rows();

    // A map index or a player id.
    unsigned char mChoice = 0;
    unsigned char mFirstCount = 0;
    unsigned char mSecondCount = 0;
    unsigned char mNeededVotes = 0;
    unsigned char mVoterId = 0;
    float mVotingTime = 0.0f;
    unsigned int mState = 0;
    // 0 map, 1 kick player, 2 kick team player.
    unsigned int mKind = 0;
};

// Client to server: a remote console command (at most 63 characters) with the password (at most 8).
class RemoteCommandEvent final : public PlainEvent<RemoteCommandEvent, GameEventType::RemoteCommandEvent> {
public:
    static constexpr std::size_t kPasswordBytes = 9;
    static constexpr std::size_t kCommandBytes = 64;

    RemoteCommandEvent() = default;
    RemoteCommandEvent(const std::string& password, const std::string& command);
    static const EventRows<RemoteCommandEvent>& rows();

    fields::Text<kPasswordBytes> mPassword{};
    fields::Text<kCommandBytes> mCommand{};
};

}  // namespace quor::gw
