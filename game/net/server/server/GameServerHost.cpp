// The server program has no screen of its own: players' chat goes to its console, the remote console's log
// service and the event log; it has no HUD, saves no campaign and draws no debug lines.
#include "game/api/ChatMessage.h"
#include "game/api/IEventLogger.h"
#include "game/api/ISetup.h"
#include "game/net/LogService.h"
#include "game/net/server/GameServer.h"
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

void GameServer::showChatMessage(const ChatMessage& message, GWPlayer* sender, int senderTeam) {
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

void GameServer::showServerMessage(const std::string&) {}

void GameServer::closeScoreBoard() {}

void GameServer::showScope(bool) {}

bool GameServer::writeCampaign(const std::string&) { return false; }

void GameServer::drawDebug() {}

}  // namespace quor::gw
