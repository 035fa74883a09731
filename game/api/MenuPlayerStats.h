#pragma once
#include <map>
#include <string>

namespace quor::gw {

// The player statistics record the statistics scripts fill ("playerStats.set..." lines): the values of one
// campaign level, which the campaign menu shows, and those of the campaign so far, which the campaign save
// file stores for the next mission's player. Victory type and winner are -1 while not set.
struct MenuPlayerStats {
    int deaths = 0;
    int kills = 0;
    int captures = 0;
    int defences = 0;
    int attacks = 0;
    int TKs = 0;
    int score = 0;
    int victoryType = -1;
    int winner = -1;
    // Template name to count; a name's first count stays until loadPlayerStats empties the map.
    std::map<std::string, unsigned short> vehicleDestroyed;
    std::map<std::string, unsigned short> bulletsFired;
    std::map<std::string, unsigned short> bulletsGivingDamage;

    int firstPlace = 0;
    int secondPlace = 0;
    int thirdPlace = 0;
    int totAttacks = 0;
    int totCaptures = 0;
    int totDeaths = 0;
    int totDefences = 0;
    int totKills = 0;
    int totScore = 0;
    int totTKs = 0;
    // Template name to count.
    std::map<std::string, unsigned short> totVehicleDestroyed;
    std::map<std::string, unsigned short> totBulletsFired;
    std::map<std::string, unsigned short> totBulletsGivingDamage;
};

}  // namespace quor::gw
