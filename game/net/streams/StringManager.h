#pragma once
// StringManager: the chat stream of a connection. Queued messages leave as ChatFragmentEvents of at most 15
// characters, one every half second, through the connection's game-event stream; received pieces are put
// together and the whole message goes to the game. In the game application a player who says more than the
// queue holds sees a choke notice for 10 seconds.
//
// A first piece that announces more than 64 characters, and a piece that would pass the length its first
// piece announced, are refused and end the message being put together, so the next message starts afresh.
#include "game/api/ChatMessage.h"
#include "game/api/IStreamManagers.h"

#include <list>
#include <string>

namespace quor::gw {

class StringManager final : public IStringManager {
public:
    static constexpr std::size_t kMaxQueued = 4;
    static constexpr std::size_t kMaxQueuedWithoutSpeaker = 16;
    static constexpr double kPieceInterval = 0.5;
    static constexpr double kChokeSeconds = 10.0;
    static constexpr double kNever = -100.0;

    bool addStringMsg(const std::string& text, SayTarget target, int playerId, bool noSpeaker,
        bool serverMessage) override;
    ChatFragmentEvent* updateSendStream() override;
    bool processReceivedEvent(ChatFragmentEvent* piece, int playerId) override;
    bool say(const std::string& text, SayTarget target) override;
    bool shouldDisplayChokeMessage() override;

    std::size_t getQueuedCount() const { return mOutgoing.size(); }
    const std::list<ChatMessage>& getQueued() const { return mOutgoing; }
    bool isAssembling() const { return mAssembling; }
    const ChatMessage& getIncoming() const { return mIncoming; }
    bool isChoked() const { return mChoked; }

private:
    // A refused message: the game application starts the choke notice; the server program only refuses.
    void noteChoke();
    // Ends the message being put together; false, as the piece is refused.
    bool dropIncoming();

    std::list<ChatMessage> mOutgoing;
    bool mAssembling = false;
    ChatMessage mIncoming;
    double mLastPieceTime = kNever;
    bool mChoked = false;
    double mChokeTime = kNever;
};

}  // namespace quor::gw
