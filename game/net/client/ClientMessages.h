#pragma once
// What the game client tells its player in text: the info buffer's lines, the chat lines waiting for the next
// frame, the server's chat, score and vote messages about the players; and the vote helper that paces the
// HUD's vote message while the client lives.
#include "game/api/InfoBuffer.h"

#include <array>
#include <bitset>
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
    // A vote on the HUD. A map vote's ballot is kept in the table of 256 voters (each voter's map); the HUD is
    // handed the votes per map counted from it.
    void vote(const VoteEvent& event, const ClientPlayers& players, unsigned char* mapVotes);
    // The votes per map index of the running map vote, as the HUD reads them.
    const unsigned char* mapTally() const { return mMapTally.data(); }

private:
    InfoBuffer mInfoBuffer;
    std::vector<std::string> mPendingChatLines;
    std::unique_ptr<VoteHelper> mVoteHelper;
    // Who has voted in the running map vote: a voter's entry of 0 is also map 0.
    std::bitset<256> mMapVoters;
    std::array<unsigned char, 256> mMapTally{};
};

}  // namespace quor::gw
