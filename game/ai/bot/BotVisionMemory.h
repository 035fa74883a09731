#pragma once
// What the bot has seen: each object's record keyed by the game time of its last check (nodes move, records
// stay put) with an index by handle and the upkeep's cursor, and the lists of the enemies and neutral units
// in it. The upkeep looks again at each entry in turn; an object out of sight too long is forgotten.
#include "game/ai/api/IBotManager.h"

#include <list>
#include <map>
#include <vector>

namespace quor::gw::ai {

struct BotSelf;

class BotVisionMemory {
public:
    using SpottedObject = Bot::SpottedObject;

    void clear();
    bool knows(unsigned int handle) const { return mIndex.count(handle) != 0; }
    // A record made or refreshed for the object seen on its local point.
    void spotted(unsigned int handle, const quor::tal2::Vec3& localPoint, unsigned int senseIndex, Information* info,
        int side);
    // Each entry at most once within the time; the lists are rebuilt after.
    void update(const double& budget, const BotSelf& self, const quor::tal2::Frustum* visionFrustum);

    SpottedObject* getSpottedObjectFromHandle(unsigned int handle);
    std::vector<SpottedRecord> getSpottedEnemyObjects() const;
    std::vector<SpottedRecord> getSpottedNeutralUnits() const;
    std::vector<SpottedObject*> getSpottedEnemyRecords() const {
        return {mSpottedEnemies.begin(), mSpottedEnemies.end()};
    }

private:
    using Memory = std::multimap<float, SpottedObject>;

    // False when the entry is forgotten (already out of both maps).
    bool checkRemembered(Memory::iterator entry, const BotSelf& self, Information* equipment,
        const quor::tal2::Frustum& visionFrustum, const quor::tal2::Mat4& camera);
    void rebuildSpottedLists(int side);
    void reinsert(Memory::iterator entry, float key);
    void forget(Memory::iterator entry);

    Memory mMemory;
    std::map<unsigned int, Memory::iterator> mIndex;
    Memory::iterator mCursor = mMemory.end();
    std::list<SpottedObject*> mSpottedEnemies;
    std::list<SpottedObject*> mSpottedNeutrals;
};

}  // namespace quor::gw::ai
