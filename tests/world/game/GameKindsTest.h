#pragma once
// The game-object module's kinds on the base template world, with kinds of the tests' own: a soldier that
// can be dead and logs the projectile hits it reacts to, an engine whose physics node the test gives, and a
// plain armoured target. Objects can be given a fake physics node the test steers. The world time is the
// test's and goes back at the end.
#include "tests/fakes/FakeGeometry.h"
#include "tests/fakes/FakePhysics.h"
#include "tests/world/template/BaseTemplateTest.h"
#include "world/api/ISoldierProjectileHit.h"
#include "world/api/WorldPref.h"
#include "world/api/WorldModules.h"
#include "world/template/TemplateKind.h"

#include <string>

namespace tarvos::test {

// Where the test kinds write; set by the fixture.
inline CallLog* gKindsLog = nullptr;

class HitSoldier : public SimpleObject, public ISoldierProjectileHit {
public:
    using SimpleObject::SimpleObject;
    bool getIsDead() override { return dead; }
    void projectileHit(int shooterTeam) override {
        if (gKindsLog)
            gKindsLog->push_back(logName(this) + ".projectileHit " + std::to_string(shooterTeam));
    }
    bool dead = false;
};

inline constexpr unsigned int kEngineTemplateClass = 38006;

class HitSoldierTemplate : public TemplateKind<HitSoldierTemplate, HitSoldier, CID_GWSoldierTemplate> {};
class TestEngineTemplate : public TemplateKind<TestEngineTemplate, SimpleObject, kEngineTemplateClass> {};

class GameKindsTest : public BaseTemplateTest {
protected:
    GameKindsTest();
    ~GameKindsTest() override;

    template <class T>
    T* make(unsigned int classId, const std::string& name) {
        return makeTemplateOf<T>(classId, name);
    }
    // A simple-object template with an armour.
    SimpleObjectTemplate* armouredTemplate(const std::string& name);
    // The object's physics node becomes a fake one of the mass; the node, owned by the object.
    FakePhysicsNode* giveNode(IObject* object, float mass);
    // Takes the object's physics node away.
    void dropNode(IObject* object);
    // One simulation tick of the object manager: updates, destruction, then messages due after it.
    void tick(float timeStep);
    // The log lines that begin with the prefix.
    CallLog linesOf(const std::string& prefix) const;

    SmartPtr<IModule> gwModule{newObjTemplGWModule()};
    SmartPtr<IClassServer> testKinds;

private:
    double mWorldTime = WorldPref::mWorldTime;
};

}  // namespace tarvos::test
