#pragma once
// Objectives made by spawners of the tests' own kind, from the game-object module's objective templates,
// with the level's objective manager, the score manager, the players, the HUD page, the bots' strategic
// manager and the setup in their slots. The HUD, the bots and the fake game write to the one call log.
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeObjectives.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/support/PhysicsTick.h"
#include "tests/world/template/BaseTemplateTest.h"
#include "world/api/WorldModules.h"
#include "world/game/objective/CompositeObjective.h"
#include "world/game/objective/DestroyTargetObjective.h"
#include "world/game/objective/ObjectiveManager.h"
#include "world/game/objective/TimerObjective.h"

#include <memory>
#include <string>

namespace tarvos::test {

class ObjectiveTest : public BaseTemplateTest {
protected:
    ObjectiveTest();
    ~ObjectiveTest() override;

    template <class T>
    T* make(unsigned int classId, const std::string& name) {
        return makeTemplateOf<T>(classId, name);
    }
    TimerObjectiveTemplate* timerTemplate(const std::string& name, float timeLimit, float delay = 0.0f);
    // A named spawner object (of the tests' kind).
    FakeObjectSpawner* spawner(const std::string& name);
    // An objective of the template, made and initialised; the named spawner (made when missing) spawned it.
    template <class T = Objective>
    T* spawn(IObjectTemplate* objectTemplate, const std::string& spawnerName) {
        auto* objective = makeSimpleObject<T>(objectTemplate);
        spawner(spawnerName)->spawned(objective);
        return objective;
    }
    // n ticks of the objective.
    static void tick(Objective* objective, int n = 1, float step = kTick) {
        for (int i = 0; i < n; ++i)
            objective->handleUpdate(step, 0);
    }
    // The lines the HUD and the bots logged.
    CallLog announcements() const;
    // Makes the game a client of a server.
    void beClient() {
        setServer(false);
        game.isClient = true;
    }

    SmartPtr<IModule> gwModule{newObjTemplGWModule()};
    SmartPtr<IClassServer> testKinds;
    std::unique_ptr<ObjectiveManager> objectives{new ObjectiveManager()};
    FakeScoreManager score;
    FakePlayerManager players;
    FakeGamePlayPage hud{log};
    FakeStrategicObjectManager bots{log};
    FakeSetup setup;

private:
    ScopedSlot<IObjectiveManager*> mManagerSlot{objectiveManager, objectives.get()};
    ScopedSlot<IScoreManager*> mScoreSlot{scoreManager, &score};
    ScopedSlot<IPlayerManager*> mPlayerSlot{playerManager, &players};
    ScopedSlot<quor::gw::IGamePlayPage*> mHudSlot{quor::gw::gamePlayPage, &hud};
    ScopedSlot<quor::gw::ai::IAIStrategicObjectManager*> mBotsSlot{quor::gw::ai::aiStrategicObjectManager, &bots};
    ScopedSlot<quor::gw::ISetup*> mSetupSlot{quor::gw::setup, &setup};
};

}  // namespace tarvos::test
