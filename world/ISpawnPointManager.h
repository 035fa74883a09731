#pragma once
// The registry of spawn points, as far as the world module names it so far.
#include "core/IBase.h"

namespace quor::tal2::world {

inline constexpr unsigned int IID_ISpawnPointManager = 50310;
inline constexpr unsigned int CID_SpawnPointManager = 50311;

class ISpawnPointManager : public IBase {
protected:
    ~ISpawnPointManager() = default;
};

// The world's spawn-point manager singleton; null while there is none.
extern ISpawnPointManager* spawnPointManager;

}  // namespace quor::tal2::world
