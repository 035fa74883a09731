#pragma once
// The game server's dealings with its players as people: chat, votes, kicks, bans, what each program shows and
// the debug lines. It owns those parts and answers their share of the server's interfaces as one-line
// forwards; what it needs of the rest of the game it asks through the parts' hosts and the two reads of the
// connections below, which the game server answers.
#include "game/net/server/GameServerConnectionsLayer.h"
#include "game/net/server/ServerConnectionMap.h"
#include "game/net/server/ServerDebugLines.h"
#include "game/net/server/ServerDisplay.h"
#include "game/net/server/ServerKicks.h"
#include "game/net/server/ServerPlayerServices.h"
#include "game/net/server/ServerVotes.h"

#include <cstddef>
#include <list>
#include <string>
#include <vector>

namespace quor::tal2::io {
class INetServer;
}

namespace quor::gw {

class GameServerCommunityLayer : public GameServerConnectionsLayer,
                                 private ServerVotes::Host,
                                 private ServerKicks::Host,
                                 private ServerPlayerServices::Host {
public:
    // Votes (ServerVotes): a ballot of the player (team 0: the voter's own team for a team kick), answered to
    // the voter alone when refused; the vote of a type (a team kick's by team).
    bool castVote(int type, int voter, int subject, int option, int team) override;
    Vote& getVoteObjectFromType(int type, int team);
    bool voteMap(int mapIndex) override;
    bool voteKickPlayer(int playerId) override;
    bool voteKickPlayer(const std::string& name) override;
    bool voteKickTeamPlayer(int playerId) override;
    bool voteKickTeamPlayer(const std::string& name) override;
    void setVoteMapMajority(float majority) override;
    float getVoteMapMajority() override;
    void setVoteKickPlayerMajority(float majority) override;
    float getVoteKickPlayerMajority() override;
    void setVoteKickTeamPlayerMajority(float majority) override;
    float getVoteKickTeamPlayerMajority() override;
    void setEnableMapVote(bool on) override;
    bool getEnableMapVote() override;
    void setEnableKickPlayerVote(bool on) override;
    bool getEnableKickPlayerVote() override;
    void setEnableKickTeamPlayerVote(bool on) override;
    bool getEnableKickTeamPlayerVote() override;
    // The player left: a running kick vote against him ends without a result.
    virtual void cancelVotesAgainst(int playerId);

    // Chat, say and radio (ServerChat); where a line shows is the display's.
    void handleChatMessage(const ChatMessage& message) override;
    // The main console's line.
    void addTextToChatWindow(const char* text) override;
    bool say(int playerId, const std::string& text, bool teamOnly, bool serverMessage) override;
    void serverMessage(const std::string& text) override;
    void sayClient(int playerId, const std::string& text, bool, bool) override;
    void radioMessage(int senderId, int messageId, bool teamRadio) override;

    // Kicks and bans (ServerKicks, ServerBans): kicks are queued and carried out at the end of the rules' tick;
    // a ban by player bans his machine's address without its port, which the address lifts.
    void kickPlayer(int id, bool) override;
    void kickPlayer(int id, const std::string& message) override;
    void kickPlayerByName(const std::string& name) override;
    void banPlayer(int id) override;
    void banPlayer(int id, const std::string& time) override;
    void banPlayer(const std::string& name) override;
    void banPlayer(const std::string& name, const std::string& time) override;
    bool addAddressToBanList(const std::string& address) override;
    bool addAddressToBanList(const std::string& address, const std::string& time) override;
    bool removeAddressFromBanList(const std::string& address) override;
    void clearBanList() override;
    bool getBanList(std::list<std::string>& lines) override;
    std::string listBannedAddresses() override;
    bool banConnectionAddress(int id, const std::string& time);
    void updateBanList(float seconds);
    // False, with an error record and the old password kept, when the network server refuses the password.
    bool setPassword(const std::string& password) override;
    std::string getPassword() override;
    bool setReservedPassword(const std::string& password, int slots) override;
    const std::vector<int>& getKickQueue() const;
    // The admin's (ServerAdmin): nothing for an index outside the map list, or a level the setup refuses.
    void changeMap(int mapIndex) override;
    void changeMap(const std::string& level, const std::string& mode, const std::string& mod) override;
    std::string listPlayers() override;

    // Player services (ServerPlayerServices): the scout camera of a client (by network id) and of the host (by
    // object id; all ones leaves it), special events, kit changes and team-kill answers.
    virtual void toggleScoutCamera(unsigned short networkId, unsigned char playerId);
    void toggleScoutCamera(unsigned int objectId) override;
    void raiseSpecialGameEvent(GWPlayer* player, int type) override;
    void changeKit(GWPlayer* player, unsigned char kit) override;
    virtual void TKForgive(int victimId);
    void TKForgive() override;
    virtual void TKPunish(int victimId);
    void TKPunish() override;

    // The display (ServerDisplay): the local player's campaign file (the server program saves none), the
    // stored debug lines on this machine's line renderer (nothing in the server program), and the server
    // program's counts of the ticks run beyond the first of a frame and of those dropped.
    bool saveCampaign(const std::string& profile) override;
    void clearDebugLines() override;
    void drawDebug() override;
    // A line for drawDebug, kept until clearDebugLines.
    void addDebugLine(const Pos3& from, const Pos3& to, unsigned int colour);
    std::size_t debugLineCount() const;
    const ServerDebugLines& debugLines() const;
    int getExtraTicks() const;
    int getDroppedTicks() const;

protected:
    // Makes the game application's vote pacing.
    GameServerCommunityLayer();
    ~GameServerCommunityLayer() = default;

    virtual void updateVoteSystem(float seconds);
    void updateVoteHelper(float seconds);
    // The players due a kick go.
    virtual void kickPlayers();
    // The bots retired after their death: each goes at the next kick pass (it has no connection to kick); the
    // number waiting.
    virtual void queueBotRemoval(GWPlayer* player);
    virtual int queuedBotRemovals();

    // The parts the frame and the other concerns show and draw through.
    ServerDisplay& display();
    ServerDebugLines& mutableDebugLines();


private:
    void showVote(const VoteEvent& event, int team, bool withMapTally) override;

    ServerKicks mKicks;
    ServerVotes mVotes;
    ServerDisplay mDisplay;
    ServerDebugLines mDebugLines;
};

}  // namespace quor::gw
