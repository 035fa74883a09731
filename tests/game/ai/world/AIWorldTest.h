#pragma once
// The bots' world model in a small world: a fresh information manager in its slot, an environment with fake
// grids, the AI clock and settings, plain tree objects of a template class the test names, and fakes of the
// templates and weapons that the fixture keeps until the AI objects made with them are gone.
#include "game/ai/util/ResponseCurves.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/InformationManager.h"
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeAIWorld.h"
#include "tests/game/ai/path/MapWorld.h"
#include "tests/support/ScopedSlot.h"

#include <deque>
#include <memory>

namespace tarvos::test {

class AIWorldTest : public MapWorld {
protected:
    using AIObject = quor::gw::ai::AIObject;
    using CompositeObject = quor::tal2::world::CompositeObject;

    AIWorldTest();
    ~AIWorldTest() override;

    quor::gw::ai::InformationManager& records() { return *mManager; }
    quor::gw::ai::Information* record(unsigned int handle) { return mManager->lookUp(handle); }
    // The AI module's reset: the manager goes and a new one takes its slot, while objects keep their handles.
    void aiReset();
    // The test's AI module makes the information manager and the settings from here on.
    void handManagerToModule();

    // A world object at the position (below the parent, at that offset, when one is given).
    CompositeObject* worldObject(const quor::tal2::Pos3& at = quor::tal2::Pos3(0.0f, 0.0f, 0.0f),
        CompositeObject* parent = nullptr, unsigned int classId = 38901);
    // A template of the player-control-object class, as vehicles' templates are; kept by the fixture.
    MapTemplate* vehicleTemplate();
    // An AI object of the template's kind for the world object, which holds it as its component; its init
    // is the test's.
    AIObject* aiObject(quor::gw::ai::AITemplate& aiTemplate, CompositeObject* object, int side = 0);
    // The world object lets go of its AI object, which goes.
    void destroy(AIObject* ai);
    // A fake the fixture keeps for the whole test.
    template <class T, class... A>
    T& make(A&&... arguments) {
        auto made = std::make_shared<T>(std::forward<A>(arguments)...);
        mKept.push_back(made);
        return *made;
    }

    FakeAITimer timer;
    FakeAIEnvironment environment;
    FakeAISettingsReader settings;

private:
    ScopedSlot<quor::gw::ai::IAITimer*> mTimerSlot{quor::gw::ai::aiTimer, &timer};
    ScopedSlot<quor::gw::ai::IAIEnvironment*> mEnvironmentSlot{quor::gw::ai::aiEnvironment, &environment};
    ScopedSlot<quor::gw::ai::IAISettings*> mSettingsSlot{quor::gw::ai::aiSettings, &settings};
    quor::tal2::SmartPtr<quor::gw::ai::InformationManager> mManager;
    ScopedSlot<quor::gw::ai::IInformationManager*> mManagerSlot{quor::gw::ai::informationManager, nullptr};
    std::deque<std::shared_ptr<void>> mKept;
    std::deque<CompositeObject*> mObjects;
};

}  // namespace tarvos::test
