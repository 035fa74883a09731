#pragma once
// The application object's map list and game starts: the list of levels with the current one, its file,
// the single-player and hosted starts and the content checksums. The application object calls them through
// this part: its own (game/app/SetupMapList.h), or one a test hands it.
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
    // Makes the first entry whose level loads the current one, trying the current level, then the list's
    // entries after it in rotation order, each once; false, with an error record naming each level and its
    // archive, when none loads (a server then hosts nothing and stops).
    virtual bool chooseLoadableLevel() = 0;

    // False when no game started.
    virtual bool startSinglePlayerGame(int team, int mode, int team1Ratio, int team2Ratio, int ticketsLostPerDeath,
        float botSkill) = 0;
    virtual bool startHostGame(const HostGameValues& values) = 0;
    // Whether the server settings' game address and port can be bound now (tried and let go); when not, the
    // bind's refusal has been reported (address, port and the system's reason).
    virtual bool gamePortFree() = 0;
    // Whether a game was hosted in this process.
    virtual bool getServerHosted() = 0;

    // The content checksums: the expected ones of the current level, the tool mode's entry and its command
    // list.
    virtual std::vector<unsigned int> getCurrentContentCrc32() = 0;
    virtual void writeToContentCrc32File(unsigned int checksum) = 0;
    virtual bool generateMapListForCrcContent() = 0;

protected:
    ~ISetupMapList() = default;
};

}  // namespace quor::gw
