#pragma once
// The engine's registry of spawn points: one point per spawn id, held without references. The object
// module offers it; the game's spawn system replaces it with its own.
#include "core/RefCounted.h"
#include "world/api/ISpawnPointManager.h"

#include <map>

namespace quor::tal2::world {

// Replaces the spawn-point-manager singleton by a new instance of the class (null when the class cannot be
// made). Points added to the old manager are not carried over.
void setSpawnPointManager(unsigned int classId);

class SpawnPointManager : public RefCounted<ISpawnPointManager> {
public:
    static IBase* create(unsigned int iid, IBase* outer);

    bool add(ISpawnPoint* point) override;
    ISpawnPoint* remove(const ISpawnPoint* point) override;
    void removeAll() override { mSpawnPoints.clear(); }

private:
    ~SpawnPointManager() override { removeAll(); }

    std::map<unsigned int, ISpawnPoint*> mSpawnPoints;
};

}  // namespace quor::tal2::world
