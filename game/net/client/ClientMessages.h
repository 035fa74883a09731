#pragma once
// What the game client tells its player in text: the info buffer's lines, the chat lines waiting for the next
// frame, the server's chat, score and vote messages about the players; and the vote helper that paces the
// HUD's vote message while the client lives.
#include "game/api/InfoBuffer.h"

#include <memory>
#include <string>
#include <vector>

namespace quor::gw {

class ClientPlayers;
class VoteEvent;
class VoteHelper;
struct ChatMessage;

class ClientMessages {
public:
    ClientMessages();
    ~ClientMessages();
    ClientMessages(const ClientMessages&) = delete;
    ClientMessages& operator=(const ClientMessages&) = delete;

    InfoBuffer& info() { return mInfoBuffer; }
    // A line for the chat window, shown at the next frame: on the console while its overlay is up.
    void addChatLine(const char* text);
    void showChatLines();

    void chat(const ChatMessage& message, const ClientPlayers& players);
    // The server's score message of the kind: flag captures, kills, deaths, team kills and respawns.
    void score(int kind, int playerId, int otherId, unsigned int templateId, const ClientPlayers& players);
    // A vote on the HUD; a map vote's ballot counted in the tally of 256 maps.
    void vote(const VoteEvent& event, const ClientPlayers& players, unsigned char* mapVotes);

private:
    InfoBuffer mInfoBuffer;
    std::vector<std::string> mPendingChatLines;
    std::unique_ptr<VoteHelper> mVoteHelper;
};

}  // namespace quor::gw
