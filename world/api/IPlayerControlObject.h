#pragma once
// The object a player controls: every position of a vehicle (its root and the places inside it that a
// player can take) and the soldier. Cameras and entry points name their position by its position id.
#include "core/IBase.h"
#include "core/Vector.h"

#include <list>
#include <map>
#include <vector>

namespace quor::tal2::world {

class ICameraObject;
class IObject;
class IPlayer;
class IPlayerObject;

inline constexpr unsigned int IID_IPlayerControlObject = 50373;
inline constexpr unsigned int IID_IPlayerControlObjectTemplate = 50372;
inline constexpr unsigned int CID_PlayerControlObjectTemplate = 50370;

class IPlayerControlObject : public IBase {
public:
    static constexpr unsigned int IID = IID_IPlayerControlObject;

    // The player in it, or null.
    virtual IPlayer* getOccupingPlayer() = 0;
    // The object the player controlled before it entered (its soldier), or null.
    virtual IObject* getOccupingObject() { return nullptr; }
    // True while a player occupies it.
    virtual bool isOccupied() = 0;
    // Who left it last and when (world time); -1 and -1.0 before anyone has.
    virtual int getLastOccupidePlayer() = 0;
    virtual double getLastOccupideTime() = 0;
    // The player takes the position; a fake enter may take an occupied one.
    virtual void enter(IPlayer* player, bool fake) = 0;
    // Whether the occupant may leave now.
    virtual bool isAllowedToExit() { return true; }
    // The occupant leaves with its soldier; a fake exit keeps the position occupied and its player.
    virtual void exit(bool fake) = 0;
    // The occupant's control ends while its soldier stays; the occupying object.
    virtual IObject* exitPlayer() = 0;
    // The position id; -1 for none. setPcoId changes it only while it is -1.
    virtual int getPcoId() = 0;
    virtual void setPcoId(int id) = 0;
    // The position's cameras, ordered by camera id, and the one in use.
    virtual std::list<ICameraObject*>& getCameras() = 0;
    virtual void nextCamera() = 0;
    virtual ICameraObject* getActiveCamera() = 0;
    // On a vehicle's root: every position by id, itself included.
    virtual std::map<int, IPlayerControlObject*>& getPcos() = 0;
    virtual const std::vector<int>& getPcoPosId() = 0;
    // The position a player entering here should take.
    virtual IPlayerControlObject* getPreferredPco() = 0;
    virtual void clearWeapons() = 0;
    virtual void addWeapon(IObject* weapon) = 0;
    virtual int getNWeapons() = 0;
    virtual std::vector<IObject*>& getWeapons() = 0;
    // Null (and reported) for an index out of range.
    virtual IObject* getWeapon(int index) = 0;
    // An artillery, submarine or sonar station.
    virtual bool getSubPos() = 0;
    virtual bool getSonarPos() = 0;
    virtual bool getArtPos() = 0;
    // Each setTeam is matched by a clearTeam; the team goes back to 0 with the last one.
    virtual void setTeam(int team) = 0;
    virtual void clearTeam() = 0;
    virtual int getTeam() = 0;
    // The parts that receive the occupant's input.
    virtual void addPlayerInputObject(IPlayerObject* object) = 0;
    virtual void removePlayerInputObject(IPlayerObject* object) = 0;
    // Seconds it lives while unused; -1: no limit.
    virtual void setTimeToLiveUnused(float seconds) = 0;
    // The object spawner that made it, and whether that spawner holds it (it waits on its spawner).
    virtual void setObjectSpawnerId(int id) = 0;
    virtual int getObjectSpawnerId() = 0;
    virtual void setObjectSpawnerHolding(bool holding) = 0;
    virtual bool getObjectSpawnerHolding() = 0;
    virtual Vec3 getNameTagOffset() = 0;
    // Where a rider's view is taken from (right, up, forward), and a factor on the distance to it.
    virtual Vec3 getRidingWithOffset() = 0;
    virtual float getRidingWithDistMod() = 0;
    // The camera-shake state its occupant's view plays; -1: none.
    virtual int getVehicleCameraShake() { return -1; }
    // The field of view its cameras give the render view; 0: the player's own.
    virtual float getVehicleFov() { return 0.0f; }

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
