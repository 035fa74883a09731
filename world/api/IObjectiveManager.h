#pragma once
// The objective manager of objective mode: the game makes a new one at each level load in that mode and
// keeps it in the objectiveManager slot (null until the first). A plain object without reference count;
// the game owns it. The operations are those the objectiveManager console commands reach.
#include <string>

namespace quor::tal2::world {

class IObjectiveManager {
public:
    virtual ~IObjectiveManager() = default;

    // The defending team's number.
    virtual void setDefender(int team) = 0;
    virtual void setDefenderLoseTicketsOnDeath(bool lose) = 0;
    virtual bool getDefenderLoseTicketsOnDeath() = 0;
    virtual void setAttackerLoseTicketsOnDeath(bool lose) = 0;
    virtual bool getAttackerLoseTicketsOnDeath() = 0;
    // The spawner whose objective is the team's root objective; a team keeps the first name it gets.
    virtual void setRootObjectSpawner(int team, const std::string& spawnerName) = 0;
    // One of the spawners that create objectives; a name already there keeps its entry.
    virtual void registerObjectSpawner(const std::string& spawnerName) = 0;
    // A map restart: the objectives are made again.
    virtual void reset() {}
};

// The objective manager of the current objective-mode level, or null.
extern IObjectiveManager* objectiveManager;

// Makes objective managers: the game-object module fills the slot.
class IObjectiveManagerFactory {
public:
    // A new manager that the caller deletes.
    virtual IObjectiveManager* createObjectiveManager() = 0;

protected:
    ~IObjectiveManagerFactory() = default;
};

extern IObjectiveManagerFactory* objectiveManagerFactory;

// Frees the level's objective manager and empties the slot: every level load does, and the level's
// unload after destroying its objects, so no spawner pointer outlives its level.
inline void releaseObjectiveManager() {
    delete objectiveManager;
    objectiveManager = nullptr;
}

}  // namespace quor::tal2::world
