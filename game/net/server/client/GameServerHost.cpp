// The listen server's host: chat and server messages show in its chat window, the scout view shows the
// HUD's scope, a map restart closes the score board, and the host's campaign is saved; debug lines are drawn.
#include "core/Debug.h"
#include "core/Locale.h"
#include "game/api/ChatMessage.h"
#include "game/api/GwMenu.h"
#include "game/api/IHudManager.h"
#include "game/api/IMenuPages.h"
#include "game/api/ISetup.h"
#include "game/rules/CampaignFile.h"
#include "game/net/server/GameServer.h"
#include "game/net/client/ClientShows.h"
#include "game/rules/GWPlayer.h"
#include "platform/mac/Charsets.h"
#include "rend/api/IDebugRenderers.h"
#include "world/api/IPlayer.h"

#include <cstring>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Gives the host, who plays on the server's own machine, what a client would get over the network.
// The methods reach the menu, HUD and menu pages through global pointers that may be null, and
// then skip the output or, for the campaign, return false. Chat text and names are widened from
// Windows-1252 before they reach the chat window, while server messages are handed over as they
// are.
std::wstring widened1252(const std::string& text) { return PSL::WidenWindows1252(text); }

}  // namespace

void GameServer::showChatMessage(const ChatMessage& message, GWPlayer* sender, int senderTeam) {
    GwMenu* menu = gwMenu;
    if (!menu)
        return;
    // The text sits in a fixed-size array that may be filled without a terminator, so its length
    // is bounded by the array.
    const std::string text(message.mText.data(), strnlen(message.mText.data(), message.mText.size()));
    GWPlayer* local = localHumanPlayer();
    if (message.mServerMessage) {
        menu->outputServerMessage(text);
    } else if (message.mFromServer) {
        // Team 0 is passed when the message names no player (-1) or there is no local player;
        // otherwise the host's own team.
        menu->outputChatMessage(widened1252(text), nullptr, message.mPlayerId == -1 || !local ? 0 : local->getTeam());
    } else if (sender && local && (message.mTarget == STAll || senderTeam == local->getTeam())) {
        // Reached for a message to all, or for team chat of the host's own team; other team chat
        // is dropped. The tag follows the sender's team: 1 gets the Axis label, any other the
        // Allies label.
        std::wstring line = widened1252(sender->getName());
        if (message.mTarget == STAll)
            line += L": ";
        else
            line += L" [" + locale.getWideLocale(senderTeam == 1 ? "TEAM_CHAT_AXIS" : "TEAM_CHAT_ALLIES") + L"]: ";
        menu->outputChatMessage(line + widened1252(text), sender, senderTeam);
    }
}

void GameServer::showServerMessage(const std::string& text) {
    if (gwMenu)
        gwMenu->outputServerMessage(text);
}

void GameServer::closeScoreBoard() {
    if (hudManager)
        hudManager->scoreBoard(false);
}

// The qualified name matters: a plain showScope(on) would find this method again and recurse
// without end.
void GameServer::showScope(bool on) { quor::gw::showScope(on); }

bool GameServer::writeCampaign(const std::string& profile) {
    GWPlayer* local = localHumanPlayer();
    if (!gwMenu || !local)
        return false;
    // Checked before the first write, because the profile name is used by both saves below.
    if (!isPlainPart(profile)) {
        debugError() << "Campaign not saved: the profile name '" << profile << "' is no plain name";
        return false;
    }
    const std::string level = setup ? setup->getCurrentLevel() : std::string();
    // The statistics are stored under the level being played, while the campaign save below names
    // the next one in the map list, where play is to resume.
    local->saveStats(profile, static_cast<int>(mSettings.campaignNr), level);
    CampaignSave save;
    save.level = setup ? setup->nextLevelInMaplist(false).mapName : std::string();
    save.campaignScores = mSettings.campaignScores;
    // Without menu pages these fields keep the values CampaignSave starts with.
    if (menuPages) {
        save.aiSkill = menuPages->getCampaignAiSkill();
        save.botRatio = menuPages->getCampaignBotRatio();
        save.nrOfLives = menuPages->getCampaignNrOfLives();
        save.difficulty = menuPages->getCampaignDifficulty();
        save.percentageOfBots = menuPages->getPercentageOfBots();
        save.percentageOfCpu = menuPages->getPercentageOfCpu();
    }
    save.missionNr = static_cast<unsigned int>(mSettings.missionNr);
    // The result is that of writing the campaign file; the statistics have been saved by then
    // either way.
    return writeCampaignFile(profile, mSettings.campaignNr, campaignFileText(save, *local));
}

// The renderer is made on the first call that finds debugRenderers set, then kept; until then
// nothing is drawn.
void GameServer::drawDebug() {
    if (!mLineRenderer && rend::debugRenderers)
        mLineRenderer.reset(rend::debugRenderers->createLineRenderer(2000, true));
    if (!mLineRenderer)
        return;
    // The three arrays run in parallel: an entry in the starts needs its match in the ends and the
    // colours.
    for (std::size_t i = 0; i < mDebugLineStarts.size(); ++i)
        mLineRenderer->draw(mDebugLineStarts[i], mDebugLineEnds[i], mDebugLineColours[i]);
}

}  // namespace quor::gw
