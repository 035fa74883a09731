#pragma once
// Vehicles built from the game-object module's position, seat and obstacle templates, with parts of the
// tests' own: a firearm that logs its deviation updates, the game's spawn point, a soldier that logs the
// seat posture it is given, and a part that logs the messages it receives. The logs go to the one call
// log of the base fixture, beside the fake game's.
#include "tests/fakes/FakePlayers.h"
#include "tests/world/template/BaseTemplateTest.h"
#include "world/api/IFireArms.h"
#include "world/api/ISoldierSeat.h"
#include "world/game/ObjTemplGWModule.h"
#include "world/game/vehicle/Obstacle.h"
#include "world/game/vehicle/PlayerControlObject.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"
#include "world/game/vehicle/SeatObject.h"
#include "world/template/CameraTemplate.h"
#include "world/template/TemplateKind.h"

#include <initializer_list>
#include <string>

namespace tarvos::test {

// Where the test parts write; set by the fixture.
inline CallLog* gPartLog = nullptr;

inline void logPart(const IObject* object, const std::string& what) {
    if (gPartLog)
        gPartLog->push_back(logName(object) + "." + what);
}

class LoggingGun : public SimpleObject, public IFireArms {
public:
    using SimpleObject::SimpleObject;
    void updateDeviation(bool moving) override {
        logPart(this, std::string("updateDeviation ") + (moving ? "1" : "0"));
    }
};

class SeatedSoldier : public SimpleObject, public ISoldierSeat {
public:
    using SimpleObject::SimpleObject;
    void setUseSeat(int flags, const std::string& upper, const std::string& lower) override {
        logPart(this, "setUseSeat " + std::to_string(flags) + " [" + upper + "] [" + lower + "]");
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

inline constexpr unsigned int kGameSpawnPointClass = 38045;
inline constexpr unsigned int kMessagePartClass = 38996;

class GunTemplate : public TemplateKind<GunTemplate, LoggingGun, CID_FireArmsTemplate> {};
class SoldierTemplate : public TemplateKind<SoldierTemplate, SeatedSoldier, CID_GWSoldierTemplate> {};
class GameSpawnPointTemplate : public TemplateKind<GameSpawnPointTemplate, SimpleObject, kGameSpawnPointClass> {};
class MessagePartTemplate : public TemplateKind<MessagePartTemplate, MessagePart, kMessagePartClass> {};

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

    SmartPtr<ObjTemplGWModule> gwModule{new ObjTemplGWModule()};
    SmartPtr<IClassServer> testKinds;
};

}  // namespace tarvos::test
