#pragma once
// The game's objects as the world's base kinds meet them: a vehicle (a player control object that may
// be occupied or held by a spawner, with the seat and view settings the test gives it), a position that
// seats its player as the vehicles do, an object spawner, and a soldier that logs what the camera tells
// it; templates of a class the test names (the game's and the vehicles' kinds that are only told apart by
// class), a control point that is a spawn point as well, and an objective manager that keeps its settings.
#include "core/IModule.h"
#include "world/api/IObjectiveManager.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/ISoldierBodyPoints.h"
#include "world/api/ISoldierView.h"
#include "world/api/ISpawnPointManager.h"
#include "world/template/SimpleObject.h"
#include "world/template/TemplateKind.h"

#include <list>
#include <map>
#include <string>
#include <vector>

namespace tarvos::test {

using namespace quor::tal2;
using namespace quor::tal2::world;

// A vehicle: a player control object that a spawner may hold, with the occupant, seat and view settings
// the test gives it.
template <class Base>
class VehicleOf : public RefCountedExtends<Base, IPlayerControlObject> {
public:
    using RefCountedExtends<Base, IPlayerControlObject>::RefCountedExtends;
    IPlayer* getOccupingPlayer() override { return player; }
    IObject* getOccupingObject() override { return occupant; }
    bool isOccupied() override { return occupied; }
    int getLastOccupidePlayer() override { return lastOccupant; }
    double getLastOccupideTime() override { return lastOccupiedTime; }
    void enter(IPlayer* p, bool) override { player = p, occupied = true; }
    void exit(bool) override { player = nullptr, occupied = false; }
    IObject* exitPlayer() override { return player = nullptr, occupant; }
    int getPcoId() override { return pcoId; }
    void setPcoId(int id) override { pcoId = pcoId == -1 ? id : pcoId; }
    std::list<ICameraObject*>& getCameras() override { return cameras; }
    void nextCamera() override {}
    ICameraObject* getActiveCamera() override { return cameras.empty() ? nullptr : cameras.front(); }
    std::map<int, IPlayerControlObject*>& getPcos() override { return pcos; }
    const std::vector<int>& getPcoPosId() override { return pcoPosIds; }
    IPlayerControlObject* getPreferredPco() override { return this; }
    void clearWeapons() override { weapons.clear(); }
    void addWeapon(IObject* weapon) override { weapons.push_back(weapon); }
    int getNWeapons() override { return static_cast<int>(weapons.size()); }
    std::vector<IObject*>& getWeapons() override { return weapons; }
    IObject* getWeapon(int i) override { return i >= 0 && i < getNWeapons() ? weapons[i] : nullptr; }
    bool getSubPos() override { return false; }
    bool getSonarPos() override { return false; }
    bool getArtPos() override { return artPos; }
    void setTeam(int t) override { team = t; }
    void clearTeam() override { team = 0; }
    int getTeam() override { return team; }
    void addPlayerInputObject(IPlayerObject*) override {}
    void removePlayerInputObject(IPlayerObject*) override {}
    void setTimeToLiveUnused(float) override {}
    void setObjectSpawnerId(int id) override { spawnerId = id; }
    int getObjectSpawnerId() override { return spawnerId; }
    void setObjectSpawnerHolding(bool on) override { holding = on; }
    bool getObjectSpawnerHolding() override { return holding; }
    Vec3 getNameTagOffset() override { return nameTagOffset; }
    Vec3 getRidingWithOffset() override { return ridingOffset; }
    float getRidingWithDistMod() override { return ridingDistMod; }
    int getVehicleCameraShake() override { return cameraShake; }
    float getVehicleFov() override { return fov; }

    bool occupied = false;
    bool holding = false;
    bool artPos = false;
    int spawnerId = 0;
    IPlayer* player = nullptr;
    IObject* occupant = nullptr;
    int pcoId = 0;
    int team = 0;
    // Who left it last and when (world time).
    int lastOccupant = -1;
    double lastOccupiedTime = -1.0;
    int cameraShake = -1;
    float fov = 0.0f;
    Vec3 ridingOffset{0, 0, 0};
    Vec3 nameTagOffset{0, 0, 0};
    float ridingDistMod = 1.0f;
    std::list<ICameraObject*> cameras;
    std::map<int, IPlayerControlObject*> pcos;
    std::vector<int> pcoPosIds;
    std::vector<IObject*> weapons;
};
using Vehicle = VehicleOf<SimpleObject>;

// A soldier's body points (in its own frame) as the test gives them; none answers null.
template <class Base>
struct BodyPointsOf : Base, ISoldierBodyPoints {
    using Base::Base;
    const std::vector<Vec3>* getBodyPoints() override { return points.empty() ? nullptr : &points; }
    std::vector<Vec3> points;
};

// A position that seats its player as the vehicles do: the player's vehicle becomes it, and leaving puts the
// player back into the object it came from.
template <class Base>
struct SeatingOf : Base {
    using Base::Base;
    void enter(IPlayer* p, bool fake) override {
        this->occupant = p->getVehicle();
        Base::enter(p, fake);
        p->setVehicle(this, 0);
    }
    void exit(bool fake) override {
        IPlayer* p = this->player;
        Base::exit(fake);
        if (p)
            p->setVehicle(this->occupant, 0);
    }
    // The game's messages (fire 6, alternate fire 7, reload 9, items 10 to 18) and the camera switches.
    void handleMessage(TemplateMessage message, IPlayer* from) override {
        if (static_cast<int>(message) >= 6)
            messages.push_back(static_cast<int>(message));
        Base::handleMessage(message, from);
    }
    void nextCamera() override { ++cameraSwitches; }
    std::vector<int> messages;
    int cameraSwitches = 0;
};
class Spawner : public SimpleObject, public IObjectSpawnerHold {
public:
    using SimpleObject::SimpleObject;
    ~Spawner() override;
    int getHoldObjectId() override { return holds; }
    int holds = -1;
};

// A soldier that logs what the camera tells it and shakes by the matrix the test gives.
class FakeSoldier : public SimpleObject, public ISoldierView {
public:
    explicit FakeSoldier(const SimpleObjectTemplate* t);
    ~FakeSoldier() override;
    void triggerCameraShake(int trigger, float a, float b) override {
        calls.push_back("trigger " + std::to_string(trigger) + " " + std::to_string(int(a)) + " " + std::to_string(int(b)));
    }
    void triggerCameraShake(int state) override { calls.push_back("state " + std::to_string(state)); }
    void updateCameraShake(float) override { calls.push_back("update"); }
    const Mat4& getCameraShakeTransformation() override { return shake; }
    void setFirstPerson(bool on) override { calls.push_back(on ? "firstPerson" : "thirdPerson"); }
    bool isSwimming() override { return swimming; }
    IObject* getContactObject() override { return contact; }

    Mat4 shake;
    bool swimming = false;
    IObject* contact = nullptr;
    std::vector<std::string> calls;
};

// A template of the class, whose objects are of the class Made.
template <unsigned int ClassId, class Made = SimpleObject>
class TemplateOfClass : public TemplateKind<TemplateOfClass<ClassId, Made>, Made, ClassId> {};

// A control point that is a spawn point as well.
class SpawningObject : public RefCountedExtends<SimpleObject, ISpawnPoint> {
public:
    using RefCountedExtends::RefCountedExtends;
    ~SpawningObject() override;
    unsigned int getSpawnId() override { return 0; }
    bool spawn(IObject*, float) override { return false; }
    bool isOccupied(float) override { return false; }
};

// An objective manager that keeps what it is told, with a fresh manager's settings.
class FakeObjectiveManager : public IObjectiveManager {
public:
    ~FakeObjectiveManager() override;
    void setDefender(int team) override { defender = team; }
    void setDefenderLoseTicketsOnDeath(bool lose) override { defenderLoses = lose; }
    bool getDefenderLoseTicketsOnDeath() override { return defenderLoses; }
    void setAttackerLoseTicketsOnDeath(bool lose) override { attackerLoses = lose; }
    bool getAttackerLoseTicketsOnDeath() override { return attackerLoses; }
    void setRootObjectSpawner(int team, const std::string& name) override { rootSpawners.emplace(team, name); }
    void registerObjectSpawner(const std::string& name) override { spawners.push_back(name); }
    void reset() override { ++resets; }

    int resets = 0;
    int defender = 0;
    bool defenderLoses = false;
    bool attackerLoses = true;
    std::map<int, std::string> rootSpawners;
    std::vector<std::string> spawners;
};

// Makes fake objective managers and counts them.
class FakeObjectiveManagerFactory : public IObjectiveManagerFactory {
public:
    virtual ~FakeObjectiveManagerFactory();
    IObjectiveManager* createObjectiveManager() override {
        ++made;
        return new FakeObjectiveManager();
    }
    int made = 0;
};

}  // namespace tarvos::test
