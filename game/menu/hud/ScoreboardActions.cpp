// The score board's publishing, pictures, menu functions and kick votes.
#include "game/menu/hud/Scoreboard.h"

#include "core/Locale.h"
#include "game/api/GwMenu.h"
#include "game/api/IGWPlayer.h"
#include "game/api/IGame.h"
#include "game/api/IGameNetworked.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "game/menu/widgets/MenuVariables.h"
#include "menu/RefData.h"
#include "menu/ValueData.h"

#include <cstdio>
#include <cstdlib>

namespace quor::gw::menu {

namespace {

constexpr const char* kGroup = "Scoreboard";
constexpr int kColumnX[] = {25, 150, 175, 210, 245, 280, 310, 355, 370, 385, 400, 415, 450};
constexpr int kVisibleRows = 21;
constexpr int kKickVote = 1;

// The text is cut at 255 characters plus the terminator. The values go through C varargs, so each
// must fit its pattern exactly: %s needs a const char*, never a std::string.
std::string voteText(const char* pattern, auto... values) {
    char text[256];
    std::snprintf(text, sizeof(text), pattern, values...);
    return text;
}

// Null without a game or when the game answers no networked interface, so each caller tests the
// result before it sends a vote.
IGameNetworked* networkedGame() {
    return game ? static_cast<IGameNetworked*>(game->queryInterface(IID_IGameNetworked)) : nullptr;
}

IVoteFeedback* voteFeedback(IHudManager& hud) { return hud.getVoteFeedback(); }

void serverMessage(const HudReach& reach, const std::string& text) {
    if (reach.root)
        reach.root->outputServerMessage(text);
}

}  // namespace

Scoreboard::Scoreboard(const HudReach& reach, IHudManager& hud) : mReach(reach), mHud(hud) {}

// Needs init first, because m_system is dereferenced at once. The flags and numbers are published
// by the address of their member; the texts are published with their current characters, and the
// returned data pointer is kept for the setters further down.
bool Scoreboard::registerMenuData() {
    using vyne::BoolRefData;
    using vyne::IntRefData;
    MenuPublisher publish(*m_system);
    publish.data<BoolRefData>(kGroup, "ScoreBoard", &m_scoreBoard);
    publish.data<IntRefData>(kGroup, "AxisRoundWon", &m_axisRoundWon);
    publish.data<IntRefData>(kGroup, "AxisPlayerTotal", &m_axisPlayerTotal);
    publish.data<IntRefData>(kGroup, "AxisScoreTotal", &m_axisScoreTotal);
    publish.data<IntRefData>(kGroup, "AxisKillsTotal", &m_axisKillsTotal);
    publish.data<IntRefData>(kGroup, "AxisDeathsTotal", &m_axisDeathsTotal);
    publish.data<IntRefData>(kGroup, "AxisPingTotal", &m_axisPingTotal);
    publish.data<IntRefData>(kGroup, "AlliedRoundWon", &m_alliedRoundWon);
    publish.data<IntRefData>(kGroup, "AlliedPlayerTotal", &m_alliedPlayerTotal);
    publish.data<IntRefData>(kGroup, "AlliedScoreTotal", &m_alliedScoreTotal);
    publish.data<IntRefData>(kGroup, "AlliedKillsTotal", &m_alliedKillsTotal);
    publish.data<IntRefData>(kGroup, "AlliedDeathsTotal", &m_alliedDeathsTotal);
    publish.data<IntRefData>(kGroup, "AlliedPingTotal", &m_alliedPingTotal);
    publish.data<BoolRefData>(kGroup, "SpawnScoreBoard", &m_spawnScoreBoard);
    publish.data<BoolRefData>(kGroup, "RemoteAdmin", &m_remoteAdmin);
    publish.data<BoolRefData>(kGroup, "ShowScrollBarAllied", &m_showScrollBarAllied);
    publish.data<BoolRefData>(kGroup, "ShowScrollBarAxis", &m_showScrollBarAxis);
    publish.data<BoolRefData>(kGroup, "FromSpawnScoreboard", &m_fromSpawnScoreboard);
    publish.data<BoolRefData>(kGroup, "GameStatusEndGame", &m_gameStatusEndGame);
    publish.data<BoolRefData>(kGroup, "GameStatusSinglePlayer", &m_gameStatusSinglePlayer);
    publish.data<BoolRefData>(kGroup, "EnableVoteKickTeam", &m_enableVoteKickTeam);
    publish.data<BoolRefData>(kGroup, "EnableVoteKick", &m_enableVoteKick);
    publish.data<BoolRefData>(kGroup, "EnableAddBuddy", &m_enableAddBuddy);
    publish.data<BoolRefData>(kGroup, "EnableRemBuddy", &m_enableRemBuddy);
    publish.data<BoolRefData>(kGroup, "EnableMapVoteButton", &m_enableMapVoteButton);
    m_kickVoteActiveData = publish.data<vyne::WstringData>(kGroup, "KickVoteActive", m_kickVoteActive.c_str());
    // The loop runs over the addresses of the two members so that required can fill the member
    // itself, and the same address decides which name is looked up. A failure returns at once,
    // before any columns are added and before the server name, map name and address are published.
    for (vyne::GwListBoxData** list : {&m_alliedList, &m_axisList}) {
        if (!publish.required(*list, kGroup, list == &m_alliedList ? "AlliedScoreboardList" : "AxisScoreboardList"))
            return false;
        if (*list)
            (*list)->noAutomaticFocus = true;
    }
    // Columns are added only after both lists were obtained. Their order matters: selectPlayer
    // finds the player id by column number (kIdColumn), so a column added or moved here must be
    // matched by that constant and by the code that fills the rows.
    for (vyne::GwListBoxData* list : {m_alliedList, m_axisList}) {
        if (!list)
            continue;
        for (int x : kColumnX)
            list->addColumn(x);
        list->addHiddenColumn();
        list->maximumRows = kVisibleRows;
        list->showScrollBar = true;
    }
    m_serverNameData = publish.data<vyne::StringData>(kGroup, "ServerName", m_serverName.c_str());
    m_mapNameData = publish.data<vyne::StringData>(kGroup, "MapName", m_mapName.c_str());
    m_serverIpData = publish.data<vyne::StringData>(kGroup, "ServerIp", m_serverIp.c_str());
    return true;
}

bool Scoreboard::registerMenuFunctions() {
    MenuPublisher publish(*m_system);
    publish.function(kGroup, "PlayerSelectAllied", this, &Scoreboard::selectPlayerAllied);
    publish.function(kGroup, "PlayerSelectAxis", this, &Scoreboard::selectPlayerAxis);
    publish.function(kGroup, "VoteKick", this, &Scoreboard::voteKickPlayer);
    publish.function(kGroup, "VoteKickTeam", this, &Scoreboard::voteKickTeamPlayer);
    publish.function(kGroup, "Kick", this, &Scoreboard::kickPlayer);
    publish.function(kGroup, "Ban", this, &Scoreboard::banPlayer);
    publish.function(kGroup, "AddBuddy", this, &Scoreboard::addBuddy);
    publish.function(kGroup, "DropBuddy", this, &Scoreboard::dropBuddy);
    publish.function(kGroup, "ScrollUpAxis", this, &Scoreboard::scrollUpAxis);
    publish.function(kGroup, "ScrollDownAxis", this, &Scoreboard::scrollDownAxis);
    publish.function(kGroup, "ScrollUpAllied", this, &Scoreboard::scrollUpAllied);
    publish.function(kGroup, "ScrollDownAllied", this, &Scoreboard::scrollDownAllied);
    return true;
}

// Kits 0 to 5 index the table, and any other value gives the empty picture. Kit 3 for a bot gives
// "Debriefing/classes/class_bot_medic_16x16.tga". The last entry ends in .dds, which is why the
// extension is part of each table entry and not appended here.
std::string Scoreboard::getKitPicture(int kit, bool bot) {
    static const char* const kKits[] = {"scout_16x16.tga", "assault_16x16.tga", "at_16x16.tga", "medic_16x16.tga",
        "engineer_16x16.tga", "jetpack_16x16.dds"};
    // The upper bound is written out, so it has to change together with the number of entries in
    // kKits.
    if (kit < 0 || kit > 5)
        return "Debriefing/medals/empty_8x8.tga";
    return std::string(bot ? "Debriefing/classes/class_bot_" : "Debriefing/classes/class_") + kKits[kit];
}

std::string Scoreboard::getDeadKitPicture(bool bot) {
    return bot ? "Debriefing/classes/bot_dead_16x16.tga" : "Debriefing/classes/dead_16x16.tga";
}

// File names count from 1 while the index counts from 0: index 0 gives "ToolTip/1_16x16.tga" and
// index 9 gives "ToolTip/10_16x16.tga". The bot flag matters only outside 0 to 9, where the dead
// picture is used.
std::string Scoreboard::getDebriefingKitPicture(int index, bool bot) {
    if (index < 0 || index > 9)
        return getDeadKitPicture(bot);
    return "ToolTip/" + std::to_string(index + 1) + "_16x16.tga";
}

// Slots count from 1 and are filled with gold, then silver, then bronze. With 1 gold, 2 silver and
// 1 bronze, slot 1 is gold, slots 2 and 3 are silver (2 >= 3 - 1), slot 4 is bronze (1 >= 4 - 1 -
// 2) and slot 5 is empty.
std::string Scoreboard::getMedalPicture(int slot, int team, int gold, int silver, int bronze) {
    const char* side = team == 1 ? "axis" : team == 2 ? "allied" : nullptr;
    const char* metal = nullptr;
    if (gold >= slot)
        metal = "gold";
    else if (silver >= slot - gold)
        metal = "silver";
    else if (bronze >= slot - gold - silver)
        metal = "bronze";
    // A team other than 1 or 2 gets the empty picture even when the slot has a medal.
    if (!side || !metal)
        return "Debriefing/medals/empty_8x8.tga";
    return std::string("Debriefing/medals/") + side + "_" + metal + "_8x8.tga";
}

void Scoreboard::setShowSpawnScoreboard(bool show) {
    // The selection is dropped only when the flag really changes, so repeated calls with the same
    // value keep the row the player picked. Focus and id are cleared together, as -1 in the id is
    // what the vote functions take for "nobody selected".
    if (show != m_spawnScoreBoard) {
        for (vyne::GwListBoxData* list : {m_alliedList, m_axisList})
            if (list)
                list->setFocusIndexQuick(-1);
        m_selectedPlayerId = -1;
    }
    m_spawnScoreBoard = show;
}

// In these four setters the member takes what set returns, so the mirror follows the published
// variable. They use m_system and therefore need init first.
void Scoreboard::setServerName(const std::string& text) { m_serverName = set(*m_system, m_serverNameData, text); }
void Scoreboard::setMapName(const std::string& text) { m_mapName = set(*m_system, m_mapNameData, text); }
void Scoreboard::setIp(const std::string& text) { m_serverIp = set(*m_system, m_serverIpData, text); }
void Scoreboard::setKickVoteActiveMsg(const std::wstring& text) {
    m_kickVoteActive = set(*m_system, m_kickVoteActiveData, text);
}

// Shared by both teams' lists. The list has already moved its focus when this runs; the method
// only turns the focused row into a player id and a team.
bool Scoreboard::selectPlayer(vyne::GwListBoxData* list, vyne::GwListBoxData* other, int team) {
    if (!getMousePointerEnabled() || !list)
        return false;
    // No focused row counts as handled: the id is cleared, while m_selectedTeam keeps its last
    // value.
    if (list->focusIndex() == -1) {
        m_selectedPlayerId = -1;
        return true;
    }
    m_selectedTeam = team;
    // atoi gives 0, not -1, for a cell that does not start with a number.
    m_selectedPlayerId = std::atoi(list->getActiveCellData(kIdColumn).c_str());
    // Clearing the other list leaves one focused row at most, so the highlight and
    // m_selectedPlayerId speak of the same player.
    if (other)
        other->setFocusIndexQuick(-1);
    // In single player the highlight is removed again, but the id and team stay stored.
    if (m_gameStatusSinglePlayer)
        list->setFocusIndexQuick(-1);
    return true;
}

bool Scoreboard::selectPlayerAllied() { return selectPlayer(m_alliedList, m_axisList, 2); }
bool Scoreboard::selectPlayerAxis() { return selectPlayer(m_axisList, m_alliedList, 1); }

// The id is looked up anew at each call because the player may have left since the row was
// selected; no player pointer is kept between calls.
tal2::world::IPlayer* Scoreboard::selectedHuman() const {
    tal2::world::IPlayer* player =
        tal2::world::playerManager ? tal2::world::playerManager->getPlayerFromId(m_selectedPlayerId) : nullptr;
    return player && !player->getIsAIPlayer() ? player : nullptr;
}

bool Scoreboard::voteKickPlayer() {
    if (!getMousePointerEnabled())
        return false;
    // Nobody selected is answered true with nothing sent, whereas an id that is unknown or belongs
    // to an AI player is answered false.
    if (m_selectedPlayerId == -1)
        return true;
    if (!selectedHuman())
        return false;
    // Without a networked game no vote is sent, and the answer is still true.
    if (IGameNetworked* networked = networkedGame())
        networked->voteKickPlayer(m_selectedPlayerId);
    return true;
}

bool Scoreboard::voteKickTeamPlayer() {
    if (!getMousePointerEnabled())
        return false;
    if (m_selectedPlayerId == -1)
        return true;
    tal2::world::IPlayer* selected = selectedHuman();
    if (!selected)
        return false;
    // The player manager needs no test here, since selectedHuman could only find a player through
    // it.
    IGWPlayer* local = getGWPlayer(tal2::world::playerManager->getLocalHumanPlayer());
    IGWPlayer* target = getGWPlayer(selected);
    // The vote goes out only when both game players exist and share a team. A target on the other
    // team is passed over without a message, and the answer is true.
    if (local && target && local->getTeam() == target->getTeam())
        if (IGameNetworked* networked = networkedGame())
            networked->voteKickTeamPlayer(m_selectedPlayerId);
    return true;
}

bool Scoreboard::kickPlayer() { return getMousePointerEnabled(); }
bool Scoreboard::banPlayer() { return getMousePointerEnabled(); }

bool Scoreboard::addBuddy() {
    if (!getMousePointerEnabled())
        return false;
    // The buddy list is reached through the root menu's map node. When the root or the node is
    // absent nothing is changed and the press still counts as handled; dropBuddy works the same
    // way.
    if (IMenuMapNode* map = mReach.root ? mReach.root->getMapPictureNode() : nullptr)
        map->addPlayerToBuddyList(m_selectedPlayerId);
    return true;
}

bool Scoreboard::dropBuddy() {
    if (!getMousePointerEnabled())
        return false;
    if (IMenuMapNode* map = mReach.root ? mReach.root->getMapPictureNode() : nullptr)
        map->removePlayerFromBuddyList(m_selectedPlayerId);
    return true;
}

bool Scoreboard::scroll(vyne::GwListBoxData* list, int step, bool requestIndex) {
    if (!getMousePointerEnabled())
        return false;
    if (!list)
        return true;
    // The sign of step picks the direction, and its value is added to the index for the allied
    // list. That index is read after the list has scrolled: if it then reads 4, a step of -1
    // requests 3.
    if (step < 0)
        list->scrollUp();
    else
        list->scrollDown();
    // The allied list also asks for the index it scrolled to.
    if (requestIndex)
        list->setScrollIndex(list->requestedScrollIndex() + step);
    return true;
}

bool Scoreboard::scrollUpAxis() { return scroll(m_axisList, -1, false); }
bool Scoreboard::scrollDownAxis() { return scroll(m_axisList, 1, false); }
bool Scoreboard::scrollUpAllied() { return scroll(m_alliedList, -1, true); }
bool Scoreboard::scrollDownAllied() { return scroll(m_alliedList, 1, true); }

void Scoreboard::processVoteKickEvent(const VoteStruct& vote) {
    m_kickVoteState = vote.voteState;
    // Any kind other than kKickVote is treated as a team vote.
    const char* title = vote.voteKind == kKickVote ? "Kick Vote" : "Kick Vote (Team)";
    // A reference, so that the assignment for a new vote lands in the right member. Each kind
    // keeps its own id, which lets a kick vote and a team-kick vote run side by side.
    int& feedbackId = vote.voteKind == kKickVote ? m_kickVoteId : m_teamKickVoteId;
    tal2::world::IPlayer* local =
        tal2::world::playerManager ? tal2::world::playerManager->getLocalHumanPlayer() : nullptr;
    // The local player counts as caster when this event carries his id. He is not asked to vote on
    // his own proposal, and his prompt closes once his vote is counted.
    const bool localCaster = local && local->getId() == vote.voterId;
    IVoteFeedback* feedback = voteFeedback(mHud);
    // The target is the vote's choice; the cast and needed counts its first count and needed votes.
    const int target = vote.choice, cast = vote.firstCount, needed = vote.neededVotes;
    switch (vote.voteState) {
    // A new vote. The feedback id is stored for the events that follow, and is -1 when the local
    // player started the vote or no feedback exists.
    case 0:
        serverMessage(mReach,
            voteText("New %s issued. Vote Cast On Player %d. (%d cast of %d needed)", title, target, cast, needed));
        setKickVoteActiveMsg(tal2::locale.getWideLocale("VOTEMSG_KICK_PROGRESS"));
        feedbackId = localCaster ? -1
                     : feedback  ? feedback->beginVote(vote.voteKind, target, cast, needed, vote.time)
                                 : -1;
        break;
    // A further vote was cast. The counts are updated before the prompt may be closed, and the
    // page keeps the progress message set when the vote began.
    case 3:
        serverMessage(mReach, voteText("Vote Cast On Player %d. (%d cast of %d needed)", target, cast, needed));
        if (feedback) {
            feedback->updateVote(feedbackId, target, cast, needed);
            if (localCaster)
                feedback->endVote(feedbackId);
        }
        break;
    // The vote ended without enough votes; the prompt closes for everyone, caster or not.
    case 1:
        serverMessage(mReach, voteText("%s was non-conclusive. %d more vote(s) needed.", title, needed));
        setKickVoteActiveMsg(tal2::locale.getWideLocale("VOTEMSG_KICK_NONCONCLUSIVE"));
        if (feedback)
            feedback->endVote(feedbackId);
        break;
    // The braces are needed: without them the jump to default would cross the initialisation of
    // success, which C++ forbids.
    case 2: {
        serverMessage(mReach, voteText("%s Result %d Players voted to kick player #%d", title, cast, target));
        const std::wstring success = tal2::locale.getWideLocale("VOTEMSG_KICK_SUCCESS");
        // The token is replaced by the player's number, so target 12 shows as "12". The
        // replacement is done by the feedback object; without one the text is shown as the locale
        // gives it.
        setKickVoteActiveMsg(feedback ? feedback->replaceTokenString(success, L"#PLAYERNAME#",
                                            stringToWideString(std::to_string(target)))
                                      : success);
        if (feedback)
            feedback->endVote(feedbackId);
        break;
    }
    // Other states only leave their value in m_kickVoteState.
    default:
        break;
    }
}

}  // namespace quor::gw::menu
