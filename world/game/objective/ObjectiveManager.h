#pragma once
// The objective manager of objective mode: the level's scripts register the spawners that create
// objectives and name, per team, the spawner of the team's root objective; the game reads the root
// objectives' completion and the ticket settings. On clients it lists the replicated objectives instead.
//
// It keeps the object id of each spawner it found and looks the spawner up again at every use, so a
// spawner removed meanwhile is never reached through a stale pointer.
#include "world/api/IObjectiveManager.h"

#include <map>
#include <string>
#include <vector>

namespace quor::tal2::world {

class IObject;
class IObjectSpawner;
class Objective;

class ObjectiveManager final : public IObjectiveManager {
public:
    // The manager in the objectiveManager slot when it is one of these, else null.
    static ObjectiveManager* current();
    // The factory the game-object module puts in the objectiveManagerFactory slot.
    static IObjectiveManagerFactory& factory();

    void init() {}
    // True when the running game is a client of a server.
    bool is_client_side_manager() const;
    // Empties the list of objectives; registrations and settings stay.
    void reset() override { mObjectives.clear(); }

    void registerObjectSpawner(const std::string& spawnerName) override;
    void setRootObjectSpawner(int team, const std::string& spawnerName) override;
    // The spawner object of that name, or null when there is none or it is no object spawner.
    IObjectSpawner* getObjectiveSpawnerFromName(const std::string& name) const;
    // The objective the spawner made last, or null.
    Objective* getObjectiveFromSpawner(IObjectSpawner* spawner) const;
    // The objective of the team's root spawner, or null.
    Objective* getRootObjective(int team);
    // The client's replicated objectives, or on the server those of every registered spawner.
    void getAllObjectives(std::vector<Objective*>& objectives);

    // The client's list of objectives.
    void addObjective(Objective* objective) { mObjectives.push_back(objective); }
    void removeObjective(Objective* objective);

    void setDefender(int team) override { mDefender = team; }
    int getDefender() const { return mDefender; }
    void setDefenderLoseTicketsOnDeath(bool lose) override { mDefenderLoseTicketsOnDeath = lose; }
    bool getDefenderLoseTicketsOnDeath() override { return mDefenderLoseTicketsOnDeath; }
    void setAttackerLoseTicketsOnDeath(bool lose) override { mAttackerLoseTicketsOnDeath = lose; }
    bool getAttackerLoseTicketsOnDeath() override { return mAttackerLoseTicketsOnDeath; }

private:
    static constexpr long long kUnresolved = -1;

    // The registered spawner of the entry: fetched by its kept id, else looked up by name (and its id kept).
    IObjectSpawner* spawnerOf(const std::string& name, long long& id);

    std::vector<Objective*> mObjectives;
    std::map<int, std::string> mRootObjectSpawners;
    // Spawner name to the object id of the spawner found under it (kUnresolved until found).
    std::map<std::string, long long> mObjectiveSpawners;
    int mDefender = 0;
    bool mDefenderLoseTicketsOnDeath = false;
    bool mAttackerLoseTicketsOnDeath = true;
};

}  // namespace quor::tal2::world
