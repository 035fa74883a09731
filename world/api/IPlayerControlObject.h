#pragma once
// The object a player controls (a vehicle, a soldier), as far as the template framework uses it.
#include "core/IBase.h"
#include "core/Vector.h"

namespace quor::tal2::world {

class IObject;
class IPlayer;

inline constexpr unsigned int IID_IPlayerControlObject = 50373;
inline constexpr unsigned int IID_IPlayerControlObjectTemplate = 50372;
inline constexpr unsigned int CID_PlayerControlObjectTemplate = 50370;

class IPlayerControlObject : public IBase {
public:
    static constexpr unsigned int IID = IID_IPlayerControlObject;

    // True while a player occupies it.
    virtual bool isOccupied() = 0;
    // True while an object spawner holds it (it waits on its spawner).
    virtual bool getObjectSpawnerHolding() = 0;
    // The id of the spawner that holds it.
    virtual int getObjectSpawnerId() = 0;
    // The player in it, or null.
    virtual IPlayer* getOccupingPlayer() = 0;
    // The object sitting in it (a soldier, when one does), or null.
    virtual IObject* getOccupingObject() { return nullptr; }
    // Its seat id.
    virtual int getPcoId() = 0;
    // The camera-shake state its occupant's view plays; -1: none.
    virtual int getVehicleCameraShake() { return -1; }
    // The field of view its cameras give the render view; 0: the player's own.
    virtual float getVehicleFov() { return 0.0f; }
    // Where a rider's view is taken from (right, up, forward), and a factor on the distance to it.
    virtual Vec3 getRidingWithOffset() = 0;
    virtual float getRidingWithDistMod() = 0;

protected:
    ~IPlayerControlObject() = default;
};

// The template of a player control object (a vehicle's); answered by those templates only.
class IPlayerControlObjectTemplate : public IBase {
public:
    static constexpr unsigned int IID = IID_IPlayerControlObjectTemplate;

protected:
    ~IPlayerControlObjectTemplate() = default;
};

// The part of an object spawner that the simple object's collision rule asks; spawner objects
// derive from it, so it is reached from the object by a cast.
class IObjectSpawnerHold {
public:
    // The object id of the object the spawner holds, -1 when it holds none.
    virtual int getHoldObjectId() = 0;

protected:
    ~IObjectSpawnerHold() = default;
};

}  // namespace quor::tal2::world
