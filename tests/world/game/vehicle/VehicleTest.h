#pragma once
// Vehicles built from the game-object module's position, seat and obstacle templates, with parts of the
// tests' own: a firearm that logs its deviation updates, the game's spawn point, a soldier that logs the
// seat posture it is given, and a part that logs the messages it receives. The logs go to the one call
// log of the base fixture, beside the fake game's.
#include "tests/fakes/FakeGameObjects.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/world/template/BaseTemplateTest.h"
#include "world/api/IFireArms.h"
#include "world/api/ISoldierHealth.h"
#include "world/api/ISoldierSeat.h"
#include "world/api/SpawnerVehicleTerms.h"
#include "world/api/ILodObject.h"
#include "world/api/WorldModules.h"
#include "world/game/sonar/SonarObject.h"
#include "world/game/vehicle/Obstacle.h"
#include "world/game/vehicle/PlayerControlObject.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"
#include "world/game/vehicle/SeatObject.h"
#include "world/template/CameraTemplate.h"
#include "world/template/TemplateKind.h"

#include <algorithm>
#include <initializer_list>
#include <sstream>
#include <string>

namespace tarvos::test {

// Where the test parts write; set by the fixture.
inline CallLog* gPartLog = nullptr;

inline void logPart(const IObject* object, const std::string& what) {
    if (gPartLog)
        gPartLog->push_back(object ? logName(object) + "." + what : what);
}

class LoggingGun : public SimpleObject, public IFireArms {
public:
    using SimpleObject::SimpleObject;
    void updateDeviation(bool moving) override {
        logPart(this, std::string("updateDeviation ") + (moving ? "1" : "0"));
    }
    void setFakeFire(bool on) override { logPart(this, std::string("setFakeFire ") + (on ? "1" : "0")); }
    int getAmmoType() override { return ammoType; }
    // Takes what fits below the capacity.
    int reloadAmmo(int rounds) override {
        const int taken = std::min(rounds, capacity - loaded);
        loaded += taken;
        logPart(this, "reloadAmmo " + std::to_string(rounds));
        return rounds - taken;
    }
    int ammoType = 3;
    int capacity = 30;
    int loaded = 30;
};

// A soldier: a player control object of its own (position id 7) that logs the player it takes back and
// lets go, its seat posture and the vehicle it left.
class SeatedSoldier : public VehicleOf<SimpleObject>, public ISoldierSeat, public ISoldierHealth {
public:
    explicit SeatedSoldier(const SimpleObjectTemplate* t) : VehicleOf(t) { pcoId = 7; }
    void setUseSeat(int flags, const std::string& upper, const std::string& lower) override {
        logPart(this, "setUseSeat " + std::to_string(flags) + " [" + upper + "] [" + lower + "]");
    }
    void setExitedFromVehicle(IObject* vehicle) override { logPart(this, "setExitedFromVehicle " + logName(vehicle)); }
    void enter(IPlayer* p, bool fake) override {
        logPart(this, std::string("enter ") + (fake ? "1" : "0"));
        VehicleOf::enter(p, fake);
    }
    IObject* exitPlayer() override {
        logPart(this, "exitPlayer");
        return VehicleOf::exitPlayer();
    }
    // Heals (negative damage) its armour, up to its maximum.
    void handleDamage(float damage) override {
        std::ostringstream line;
        line << "handleDamage " << damage;
        logPart(this, line.str());
        if (IArmor* armour = static_cast<IArmor*>(queryComponent(IID_IArmor, IID_IArmor)))
            armour->setHitPoints(std::min(armour->getMaxHitPoints(), armour->getHitPoints() - damage));
    }
};

class MessagePart : public SimpleObject {
public:
    using SimpleObject::SimpleObject;
    void handleMessage(TemplateMessage message, IPlayer* player) override {
        logPart(this, "message " + std::to_string(static_cast<int>(message)));
        SimpleObject::handleMessage(message, player);
    }
};

// A game player that takes every vehicle it is given (unless told to refuse) and logs it.
class Rider : public TeamPlayer {
public:
    using TeamPlayer::TeamPlayer;
    bool setVehicle(IObject* object, int id) override {
        logPart(nullptr, name + ".setVehicle " + logName(object) + " " + std::to_string(id));
        if (refuse)
            return false;
        vehicle = object;
        inputId = id;
        return true;
    }
    bool refuse = false;
};

// A level-of-detail object whose distance-compare selector keeps the compare value it is given.
class InteriorSelector final : public RefCounted<ILodSelector> {
public:
    int getLodLevel(IObject*) override { return 0; }
    void setLodSelectorCompareValue(float v) override { value = v; }
    float getLodSelectorCompareValue() override { return value; }
    unsigned int getClassID() override { return CID_DistCompareLodSelector; }
    float value = -1.0f;
};

class InteriorLod : public RefCountedExtends<SimpleObject, ILodObject> {
public:
    using RefCountedExtends::RefCountedExtends;
    ILodSelector* getLodSelector() override { return selector; }
    std::vector<ICompositeObject*>& getLodChilds() override { return levels; }
    SmartPtr<InteriorSelector> selector{new InteriorSelector()};
    std::vector<ICompositeObject*> levels;
};

inline constexpr unsigned int kGameSpawnPointClass = 38045;
inline constexpr unsigned int kMessagePartClass = 38996;

class GunTemplate : public TemplateKind<GunTemplate, LoggingGun, CID_FireArmsTemplate> {};
class SoldierTemplate : public TemplateKind<SoldierTemplate, SeatedSoldier, CID_GWSoldierTemplate> {};
// The game's spawn point as a vehicle switches it.
class SwitchedSpawnPoint : public RefCountedExtends<SimpleObject, ISpawnPoint> {
public:
    using RefCountedExtends::RefCountedExtends;
    unsigned int getSpawnId() override { return 0; }
    bool spawn(IObject*, float) override { return false; }
    bool isOccupied(float) override { return false; }
    void setActive(bool on) override { logPart(this, std::string("setActive ") + (on ? "1" : "0")); }
};
class GameSpawnPointTemplate : public TemplateKind<GameSpawnPointTemplate, SwitchedSpawnPoint, kGameSpawnPointClass> {};
class MessagePartTemplate : public TemplateKind<MessagePartTemplate, MessagePart, kMessagePartClass> {};
// An object spawner's template with the terms a vehicle's upkeep reads.
class HomeSpawnerTemplate : public TemplateKind<HomeSpawnerTemplate, SimpleObject, CID_ObjectSpawnerTemplate>,
                            public ISpawnerVehicleTerms {
public:
    float getDistance() const override { return distance; }
    float getDamageWhenLost() const override { return damageWhenLost; }
    float distance = 10.0f;
    float damageWhenLost = 1.0f;
};
class InteriorLodTemplate : public TemplateKind<InteriorLodTemplate, InteriorLod, CID_LodObjectTemplate> {};

class VehicleTest : public BaseTemplateTest {
protected:
    VehicleTest();
    ~VehicleTest() override;

    // A position template with the id and the members (template names).
    PlayerControlObjectTemplate* position(const std::string& name, int pcoId,
        std::initializer_list<const char*> members);
    // A template of the test kinds or the module's, by class.
    template <class T>
    T* make(unsigned int classId, const std::string& name) {
        return makeTemplateOf<T>(classId, name);
    }
    // The object of the template, initialised (the root of its tree).
    PlayerControlObject* build(IObjectTemplate* objectTemplate) {
        return makeSimpleObject<PlayerControlObject>(objectTemplate);
    }
    // The player in the soldier, which it controls, with the input id.
    void putIn(TeamPlayer& player, IObject* soldier, int inputId) {
        player.vehicle = soldier;
        player.inputId = inputId;
    }

    // A tank (position 0) with camera, entry point, seat, weapon and the game's spawn point, holding a
    // gunner position without id (its own sight, weapon and sonar), a commander (2) and a passenger without
    // id.
    PlayerControlObject* buildTank();
    // The position below the root made from the template.
    static PlayerControlObject* child(PlayerControlObject* root, const std::string& templateName);
    // The child of the template.
    static IObject* member(ICompositeObject* parent, const std::string& templateName) {
        for (ICompositeObject* c = parent->getChild(); c; c = c->getSibling())
            if (c->getTemplate() && c->getTemplate()->getName() == templateName)
                return c;
        return nullptr;
    }

    SmartPtr<IModule> gwModule{newObjTemplGWModule()};
    SmartPtr<IClassServer> testKinds;
};

}  // namespace tarvos::test
