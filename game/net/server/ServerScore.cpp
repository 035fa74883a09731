// A score to the event log, the score manager, the clients and the kill feed, and the round's end at the score
// limit.
#include "core/Locale.h"
#include "game/api/GamePlayMode.h"
#include "game/api/GameStatus.h"
#include "game/api/IMenuNotices.h"
#include "game/api/IEventLogger.h"
#include "game/api/IScoreManager.h"
#include "game/api/ISetup.h"
#include "game/net/server/GameServerSettings.h"
#include "game/net/server/ServerConnections.h"
#include "game/net/server/ServerScore.h"
#include "game/net/server/ServerStatus.h"
#include "game/net/events/RuleEvents.h"
#include "game/rules/EventLogger.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/GameState.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayer.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Takes one score through a fixed chain: event log, score manager, clients, kill feed, score
// limit. handleScore is the entry, and the helpers above it only build and show the feed's text.
// The score manager counts the score before the team totals are read, so the score that reaches
// the limit is also the one that ends the round. The end goes through ServerStatus, which logs the
// round and tells the clients.
std::wstring wide(const std::string& text) { return Locale::asciiToUnicode(text); }

// The feed's line in plain text for the remote console's clients.
void toConsoleInfo(const std::wstring& line) {
    if (!setup)
        return;
    std::string plain;
    // Characters below 256 keep their value in one byte and others become a question mark: code
    // 233 stays, code 8364 turns into '?'.
    for (wchar_t c : line)
        plain += c < 256 ? static_cast<char>(c) : '?';
    setup->addConsoleInfoLine(plain);
}

bool isLocalHuman(GWPlayer* player) {
    return player && world::playerManager && world::playerManager->getLocalHumanPlayer() == player;
}

// The listen server's kill feed; the server program has no menu.
void showKillFeed(GWPlayer& scorer, world::ScoreMsg kind, GWPlayer* victim, int weaponTemplateId) {
    // Without a menu the function ends here, so the remote console gets no line either.
    IMenuNotices* menu = menuNotices();
    if (!menu)
        return;
    switch (kind) {
    case world::SMKill: {
        world::IObjectTemplate* weapon = world::objectTemplateManager
                                             ? world::objectTemplateManager->getTemplate(
                                                   static_cast<unsigned int>(weaponTemplateId))
                                             : nullptr;
        // Reads like "Ann [Rifle] Bob". An unknown weapon template leaves the brackets empty, and
        // a missing victim leaves the end of the line blank.
        const std::wstring line = wide(scorer.getName()) + L" [" +
                                  (weapon ? locale.getWideLocale(weapon->getName()) : std::wstring()) + L"] " +
                                  (victim ? wide(victim->getName()) : std::wstring());
        menu->outputKillMessage(line, &scorer, scorer.getTeam());
        if (isLocalHuman(victim))
            menu->outputLocalKillMessage(line);
        toConsoleInfo(line);
        break;
    }
    case world::SMTK:
        // The line names only the scorer, but it needs a victim other than him.
        if (victim && victim != &scorer) {
            const std::wstring line = wide(scorer.getName()) + L" " + locale.getWideLocale("TEAM_KILL");
            menu->outputKillMessage(line, &scorer, 0);
            if (isLocalHuman(victim))
                menu->outputLocalKillMessage(line);
            toConsoleInfo(line);
        }
        break;
    case world::SMDeath: {
        const std::wstring line = wide(scorer.getName()) + L" " + locale.getWideLocale("DEATH");
        menu->outputKillMessage(line, &scorer, 0);
        if (isLocalHuman(&scorer))
            menu->outputLocalKillMessage(line);
        toConsoleInfo(line);
        break;
    }
    case world::SMFlagCapture:
        // A team other than 1 gets the second code, here and for a defence below.
        menu->captureTheFlag(scorer.getTeam() == 1 ? 2 : 3, &scorer);
        break;
    case world::SMDefence:
        menu->captureTheFlag(scorer.getTeam() == 1 ? 4 : 5, &scorer);
        break;
    default:
        break;
    }
}

}  // namespace

void ServerScore::handleScore(GWPlayer* scorer, world::ScoreMsg kind, GWPlayer* victim, int weaponTemplateId,
    int killDetail) {
    if (!scorer)
        return;
    IEventLogger* log = setup ? setup->getEventLogger() : nullptr;
    // Only the log depends on the playing status; counting and sending below happen in any status.
    if (log && mStatus.get() == GSPlaying)
        logScoreEvent(*log, scorer, kind, victim, static_cast<unsigned int>(weaponTemplateId));
    if (world::scoreManager)
        world::scoreManager->scoreEvent(scorer, kind);
    // A player scoring on himself is logged and counted, but causes no event, no feed line and no
    // check of the limit.
    if (scorer == victim)
        return;
    const bool withVictim = kind == world::SMKill || kind == world::SMTK;
    // The unsigned cast turns a negative kind into a huge number, so it is held back like one
    // above kMaxKind. The kill feed still gets either.
    if (static_cast<unsigned int>(kind) <= ScoreMsgEvent::kMaxKind)
        mConnections.sendGameEventToAll(withVictim ? ScoreMsgEvent(kind, scorer->getId(), victim ? victim->getId() : 0,
                                                static_cast<unsigned int>(weaponTemplateId), killDetail)
                                          : ScoreMsgEvent(kind, scorer->getId()),
            true);
    showKillFeed(*scorer, kind, victim, weaponTemplateId);
    const int mode = mGame.mode;
    const unsigned int limit = mRound.scoreLimit;
    if (limit == 0 || !world::scoreManager || (mode != GPM_CTF && mode != GPM_TDM))
        return;
    world::TeamScore* one = world::scoreManager->getTeamScore(1);
    world::TeamScore* two = world::scoreManager->getTeamScore(2);
    if (!one || !two)
        return;
    // Capture the flag compares the round's captures, team deathmatch the round score. The latter
    // is compared as signed: a score of -2 against a limit of 50 would count as reached if it were
    // unsigned.
    auto reached = [&](const world::TeamScore& team) {
        if (mode == GPM_CTF)
            return static_cast<unsigned int>(team.round[world::TeamScore::Captures]) >= limit;
        return team.roundScore >= static_cast<int>(limit);
    };
    // Team 1 is tested first and wins if both teams are at the limit.
    const int winner = reached(*one) ? 1 : reached(*two) ? 2 : 0;
    if (winner == 0)
        return;
    // Winner and victory type are stored before the status changes, because set logs the round and
    // sends the new status at once.
    world::scoreManager->setWinner(static_cast<unsigned char>(winner));
    world::scoreManager->setVictoryType(1);
    mStatus.set(GSEndGame);
}

}  // namespace quor::gw
