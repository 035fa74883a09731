#pragma once
// What objectives meet beside the game: an object spawner whose last spawned object the test sets, the
// HUD's game-play page (FakeMenus.h) and the bots' strategic-object manager, both writing to a call log.
#include "game/ai/api/IAIStrategicObjectManager.h"
#include "tests/fakes/CallLog.h"
#include "tests/fakes/FakeMenus.h"
#include "world/api/IObjectSpawner.h"
#include "world/template/SimpleObject.h"
#include "world/template/TemplateKind.h"

#include <string>

namespace tarvos::test {

class FakeObjectSpawner : public quor::tal2::world::SimpleObject, public quor::tal2::world::IObjectSpawner {
public:
    using SimpleObject::SimpleObject;
    ~FakeObjectSpawner() override;

    void setTeam(int value) override { team = value; }
    void setActive(bool value) override { active = value; }
    int getLastSpawned() override { return lastSpawned; }
    void dropSpawnedObject() override {}
    void reset() override { ++resets; }
    void playEffectOnObjectSpawner() override { ++effects; }
    int resets = 0;
    int effects = 0;
    int getHoldObjectId() override { return -1; }

    // Makes the object the spawner's last one.
    void spawned(const quor::tal2::world::IObject* object) { lastSpawned = static_cast<int>(object->mId); }

    int lastSpawned = -1;
    int team = 0;
    bool active = true;
};

// The game-object module does not make spawners yet: tests register this kind under the spawner's id.
class FakeObjectSpawnerTemplate : public quor::tal2::world::TemplateKind<FakeObjectSpawnerTemplate, FakeObjectSpawner,
                                      quor::tal2::world::CID_ObjectSpawnerTemplate> {
public:
    ~FakeObjectSpawnerTemplate() override;
};

class FakeStrategicObjectManager : public quor::gw::ai::IAIStrategicObjectManager {
public:
    explicit FakeStrategicObjectManager(CallLog& log);
    virtual ~FakeStrategicObjectManager();
    void objectiveActivated(const std::string& name) override { log.push_back("bots.objectiveActivated " + name); }
    void objectiveDeactivated(const std::string& name) override { log.push_back("bots.objectiveDeactivated " + name); }
    void reset() override { log.push_back("bots.reset"); }
    CallLog& log;
};

}  // namespace tarvos::test
