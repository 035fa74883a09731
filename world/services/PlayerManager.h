#pragma once
// PlayerManager: the world's registry of players. It keeps the registered players in the order they were
// added, finds them by name (without regard to case) and by id, creates them by player class, gives out
// ids, remembers the active and the local human player, and sets players aside (deactivation) without
// forgetting them. Its team and score operations read game players (game/api/IGWPlayer.h) only: an engine
// player has no team, no statistics and no connected mark.
#include "core/RefCounted.h"
#include "world/api/IPlayer.h"
#include "world/object/NameIndex.h"

#include <map>
#include <string>

namespace quor::tal2::world {

class PlayerManager : public RefCounted<IPlayerManager> {
public:
    static IBase* create(unsigned int iid, IBase* outer);

    void addPlayer(IPlayer* player) override;
    void removePlayer(IPlayer* player) override;
    // A deactivated player's id counts as taken, so a reactivated player never shares its id.
    IPlayer* createPlayer(unsigned int classId, const std::string& name, int id) override;
    IPlayer* createPlayer(const std::string& className, const std::string& name, int id) override;
    IPlayer* getActivePlayer() override { return mActivePlayer; }
    void setActivePlayer(IPlayer* player) override { mActivePlayer = player; }
    PlayerList& getPlayers() override { return mPlayers; }
    int getNumberOfPlayers() override { return static_cast<int>(mPlayers.size()); }
    IPlayer* getPlayerFromName(const std::string& name) override { return mNameIndex.find(name); }
    IPlayer* getPlayerFromId(int id) override;
    IPlayer* getNextPlayerFromId(int id) override;
    IPlayer* getLocalHumanPlayer() override { return mLocalHumanPlayer; }
    void setLocalHumanPlayer(IPlayer* player) override { mLocalHumanPlayer = player; }
    void setLocalHumanPlayer(int id) override { mLocalHumanPlayer = getPlayerFromId(id); }
    const PlayerVector& getPlayersSortedByScore() override;
    void updatePlayers(float timeStep, UpdateFreqencyType type, unsigned int flags) override;
    void registerPlayerClass(unsigned int classId, const std::string& className) override;
    void getPlayerClasses(PlayerClassList& classes) override;
    std::string getClassNameFromPlayerClassID(unsigned int classId) override;
    // Every player that can write itself, in list order; stops at the first that fails.
    bool saveAllPlayers(const io::GamePath& fileName) override;
    int getNrOfPlayerInTeam(int team) override;
    int getTeamToAddPlayer(float team1Ratio, float team2Ratio) override;
    bool deactivatePlayer(int id) override;
    bool reactivatePlayer(int id) override;
    bool renamePlayer(IPlayer* player, const std::string& newName) override;
    int getNumberOfHumanPlayers() override;
    int getNrOfHumanPlayerInTeam(int team) override;
    int getNumberOfConnectedHumanPlayers() override;
    int getNrOfConnectedHumanPlayerInTeam(int team) override;

protected:
    ~PlayerManager() override = default;

private:
    // Whether the id is held by a registered or a deactivated player.
    bool idTaken(int id) const { return mIdMap.count(id) || mDeactivatedPlayers.count(id); }
    void indexName(IPlayer* player, const std::string& name);
    // Removes the name-index entry that holds this player, whatever name it is under.
    void unindexName(const IPlayer* player);
    // Human players (of the team, when one is given) that are local or connected.
    int countConnectedHumans(const int* team);

    IPlayer* mActivePlayer = nullptr;
    PlayerList mPlayers;
    PlayerVector mPlayersSortedByScore;
    NameIndex<IPlayer> mNameIndex;
    // The name each indexed player is indexed under (it may have renamed itself since).
    std::map<const IPlayer*, std::string> mIndexedNames;
    std::map<unsigned int, std::string> mPlayerClasses;
    std::map<int, IPlayer*> mIdMap;
    std::map<int, IPlayer*> mDeactivatedPlayers;
    IPlayer* mLocalHumanPlayer = nullptr;
};

}  // namespace quor::tal2::world
