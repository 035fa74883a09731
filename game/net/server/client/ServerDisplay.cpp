// The listen server's host: chat and server messages show in its chat window, the scout view shows the
// HUD's scope, a map restart closes the score board, votes show on the HUD, and the host's campaign is saved;
// debug lines are drawn. Hosting keeps the blood setting and stops advertising the game at its end.
#include "core/Debug.h"
#include "core/Locale.h"
#include "game/api/ChatMessage.h"
#include "game/api/IMenuNotices.h"
#include "game/api/IFrontEnd.h"
#include "game/api/IHudManager.h"
#include "game/api/IMenuPages.h"
#include "game/api/ISetup.h"
#include "game/rules/CampaignFile.h"
#include "game/net/server/ServerDebugLines.h"
#include "game/net/server/ServerDisplay.h"
#include "game/net/server/GameServerSettings.h"
#include "game/rules/Game.h"
#include "game/net/Vote.h"
#include "game/net/client/ClientShows.h"
#include "game/net/events/ChatEvents.h"
#include "game/rules/GWPlayer.h"
#include "platform/mac/Charsets.h"
#include "rend/api/IDebugRenderers.h"
#include "world/api/IPlayer.h"

#include <cstring>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Passes the server's news to the host's own screen and keeps his campaign. Callers need not know
// whether a menu, HUD or front end exists: each method tests the global it needs and otherwise
// does nothing or returns false. Settings, debug lines and the map tally are handed in by the
// caller for the length of a call; the one thing kept between calls here is the line renderer.
// afterStart and afterDisconnect frame a hosted game.
std::wstring widened1252(const std::string& text) { return PSL::WidenWindows1252(text); }

}  // namespace

void ServerDisplay::showChatMessage(const ChatMessage& message, GWPlayer* sender, int senderTeam) {
    IMenuNotices* menu = menuNotices();
    if (!menu)
        return;
    // The array need not end in a zero when the text fills it, so strnlen stops at its size.
    const std::string text(message.mText.data(), strnlen(message.mText.data(), message.mText.size()));
    GWPlayer* local = Game::localHumanPlayer();
    // The order decides: a message flagged as a server message goes out unwidened, and one from
    // the server needs no sender. Player chat comes last and needs both a sender and a local
    // player.
    if (message.mServerMessage) {
        menu->outputServerMessage(text);
    } else if (message.mFromServer) {
        // With player id -1, or without a local player, the line belongs to no team and gets 0.
        menu->outputChatMessage(widened1252(text), nullptr, message.mPlayerId == -1 || !local ? 0 : local->getTeam());
    } else if (sender && local && (message.mTarget == STAll || senderTeam == local->getTeam())) {
        // Builds "name: text" for a message to all and "name [team]: text" for team chat, which
        // the host sees just for his own team.
        std::wstring line = widened1252(sender->getName());
        if (message.mTarget == STAll)
            line += L": ";
        else
            line += L" [" + locale.getWideLocale(senderTeam == 1 ? "TEAM_CHAT_AXIS" : "TEAM_CHAT_ALLIES") + L"]: ";
        menu->outputChatMessage(line + widened1252(text), sender, senderTeam);
    }
}

void ServerDisplay::showServerMessage(const std::string& text) {
    if (menuNotices())
        menuNotices()->outputServerMessage(text);
}

void ServerDisplay::closeScoreBoard() {
    if (hudManager)
        hudManager->scoreBoard(false);
}

// Calls the free function of the same name; without the qualification the method would call
// itself.
void ServerDisplay::showScope(bool on) { quor::gw::showScope(on); }

// Saves two things in turn, the player's statistics and then the campaign file, and returns the
// outcome of the second. Without a menu or a local player nothing is written.
bool ServerDisplay::writeCampaign(const std::string& profile, const GameServerSettings& settings) {
    GWPlayer* local = Game::localHumanPlayer();
    if (!menuNotices() || !local)
        return false;
    // The name must pass as a plain one before either save uses it; a refusal is logged and leaves
    // both untouched.
    if (!isPlainPart(profile)) {
        debugError() << "Campaign not saved: the profile name '" << profile << "' is no plain name";
        return false;
    }
    const std::string level = setup ? setup->getCurrentLevel() : std::string();
    local->saveStats(profile, static_cast<int>(settings.campaignNr), level);
    CampaignSave save;
    // The save points at the map that follows in the list, whereas the statistics above belong to
    // the current one. Without a setup both names are empty.
    save.level = setup ? setup->nextLevelInMaplist(false).mapName : std::string();
    save.campaignScores = settings.campaignScores;
    // These choices live in the menu pages; without them the save keeps its initial values.
    if (menuPages) {
        save.aiSkill = menuPages->getCampaignAiSkill();
        save.botRatio = menuPages->getCampaignBotRatio();
        save.nrOfLives = menuPages->getCampaignNrOfLives();
        save.difficulty = menuPages->getCampaignDifficulty();
        save.percentageOfBots = menuPages->getPercentageOfBots();
        save.percentageOfCpu = menuPages->getPercentageOfCpu();
    }
    save.missionNr = static_cast<unsigned int>(settings.missionNr);
    return writeCampaignFile(profile, settings.campaignNr, campaignFileText(save, *local));
}

void ServerDisplay::drawDebug(const ServerDebugLines& lines) {
    // Made on first need and tried again on later calls while debugRenderers is still null.
    if (!mLineRenderer && rend::debugRenderers)
        mLineRenderer.reset(rend::debugRenderers->createLineRenderer(2000, true));
    if (!mLineRenderer)
        return;
    // Start, end and colour share one index, so the lists must stay the same length.
    for (std::size_t i = 0; i < lines.size(); ++i)
        mLineRenderer->draw(lines.start(i), lines.end(i), lines.colours()[i]);
}

// Deliberately empty: the counts are accepted and dropped, so the caller needs no special case.
void ServerDisplay::countFrameTicks(int, int) {}

void ServerDisplay::afterStart() {
    if (setup)
        setup->updateBloodStatus();
}

void ServerDisplay::afterDisconnect() {
    if (frontEnd)
        frontEnd->stopHost();
}

// The tally is null for anything but a map ballot; ServerVotes::announce also passes null with a
// result.
void ServerDisplay::showVote(const VoteEvent& event, int team, const unsigned char* mapTally) {
    if (!hudManager)
        return;
    // A kick vote's ballots concern the host only when he is of the vote's team (team -1: a result).
    if (team >= 0 && event.mKind != Vote::kMap) {
        // Without a local player there is no team to compare, so the ballot is not shown. With the
        // host on team 2, a kick ballot of team 1 stops here, while map ballots and results skip
        // this test.
        GWPlayer* local = Game::localHumanPlayer();
        if (!local || local->getTeam() != team)
            return;
    }
    hudManager->showVoteMessage(Vote::makeVoteStruct(event), mapTally);
}

}  // namespace quor::gw
