// The server program has no screen of its own: players' chat goes to its console, the remote console's log
// service and the event log; it has no HUD, shows nothing of its players, saves no campaign and draws no debug
// lines. It counts the ticks it runs beyond the first of a frame and those dropped when too many were due.
#include "game/api/ChatMessage.h"
#include "game/api/IEventLogger.h"
#include "game/api/ISetup.h"
#include "game/net/LogService.h"
#include "game/net/server/ServerDisplay.h"
#include "game/rules/GWPlayer.h"
#include "io/api/Console.h"

#include <cstring>

namespace quor::gw {

namespace {

// Text a client chose reaches the operator's terminal: a control character (an escape sequence's start
// among them) shows as '?'.
std::string consoleSafe(const std::string& text) {
    std::string shown = text;
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return shown;
}

}  // namespace

void ServerDisplay::showChatMessage(const ChatMessage& message, GWPlayer* sender, int senderTeam) {
    if (message.mFromServer || message.mServerMessage || !sender)
        return;
    const std::string text(message.mText.data(), strnlen(message.mText.data(), message.mText.size()));
    const char* scope = message.mTarget == STAll ? "-- [Global] " : senderTeam == 1 ? "-- [Axis] " : "-- [Allies] ";
    const std::string line = scope + consoleSafe(sender->getName()) + ": " + consoleSafe(text);
    if (quor::tal2::io::mainConsole)
        quor::tal2::io::mainConsole->output(line + "\n");
    logService.addLine(line);
    if (IEventLogger* logger = setup ? setup->getEventLogger() : nullptr) {
        logger->beginEvent("chat", sender);
        logger->addEventParam("team", message.mTarget == STTeam ? senderTeam : 0);
        logger->addEventParam("text", text);
        logger->endEvent();
    }
}

void ServerDisplay::showServerMessage(const std::string&) {}

void ServerDisplay::closeScoreBoard() {}

void ServerDisplay::showScope(bool) {}

void ServerDisplay::showVote(const VoteEvent&, int, const unsigned char*) {}

void ServerDisplay::showJoinLine(GWPlayer*) {}

void ServerDisplay::showHostRadio(GWPlayer*, int, bool) {}

void ServerDisplay::reloadBuddyList() {}

void ServerDisplay::showUserDisconnected(int) {}

void ServerDisplay::showVehicleDisplay(GWPlayer*, quor::tal2::world::IObject*, bool) {}

// Its players' views take the fixed aspect.
float ServerDisplay::displayAspect() { return 0.75f; }

bool ServerDisplay::showsHost() { return false; }

void ServerDisplay::keepHostName(const std::string&) {}

bool ServerDisplay::writeCampaign(const std::string&, const GameServerSettings&) { return false; }

void ServerDisplay::drawDebug(const ServerDebugLines&) {}

void ServerDisplay::countFrameTicks(int due, int run) {
    // Too many due ticks run as one; the rest are dropped.
    if (run < due)
        mDroppedTicks += due - run;
    if (run > 1)
        mExtraTicks += run - 1;
}

void ServerDisplay::afterStart() {}

void ServerDisplay::afterDisconnect() {}

}  // namespace quor::gw
