// The game player's statistics (round and total counters and per-template maps), its console form and the
// statistics file of a campaign mission.
#include "core/Debug.h"
#include "core/ScriptArg.h"
#include "game/api/IGameServer.h"
#include "game/api/IScoreManager.h"
#include "game/api/ISetup.h"
#include "game/rules/GWPlayer.h"
#include "io/api/GamePath.h"
#include "io/file/File.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/object/ScriptText.h"

#include <sstream>

namespace quor::gw {

using namespace quor::tal2;

// Raises the round map and the total map together, so every event recorded here is in both. The
// subscript creates a missing entry at 0, so the first event for a template id leaves 1 without
// any earlier registration.
void GWPlayer::addStat(Stat stat, unsigned int templateId) {
    ++mRoundStats[stat][templateId];
    ++mTotalStats[stat][templateId];
}

void GWPlayer::addVehicleDestroyed(unsigned int templateId) { addStat(kVehiclesDestroyed, templateId); }
void GWPlayer::addBulletsFired(unsigned int templateId) { addStat(kBulletsFired, templateId); }
void GWPlayer::addBulletsGivingDamage(unsigned int templateId) { addStat(kBulletsGivingDamage, templateId); }

// Uses find because a subscript would insert an entry for each id asked about. A template without
// an entry reads as 0, and the map, from which saveStats writes one line per known entry, does not
// grow through being queried.
int GWPlayer::getBulletsFiredCount(unsigned int templateId) const {
    const StatMap& fired = mRoundStats[kBulletsFired];
    const auto found = fired.find(templateId);
    return found == fired.end() ? 0 : found->second;
}

// Clears what belongs to the round: the counters and the per-template round maps. mTotalStats is
// left alone, so after a reset a template's total can stand at 40 while its round count starts
// again from 0.
void GWPlayer::resetStats() {
    mRound.fill(0);
    for (StatMap& map : mRoundStats)
        map.clear();
    mLastTriggerTime = -99999.0;
    mLastEntryPointTime = -99999.0f;
    mTimeLeftOutsideArea = 0.0f;
    mTimeLeftOutsideAreaCompanion = 0.0f;
}

bool GWPlayer::makeScript(io::IStream* stream) {
    // Falls back to a fixed class name when there is no player manager to ask. The flag lines
    // appear only for flags that are set; a cleared flag leaves no line.
    const std::string className = world::playerManager ? world::playerManager->getClassNameFromPlayerClassID(CID_GWPlayer)
                                                       : std::string("GWPlayer");
    // The name was chosen by a client: written as one argument, a blank or a line break cannot split it.
    std::ostringstream text;
    text << "GWPlayer.create " << scriptArg(className) << ' ' << scriptText(mName) << '\n';
    if (testFlags(world::PFIsAi))
        text << "GWPlayer.isAi 1\n";
    if (testFlags(world::PFIsNetwork))
        text << "GWPlayer.isNetwork 1\n";
    return world::writeScriptText(stream, text.str());
}

// These setters replace a count where addStat raises it, and each touches a single map: setting a
// round count to 12 leaves the total as it was.
void GWPlayer::setVehicleDestroyed(unsigned int id, unsigned short count) { mRoundStats[kVehiclesDestroyed][id] = count; }
void GWPlayer::setBulletsFired(unsigned int id, unsigned short count) { mRoundStats[kBulletsFired][id] = count; }
void GWPlayer::setBulletsGivingDamage(unsigned int id, unsigned short count) {
    mRoundStats[kBulletsGivingDamage][id] = count;
}
void GWPlayer::setTotVehicleDestroyed(unsigned int id, unsigned short count) {
    mTotalStats[kVehiclesDestroyed][id] = count;
}
void GWPlayer::setTotBulletsFired(unsigned int id, unsigned short count) { mTotalStats[kBulletsFired][id] = count; }
void GWPlayer::setTotBulletsGivingDamage(unsigned int id, unsigned short count) {
    mTotalStats[kBulletsGivingDamage][id] = count;
}

namespace {

// One folder or file name part of the statistics path: not empty, not absolute, no separator, no "..".
constexpr const char* kCounterCommands[] = {"playerStats.setDeaths", "playerStats.setKills",
    "playerStats.setCaptures", "playerStats.setDefences", "playerStats.setObjectives", "playerStats.setObjectiveTKs",
    "playerStats.setAttacks", "playerStats.setTKs", "playerStats.setScore"};
// Read with the same index as mRoundStats in saveStats, so the order here must match the Stat
// values.
constexpr const char* kStatCommands[] = {
    "playerStats.setVehicleDestroyed", "playerStats.setBulletsFired", "playerStats.setBulletsGivingDamage"};

}  // namespace

// Keeps a part from adding folders to the path or climbing out of it. The test for ".." looks
// anywhere in the text, so "a..b" is refused as well as "..".
bool isPlainPart(const std::string& part) {
    return !part.empty() && part.find_first_of("/\\:") == std::string::npos && part.find("..") == std::string::npos;
}

// Checks the names, builds the path, opens the file and only then gathers the text, which goes out
// in one write. False means a refused name, a file that could not be opened or a failed write.
// Only round figures are saved, not the totals.
bool GWPlayer::saveStats(const std::string& profile, int campaignNumber, const std::string& name) {
    if (!isPlainPart(profile) || !isPlainPart(name)) {
        debugError() << "Player statistics not saved: bad profile or level name '" << profile << "', '" << name
                     << "'";
        return false;
    }
    // Profile "Anna", campaign 2 and name "desert" give save/Anna/2/desert.con, before the setup
    // gets to replace it.
    std::string path = "save/" + profile + "/" + std::to_string(campaignNumber) + "/" + name + ".con";
    if (setup)
        path = setup->getValidSaveSettingsDir(path);
    // Confined after the setup has returned its path, so that the check covers the path really
    // opened.
    std::optional<io::GamePath> confined = io::GamePath::confine(path);
    io::File file;
    if (!confined || !file.open(*confined, io::FM_CREATE, io::FA_WRITE)) {
        debugError() << "Cannot open player statistics file " << path;
        return false;
    }
    std::ostringstream text;
    IGameServer* server = getGameServer();
    // Without a server the level and campaign lines are left out, but the player's own counts
    // below are still written.
    if (server) {
        text << "playerStats.setCurrentLevel " << scriptArg(setup ? setup->getCurrentLevel() : std::string()) << "\n";
        text << "playerStats.setCampaignScores " << server->getCampaignScores() << "\n";
        text << "playerStats.setMissionNr " << server->getMissionNr() << "\n";
        if (world::scoreManager) {
            text << "playerStats.setVictoryType " << int(world::scoreManager->getVictoryType()) << "\n";
            text << "playerStats.setWinner " << int(world::scoreManager->getWinner()) << "\n";
        }
    }
    // The index pairs each counter with its command, from deaths at 0 to the score at 8;
    // reordering mRound or the table alone would file values under the wrong command.
    for (int i = 0; i < 9; ++i)
        text << kCounterCommands[i] << " " << mRound[i] << "\n";
    for (int stat = 0; stat < 3; ++stat) {
        for (const auto& [templateId, count] : mRoundStats[stat]) {
            world::IObjectTemplate* found =
                world::objectTemplateManager ? world::objectTemplateManager->getTemplate(templateId) : nullptr;
            // Templates are saved by name, not by id, so a count whose id no longer resolves to a
            // template is skipped.
            if (found)
                text << kStatCommands[stat] << " " << scriptArg(found->getName()) << " " << count << "\n";
        }
    }
    return file.write(text.str());
}

}  // namespace quor::gw
