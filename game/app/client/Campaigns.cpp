/*
 * Starts single-player games in campaign mode and then hands the server the campaign's number,
 * scores and mission. A new campaign first deletes the profile's save for that number and begins
 * at mission 1, while a continued one takes its progress from this object's members and the
 * player's totals from the menu. The server is looked up after the start in both, and without one
 * the campaign values are not set.
 */
#include "game/app/Campaigns.h"

#include "core/Debug.h"
#include "game/api/IMenuFrame.h"
#include "game/api/MenuPlayerStats.h"
#include "game/api/IGameServer.h"
#include "game/rules/CampaignFile.h"
#include "game/app/GameStarts.h"
#include "game/app/SetupPartsInUse.h"
#include "game/rules/GWPlayer.h"
#include "io/api/IFileManager.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayer.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Campaign play is the single-player start's mode 2.
constexpr int kCampaignMode = 2;

using StatSetter = void (GWPlayer::*)(unsigned int, unsigned short);

// Each pair whose template still exists, by the template's id.
void restoreCounts(GWPlayer& player, const std::map<std::string, unsigned short>& counts, StatSetter set) {
    // Saved counts are keyed by template name and the player's by id, so each name is looked up
    // afresh; a name without a template loses its count.
    for (const auto& [name, count] : counts) {
        world::IObjectTemplate* found =
            world::objectTemplateManager ? world::objectTemplateManager->getTemplate(name) : nullptr;
        if (found)
            (player.*set)(found->getId(), count);
    }
}

}  // namespace

void Campaigns::newCampaign(unsigned int team, unsigned int campaignNumber, const std::string& profile,
    int team1Ratio, int team2Ratio, int ticketsLostPerDeath, float botSkill) {
    // The profile name becomes part of a file path, so it has to be a plain name before anything
    // is deleted. A refused name skips the deletion, not the start.
    if (!isPlainPart(profile)) {
        debugError() << "The campaign save of the profile '" << profile << "' is not deleted: no plain name";
    } else if (const auto path =
                   io::GamePath::confine(mParts.loadSettingsPath(campaignFilePath(profile, campaignNumber)));
               path && io::fileManager) {
        io::fileManager->deleteFile(*path);
    }
    mStarts.startSinglePlayerGame(static_cast<int>(team), kCampaignMode, team1Ratio, team2Ratio,
        ticketsLostPerDeath, botSkill);
    if (IGameServer* server = getGameServer()) {
        server->setCampaignNr(campaignNumber);
        server->setCampaignScores(2);
        server->setMissionNr(1);
    }
}

void Campaigns::continueCampaign(unsigned int campaignNumber, int team1Ratio, int team2Ratio,
    int ticketsLostPerDeath, float botSkill) {
    mStarts.startSinglePlayerGame(static_cast<int>(campaignNumber), kCampaignMode, team1Ratio, team2Ratio,
        ticketsLostPerDeath, botSkill);
    IGameServer* server = getGameServer();
    if (!server)
        return;
    server->setCampaignNr(campaignNumber);
    // Scores and mission come from mScores and mMission, which must therefore hold the campaign's
    // progress before this call.
    server->setCampaignScores(mScores);
    server->setMissionNr(mMission);
    restorePlayerStats();
}

// Copies the menu's totals into the local human player. Both must exist, or nothing is changed, so
// the player never ends up with half of the totals.
void Campaigns::restorePlayerStats() {
    const MenuPlayerStats* stats = menuFrame() ? menuFrame()->getPlayerStats() : nullptr;
    GWPlayer* player = world::playerManager ? asGWPlayer(world::playerManager->getLocalHumanPlayer()) : nullptr;
    if (!stats || !player)
        return;
    player->setPlaces({stats->firstPlace, stats->secondPlace, stats->thirdPlace});
    player->setTotalCounter(GWPlayer::kAttacks, stats->totAttacks);
    player->setTotalCounter(GWPlayer::kCaptures, stats->totCaptures);
    player->setTotalCounter(GWPlayer::kDeaths, stats->totDeaths);
    player->setTotalCounter(GWPlayer::kDefences, stats->totDefences);
    player->setTotalCounter(GWPlayer::kKills, stats->totKills);
    player->setTotalCounter(GWPlayer::kScore, stats->totScore);
    player->setTotalCounter(GWPlayer::kTKs, stats->totTKs);
    // The three per-template maps share one helper; the member pointer picks the counter that
    // receives each count.
    restoreCounts(*player, stats->totVehicleDestroyed, &GWPlayer::setTotVehicleDestroyed);
    restoreCounts(*player, stats->totBulletsFired, &GWPlayer::setTotBulletsFired);
    restoreCounts(*player, stats->totBulletsGivingDamage, &GWPlayer::setTotBulletsGivingDamage);
}

}  // namespace quor::gw
