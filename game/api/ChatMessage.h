#pragma once
// One chat message as a connection's chat stream queues it and puts it back together, and as the game routes
// and shows it. Texts are Windows-1252 bytes and travel unchanged.
#include <array>

namespace quor::gw {

// Who a message is for.
enum SayTarget : int { STTeam = 0, STAll = 1 };

struct ChatMessage {
    // At most 63 characters are queued, at most 64 are accepted when a message is put together.
    static constexpr int kMaxQueuedLength = 63;
    static constexpr int kMaxLength = 64;

    SayTarget mTarget = STAll;
    // Zero-terminated.
    std::array<char, 68> mText{};
    int mLength = 0;
    // -1: the message has no speaker.
    int mPlayerId = -1;
    // Shown without a player name; its pieces carry no player id.
    bool mFromServer = false;
    // Shown as a server message.
    bool mServerMessage = false;
    // Characters already put into pieces (queued messages), or received (the message being put together).
    int mSent = 0;
};

}  // namespace quor::gw
