// The score board's paint: both lists rebuilt from the players by score, the totals and the selected row's
// actions.
#include "game/menu/hud/Scoreboard.h"

#include "core/Locale.h"
#include "game/api/GwMenu.h"
#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "game/api/IHudManager.h"
#include "game/api/IMenuPages.h"
#include "game/api/IScoreManager.h"
#include "game/menu/Level.h"
#include "game/menu/LevelManager.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/MenuVariables.h"
#include "game/rules/GWPlayer.h"
#include "menu/PaintData.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/ObjectKindCast.h"
#include "world/game/soldier/GWSoldier.h"

#include <set>

namespace quor::gw::menu {

namespace {

using vyne::Color;
using vyne::GwListBoxData;

// Rows written per list and players listed before the loop stops.
constexpr int kListCap = 101;

const Color kAlliedAlive{85 / 256.0f, 177 / 256.0f, 220 / 256.0f, 1},
    kAlliedDead{42 / 256.0f, 101 / 256.0f, 130 / 256.0f, 1};
const Color kAxisAlive{220 / 256.0f, 85 / 256.0f, 85 / 256.0f, 1}, kAxisDead{154 / 256.0f, 47 / 256.0f, 47 / 256.0f, 1};
const Color kLocalAllied{0.4f, 1, 1, 1}, kLocalOther{1, 0.7f, 0.7f, 1}, kBuddy{0, 1, 0, 1}, kWhite{1, 1, 1, 1};
const Color kLocalBackground{0, 0, 0, 0.5f}, kTaggedBackground{10 / 256.0f, 63 / 256.0f, 88 / 256.0f, 0.5f};
const Color kClearBackground{0, 0, 0, 0}, kSelectedBackground{0, 0.1875f, 0.539f, 0.8f};

void rowBackground(GwListBoxData& list, int row, const Color& c) {
    list.addBackgroundToRow(row, c.red, c.green, c.blue, c.alpha, 10, -11, 16, -20);
}

void writeText(GwListBoxData& list, int column, int row, const std::string& value, const Color& c) {
    list.replaceCellData(column, row, value, c.red, c.green, c.blue, c.alpha);
}

// Grows the list by one blank cell in each column until it has enough rows, and never shrinks it.
// The writers replace cells, so the row has to exist first.
void reserveRows(GwListBoxData& list, int rows) {
    while (list.getNumberOfRows() < rows)
        for (int column = 0; column < Scoreboard::kColumns; ++column)
            list.addCellData(column, std::string(), 1, 1, 1, 1);
}

int taggedPlayerId() {
    auto* server = game ? static_cast<IGameServer*>(game->queryInterface(IID_IGameServer)) : nullptr;
    return server ? server->getTagPlayerId() : -1;
}

// The kit counts only while the player's default vehicle is a soldier; otherwise the result is 0.
int kitOf(GWPlayer& player) {
    auto* soldier = tal2::world::objectOfKind<tal2::world::GWSoldier>(player.getDefaultVehicle(),
        tal2::world::CID_GWSoldierTemplate);
    return soldier ? player.getKit() : 0;
}

// Has to hold before m_rowOfPlayer is indexed with a player id.
bool inRowTable(int id) { return id >= 0 && id < Scoreboard::kRowTableSize; }

}  // namespace

// What one paint keeps per list.
struct Scoreboard::PaintPass {
    struct List {
        List(GwListBoxData* listData, int listTeam) : data(listData), team(listTeam) {}
        GwListBoxData* data;
        int team;
        int written = 0;
        // Row count before this paint reserved more; the trimming at the end starts from it.
        int earlierRows = 0;
        int pingSum = 0;
        // Rows given in this paint, and in end-of-round mode the rows kept for this list's players.
        std::set<int> used, kept;
    };
    List allied{nullptr, 2}, axis{nullptr, 1};
    bool endOfRound = false;
    bool selectedSeen = false;
    bool debriefing = false;
    int tagged = -1;
};

// Paints in a fixed order: prepare both lists, write one row per player in score order, trim what
// is left over, then set totals and actions. If a manager, a list or the local human player is
// missing it returns early, and a pending m_refresh stays set for a later paint.
void Scoreboard::paintScoreboard(tal2::fx::IFont*) {
    using tal2::world::playerManager;
    if (!tal2::world::scoreManager || !playerManager || !m_alliedList || !m_axisList)
        return;
    tal2::world::IPlayer* local = playerManager->getLocalHumanPlayer();
    if (!local)
        return;
    const tal2::world::PlayerVector sorted = playerManager->getPlayersSortedByScore();
    PaintPass pass;
    pass.allied.data = m_alliedList;
    pass.axis.data = m_axisList;
    // When neither list has a focused row the selection is dropped before any row is written, so
    // that no row is highlighted for it.
    if (m_alliedList->focusIndex() == -1 && m_axisList->focusIndex() == -1)
        m_selectedPlayerId = -1;
    if (m_refresh) {
        m_alliedList->clearAll();
        m_axisList->clearAll();
        if (m_kickVoteState == 1 || m_kickVoteState == 2 || m_kickVoteState == -1)
            setKickVoteActiveMsg(tal2::locale.getWideLocale("VOTEMSG_KICK_INACTIVE"));
    }
    // The old row count has to be read before reserveRows can raise it.
    for (PaintPass::List* list : {&pass.allied, &pass.axis}) {
        list->earlierRows = list->data->getNumberOfRows();
        reserveRows(*list->data, playerManager->getNrOfPlayerInTeam(list->team));
    }
    // At the end of a round players keep the rows stored by earlier paints instead of being ranked
    // anew. A refresh has emptied the lists, so it writes in score order once more and stores
    // those rows.
    pass.endOfRound = m_gameStatusEndGame && !m_refresh;
    pass.debriefing = mHud.getDebriefingMenu() && mHud.getDebriefingMenu()->getDebriefingState() > 0;
    pass.tagged = taggedPlayerId();
    // All stored rows are collected before the first one is written, so a player without a stored
    // row cannot take one belonging to somebody later in the order.
    if (pass.endOfRound)
        for (tal2::world::IPlayer* player : sorted)
            if (GWPlayer* gw = asGWPlayer(player); gw && inRowTable(gw->getId()))
                (gw->getTeam() == 2 ? pass.allied : pass.axis).kept.insert(m_rowOfPlayer[gw->getId()]);
    bool localListed = false;
    for (tal2::world::IPlayer* player : sorted) {
        if (pass.allied.written > kListCap && pass.axis.written > kListCap && localListed)
            break;
        GWPlayer* gw = asGWPlayer(player);
        // Skips remote humans who are not connected; bots and the local player pass whatever their
        // connection state.
        if (!gw || (!gw->getIsAIPlayer() && gw->getIsRemote() && !gw->getIsConnected()))
            continue;
        const bool isLocal = player == local;
        writeRow(pass, *gw, isLocal);
        localListed = localListed || isLocal;
    }
    // Removes from the bottom up, so the indexes still to be visited do not shift: with 8 earlier
    // rows and 6 written, row 7 goes first and then row 6. At the end of a round the rows are
    // fixed and may have gaps, so nothing is trimmed.
    if (!m_gameStatusEndGame && !m_refresh)
        for (PaintPass::List* list : {&pass.allied, &pass.axis})
            for (int row = list->earlierRows - 1; row >= list->written; --row)
                list->data->removeRow(row);
    for (PaintPass::List* list : {&pass.allied, &pass.axis}) {
        const bool scrolls = list->data->getVisibleCount() < list->written;
        list->data->showScrollBar = scrolls;
        (list->team == 2 ? m_showScrollBarAllied : m_showScrollBarAxis) = scrolls;
    }
    tal2::world::TeamScore* allied = tal2::world::scoreManager->getTeamScore(2);
    tal2::world::TeamScore* axis = tal2::world::scoreManager->getTeamScore(1);
    m_alliedPlayerTotal = playerManager->getNrOfPlayerInTeam(2);
    m_axisPlayerTotal = playerManager->getNrOfPlayerInTeam(1);
    // Without a team record the totals of the previous paint stay.
    if (allied) {
        m_alliedScoreTotal = allied->roundScore;
        m_alliedKillsTotal = allied->round[tal2::world::TeamScore::Kills];
        m_alliedDeathsTotal = allied->round[tal2::world::TeamScore::Deaths];
    }
    if (axis) {
        m_axisScoreTotal = axis->roundScore;
        m_axisKillsTotal = axis->round[tal2::world::TeamScore::Kills];
        m_axisDeathsTotal = axis->round[tal2::world::TeamScore::Deaths];
    }
    // The average is a whole number, rounded down: pings adding up to 200 over 3 players show 66.
    // An empty team shows 0 and avoids the division.
    m_alliedPingTotal = m_alliedPlayerTotal > 0 ? pass.allied.pingSum / m_alliedPlayerTotal : 0;
    m_axisPingTotal = m_axisPlayerTotal > 0 ? pass.axis.pingSum / m_axisPlayerTotal : 0;
    if (levelManager && levelManager->getCurrentLevel()) {
        setServerName(mReach.pages ? mReach.pages->getCreateGameServerName() : std::string());
        setIp(mReach.pages ? mReach.pages->getCreateGameHostIp() : std::string());
        setMapName(levelManager->getCurrentLevel()->getName());
    }
    if (getMousePointerEnabled() && mReach.pages)
        mReach.pages->setMenuMouse();
    // Needs the finished rows, because only writeRow finds out whether the selected player is
    // still listed.
    updateActions(pass.selectedSeen);
    // Cleared last, since the end-of-round test and the trimming above both read it.
    m_refresh = false;
}

// Settles list, colour, picture and row for one player, then rewrites the row's cells. Rows are
// reused between paints and may have held somebody else, so cells that stay empty are written as
// well.
void Scoreboard::writeRow(PaintPass& pass, GWPlayer& player, bool local) {
    const bool alliedRow = player.getTeam() == 2 && pass.allied.written < kListCap;
    PaintPass::List& list = alliedRow ? pass.allied : pass.axis;
    const bool alive = player.getIsAlive();
    const bool bot = player.getIsAIPlayer();
    Color colour = alliedRow ? (alive ? kAlliedAlive : kAlliedDead) : (alive ? kAxisAlive : kAxisDead);
    std::string kit;
    // In the debriefing the picture depends on how many rows both lists have so far and not on the
    // player's kit, so this must be read before the count goes up.
    if (pass.debriefing)
        kit = getDebriefingKitPicture(pass.allied.written + pass.axis.written, bot);
    else
        kit = alive ? getKitPicture(kitOf(player), bot) : getDeadKitPicture(bot);
    // Later choices win: the local player's colour replaces the team colour, and the buddy colour
    // replaces both.
    if (local)
        colour = player.getTeam() == 2 ? kLocalAllied : kLocalOther;
    const int id = player.getId();
    // The team has to match too, so a selected player who changes sides is no longer found and
    // updateActions drops the selection.
    const bool selected = m_spawnScoreBoard && id == m_selectedPlayerId && player.getTeam() == m_selectedTeam;
    IMenuMapNode* map = mReach.root ? mReach.root->getMapPictureNode() : nullptr;
    if (map && map->isInBuddyList(id))
        colour = kBuddy;

    // An id outside the row table is neither stored nor read: it takes the lowest row no other player holds.
    int row = list.written;
    if (pass.endOfRound && inRowTable(id)) {
        row = m_rowOfPlayer[id];
    } else if (pass.endOfRound) {
        // With rows 0, 1 and 3 kept, the search ends at 2; that row then joins the used ones, and
        // a second such player gets row 4.
        row = 0;
        while (list.used.count(row) || list.kept.count(row))
            ++row;
    } else if (inRowTable(id)) {
        m_rowOfPlayer[id] = row;
    }
    if (pass.endOfRound)
        list.used.insert(row);
    // A stored row can lie beyond the rows reserved for the team's present size, so the list may
    // have to grow here.
    reserveRows(*list.data, row + 1);

    GwListBoxData& data = *list.data;
    vyne::System& system = *m_system;
    data.replaceCellData(0, row, GwListBoxData::getPictureHandle(system, kit), 16, 16, 0, 11);
    data.replaceCellData(1, row, stringToWideString(player.getName()), colour.red, colour.green, colour.blue,
        colour.alpha);
    writeText(data, 3, row, std::to_string(player.getScore()), colour);
    writeText(data, 4, row, std::to_string(player.getKills()), colour);
    writeText(data, 5, row, std::to_string(player.getDeaths()), colour);
    writeText(data, 6, row, std::to_string(player.getPing()), colour);
    // Only humans in a multiplayer game show a number, such as <12>; everyone else gets an empty
    // cell.
    const bool numbered = !bot && mReach.root && mReach.root->isMultiplayerGame();
    writeText(data, 7, row, numbered ? "<" + std::to_string(id) + ">" : std::string(), numbered ? colour : kWhite);
    for (int column = 8; column <= 10; ++column)
        writeText(data, column, row, std::string(), kWhite);
    const std::array<int, 3>& places = player.getPlaces();
    // Slots 1 to 3 fill columns 11 to 13, each 10 further along: 340, 350 and 360.
    for (int slot = 1; slot <= 3; ++slot)
        data.replaceCellData(10 + slot, row,
            GwListBoxData::getPictureHandle(system, getMedalPicture(slot, 2, places[0], places[1], places[2])), 8, 8,
            330.0f + 10.0f * slot, 6);
    // Written for every row, bots included, unlike the number in column 7, which may be empty.
    writeText(data, kIdColumn, row, std::to_string(id), kWhite);

    // The clear background is set explicitly, because the row may still carry the mark of the
    // player it held before. The local player's mark goes before the tagged one.
    rowBackground(data, row, local ? kLocalBackground : id == pass.tagged ? kTaggedBackground : kClearBackground);
    // Comes after the ordinary background, so the selection is applied last.
    if (selected) {
        rowBackground(data, row, kSelectedBackground);
        pass.selectedSeen = true;
    }
    // The row count belongs to the list written to, but the ping goes to the player's own team,
    // because the average divides by that team's player total.
    ++list.written;
    (player.getTeam() == 2 ? pass.allied : pass.axis).pingSum += player.getPing();
}

// A selection that no row matched is forgotten, and all four actions go off with it.
void Scoreboard::updateActions(bool selectedSeen) {
    if (!selectedSeen) {
        m_selectedPlayerId = -1;
        m_enableAddBuddy = m_enableRemBuddy = m_enableVoteKick = m_enableVoteKickTeam = false;
        return;
    }
    m_enableAddBuddy = m_enableRemBuddy = true;
    tal2::world::IPlayer* selected = selectedHuman();
    tal2::world::IPlayer* local = tal2::world::playerManager->getLocalHumanPlayer();
    IGWPlayer* selectedGame = getGWPlayer(selected);
    IGWPlayer* localGame = getGWPlayer(local);
    // Listing alone enables both buddy actions, but a kick vote needs the selected human's game
    // player, and a team kick vote also needs him on the local player's team.
    m_enableVoteKick = selectedGame != nullptr;
    m_enableVoteKickTeam = selectedGame && localGame && localGame->getTeam() == selectedGame->getTeam();
}

}  // namespace quor::gw::menu
