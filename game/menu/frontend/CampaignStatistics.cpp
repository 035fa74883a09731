// The campaign page's statistics: a played mission's figures, and the campaign's totals at its end.
#include "core/StringHelpers.h"
#include "game/api/GwMenu.h"
#include "game/menu/Level.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/frontend/CampaignMenu.h"
#include "game/menu/frontend/FrontEndReach.h"
#include "game/menu/frontend/ShootingFigures.h"
#include "game/menu/frontend/SingleplayerMenu.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/MenuVariables.h"
#include "game/rules/GWPlayer.h"
#include "menu/RuntimeObject.h"
#include "menu/System.h"
#include "world/api/IPlayer.h"

#include <map>

namespace quor::gw::menu {

namespace {

// Serves for the three colour parts and for the opacity, so these cells are drawn at full
// strength.
constexpr float kWhite = 1.0f;

// Adds up in int, because the total can pass the 65535 an unsigned short holds: 40000 and 40000
// give 80000. An empty map gives 0.
int sum(const std::map<std::string, unsigned short>& counts) {
    int total = 0;
    for (const auto& entry : counts)
        total += entry.second;
    return total;
}

// A draw ignores who won. An unknown type gives null, which the caller must check before asking
// the lexicon.
const char* outcomeKey(int victoryType, bool won) {
    switch (victoryType) {
    case 0: return "DEBRIEFING_DRAW";
    case 1: return won ? "DEBRIEFING_MINOR_VICTORY" : "DEBRIEFING_MINOR_DEFEAT";
    case 2: return won ? "DEBRIEFING_MAJOR_VICTORY" : "DEBRIEFING_MAJOR_DEFEAT";
    case 3: return won ? "DEBRIEFING_TOTAL_VICTORY" : "DEBRIEFING_TOTAL_DEFEAT";
    default: return nullptr;
    }
}

// Writes one row of a two-column list, the label in column 0 and the value in column 1.
void textRow(vyne::GwListBoxData& list, const std::wstring& label, const std::wstring& value) {
    list.addCellData(0, label, kWhite, kWhite, kWhite, kWhite);
    list.addCellData(1, value, kWhite, kWhite, kWhite, kWhite);
}

// The debriefing's lists are not members of this page, so they are found by full name, such as
// "Debriefing/DebriefingList". Callers check for null.
vyne::GwListBoxData* debriefingList(vyne::System* system, const char* name) {
    if (!system)
        return nullptr;
    return vyne::classCast<vyne::GwListBoxData>(system->findNamedObject((std::string("Debriefing/") + name).c_str()));
}

}  // namespace

// Shows the figures stored for one mission of the current profile and side. The list is cleared
// before any check, so every early return leaves it empty instead of showing the previous level's
// figures.
void CampaignMenu::fillLevelStatistics(const Level& level) {
    GwMenu* root = around().root();
    FrontEndHost* host = around().host();
    if (!mStatisticsList)
        return;
    vyne::GwListBoxData& list = *mStatisticsList;
    list.clearAll();
    const int side = mOwner.getTeam();
    // Loading comes first, as getPlayerStats below reads what this call brought in.
    if (!root || !root->loadPlayerStats(around().currentProfile(), side, level.getFilename()))
        return;
    // The level the campaign stands at has not been played: an old file of it tells nothing.
    if (host && level.getFilename() == host->getCurrentLevel())
        return;
    const MenuPlayerStats* stats = root->getPlayerStats();
    if (!stats)
        return;
    // The mission counts as won when the stored winner is the side now chosen on the page.
    const char* outcome = outcomeKey(stats->victoryType, stats->winner == side);
    // Shots and hits are kept as counts per name, so they are summed once here and used both for
    // their own rows and for the ratio.
    const int shots = sum(stats->bulletsFired);
    const int hits = sum(stats->bulletsGivingDamage);
    // The outcome stands alone with no value beside it. An unknown outcome still adds its row,
    // blank, so the figures below keep their places.
    textRow(list, outcome ? reach::lexicon(outcome) : std::wstring(), std::wstring());
    textRow(list, reach::lexicon("STATISTICS_SCORE"), numberText(stats->score));
    textRow(list, reach::lexicon("STATISTICS_KILLS"), numberText(stats->kills));
    textRow(list, reach::lexicon("STATISTICS_DEATHS"), numberText(stats->deaths));
    textRow(list, reach::lexicon("STATISTICS_SHOTS_FIRD"), numberText(shots));
    textRow(list, reach::lexicon("STATISTICS_HITS"), numberText(hits));
    textRow(list, reach::lexicon("STATISTICS_HITRATIO"), ratioText(hitRatio(shots, hits)));
    textRow(list, reach::lexicon("STATISTICS_VEHICLES_DESTROYED"), numberText(sum(stats->vehicleDestroyed)));
}

// Fills the debriefing's two lists from the local player's running totals, not from the stored
// mission files. doneCampaign calls it when it moves on to the end statistics.
void CampaignMenu::drawEndCampaignStats() {
    GwMenu* root = around().root();
    tal2::world::IPlayer* local =
        tal2::world::playerManager ? tal2::world::playerManager->getLocalHumanPlayer() : nullptr;
    GWPlayer* player = local ? asGWPlayer(local) : nullptr;
    vyne::GwListBoxData* statistics = debriefingList(mSystem, "DebriefingStatisticsList");
    vyne::GwListBoxData* players = debriefingList(mSystem, "DebriefingList");
    // Everything is checked before either list is cleared, so a missing piece leaves both as they
    // were.
    if (!player || !statistics || !players)
        return;
    statistics->clearAll();
    for (const auto& [label, value] : shootingRows(
             player->getTotBulletsFired(), player->getTotBulletsGivingDamage(), player->getTotVehicleDestroyed()))
        textRow(*statistics, label, value);
    players->clearAll();
    const int side = player->getTeam();
    // Only sides 1 and 2 have a flag; for any other side, or without the root menu, the picture
    // name stays empty.
    const std::string flag = (side == 1 || side == 2) && root ? root->getTicketFlag(side) : std::string();
    players->addCellData(0, std::wstring(), kWhite, kWhite, kWhite, kWhite);
    // mSystem can be used without a test here, because debriefingList returns null without it and
    // the function would have ended above.
    players->addCellData(1, vyne::GwListBoxData::getPictureHandle(*mSystem, flag), 16, 16, 16, 11);
    players->addCellData(2, player->getName(), kWhite, kWhite, kWhite, kWhite);
    players->addCellData(3, numberText(player->getTotalCounter(GWPlayer::kScore)), kWhite, kWhite, kWhite, kWhite);
    players->addCellData(4, numberText(player->getTotalCounter(GWPlayer::kKills)), kWhite, kWhite, kWhite, kWhite);
    players->addCellData(5, numberText(player->getTotalCounter(GWPlayer::kDeaths)), kWhite, kWhite, kWhite, kWhite);
    // The first and last cells are blank but still written, so the player's row has all its
    // columns from 0 to 6.
    players->addCellData(6, std::wstring(), kWhite, kWhite, kWhite, kWhite);
}

}  // namespace quor::gw::menu
