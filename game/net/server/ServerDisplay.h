#pragma once
// ServerDisplay: what each program shows of the game it hosts. The game application's listen server shows
// the host his chat, votes, joins, radio calls, vehicle display and debug lines, and saves his campaign; the
// server program shows nothing but the players' chat on its console, and counts the ticks it runs beyond the
// first of a frame and those it drops. Its two forms are the program's own (net/server/client/ and server/).
#include "rend/api/IDebugRenderers.h"

#include <memory>
#include <string>

namespace quor::tal2::world {
class IObject;
}

namespace quor::gw {

class GWPlayer;
class ServerDebugLines;
class VoteEvent;
struct ChatMessage;
struct GameServerSettings;

class ServerDisplay {
public:
    void showChatMessage(const ChatMessage& message, GWPlayer* sender, int senderTeam);
    void showServerMessage(const std::string& text);
    void closeScoreBoard();
    void showScope(bool on);
    // A vote's ballot or result (team -1) on the host's HUD, with the map tally when given.
    void showVote(const VoteEvent& event, int team, const unsigned char* mapTally);
    // A player's join line, a radio call the host hears, the map node's buddy list, a player gone, and the
    // vehicle display when the host's player or a passenger of his vehicle gets in or out.
    void showJoinLine(GWPlayer* player);
    void showHostRadio(GWPlayer* sender, int messageId, bool teamRadio);
    void reloadBuddyList();
    void showUserDisconnected(int playerId);
    void showVehicleDisplay(GWPlayer* player, quor::tal2::world::IObject* vehicle, bool entering);
    // Height over width of the display a player's own view takes.
    static float displayAspect();
    // The program has a host who plays (the game application; the server program has none).
    static bool showsHost();
    // The host's player's new name goes to his profile.
    void keepHostName(const std::string& name);
    // The local player's campaign file; the server program saves none.
    bool writeCampaign(const std::string& profile, const GameServerSettings& settings);
    // The stored lines on this machine's line renderer (made at the first call and kept).
    void drawDebug(const ServerDebugLines& lines);

    // A frame of that many due ticks ran that many.
    void countFrameTicks(int due, int run);
    int getExtraTicks() const { return mExtraTicks; }
    int getDroppedTicks() const { return mDroppedTicks; }
    // The game is hosted, and no longer.
    void afterStart();
    void afterDisconnect();

private:
    std::unique_ptr<quor::tal2::rend::ILineRenderer> mLineRenderer;
    int mExtraTicks = 0;
    int mDroppedTicks = 0;
};

}  // namespace quor::gw
