#pragma once
// Spawn points and their registry: places where objects are put when they spawn, filed by spawn id.
#include "core/IBase.h"

namespace quor::tal2::world {

class IObject;

inline constexpr unsigned int IID_ISpawnPoint = 50300;
inline constexpr unsigned int IID_ISpawnPointManager = 50310;
inline constexpr unsigned int CID_SpawnPointManager = 50311;

class ISpawnPoint : public IBase {
public:
    static constexpr unsigned int IID = IID_ISpawnPoint;

    virtual unsigned int getSpawnId() = 0;
    // Puts the object at the point, turned to the point's spawn rotation; false (and nothing changed)
    // for a null object or while the point is occupied at that time.
    virtual bool spawn(IObject* object, float time) = 0;
    // True within the prevention delay after the last spawn.
    virtual bool isOccupied(float time) = 0;
    // Switches the point off for spawning and on again (the vehicle it stands in is manned); points
    // without such a switch ignore it.
    virtual void setActive(bool) {}

protected:
    ~ISpawnPoint() = default;
};

class ISpawnPointManager : public IBase {
public:
    static constexpr unsigned int IID = IID_ISpawnPointManager;

    // Files the point under its spawn id, replacing the one filed there; false for a null point or one
    // that is no world object.
    virtual bool add(ISpawnPoint* point) = 0;
    // The point when it was filed under its id, else null (and nothing changes).
    virtual ISpawnPoint* remove(const ISpawnPoint* point) = 0;
    virtual void removeAll() = 0;

protected:
    virtual ~ISpawnPointManager() = default;
};

// The world's spawn-point manager singleton; null while there is none.
extern ISpawnPointManager* spawnPointManager;

}  // namespace quor::tal2::world
