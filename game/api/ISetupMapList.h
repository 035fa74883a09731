#pragma once
// The application object's map list and game starts: the list of levels with the current one, its file,
// the single-player and hosted starts and the content checksum tool mode. The application object calls them
// through this part; without it the list is empty and no game starts.
#include "game/api/ISetup.h"

#include <string>
#include <vector>

namespace quor::gw {

// The hosted start's values, in the order the start takes them.
struct HostGameValues {
    std::string serverName;
    int maxPlayers = 0;
    int scoreLimit = 0;
    int timeLimit = 0;  // minutes
    float startDelay = 0.0f;
    float roundStartDelay = 0.0f;
    float soldierFriendlyFire = 0.0f;
    float vehicleFriendlyFire = 0.0f;
    float ticketRatio = 0.0f;
    float attackerTicketsMod = 0.0f;
    int numberOfRounds = 0;
    int spawnTime = 0;
    std::string password;
    bool freeCamera = false;
};

class ISetupMapList {
public:
    virtual const std::vector<MapListEntry>& getMapList() = 0;
    virtual std::string getCurrentLevel() = 0;
    // The entry after the current one (with wrap, the first after the last).
    virtual MapListEntry nextLevelInMaplist(bool wrap) = 0;
    // Writes the map-list file naming the entry as the current one.
    virtual void storeMaplist(const MapListEntry& current) = 0;

    virtual bool startSinglePlayerGame(int team, int mode, int team1Ratio, int team2Ratio, int ticketsLostPerDeath,
        float botSkill) = 0;
    virtual bool startHostGame(const HostGameValues& values) = 0;
    // Whether a game was hosted in this process.
    virtual bool getServerHosted() = 0;
    // The content checksum tool mode's map list.
    virtual bool generateMapListForCrcContent() = 0;

protected:
    ~ISetupMapList() = default;
};

}  // namespace quor::gw
