// The smart queries against fake bots, information records and strategic AIs: what each answers for a bot
// that exists, and for an id without a bot or a side without a strategic AI.
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeAIMainParts.h"
#include "tests/fakes/FakeBots.h"
#include "tests/fakes/FakeStrategicAI.h"
#include "tests/support/ScopedSlot.h"

#include "core/MemoryPool.h"
#include "game/ai/console/SmartFunctionContainer.h"
#include "game/ai/behaviour/BotBehaviourManager.h"
#include "game/ai/settings/AISettings.h"
#include "world/object/ObjectPools.h"
#include "world/template/SimpleObject.h"
#include "world/template/SimpleObjectTemplate.h"

#include <gtest/gtest.h>

namespace tarvos::test::smart_functions {
namespace {

using namespace quor::gw::ai;
using quor::tal2::SmartPtr;
using quor::tal2::Vec3;

// An AI part that belongs to a world object.
struct PlacedPart : FakeAIObject {
    // Null until a test sets it, which serves as the case of a part without a world object. The
    // pointer does not own the object.
    quor::tal2::world::IObject* getObject() const override { return object; }
    std::string getObjectTypeName() override { return "jeep"; }
    quor::tal2::world::IObject* object = nullptr;
};

// Bot ids follow the order of creation: Anna is 0, Ben 1 and Cleo 2. The number of behaviours
// comes from the settings and their names from the behaviour manager, so the constructor fills
// both.
class SmartFunctions : public ::testing::Test {
protected:
    SmartFunctions() {
        settings->setNBehaviours(2);
        names->setBehaviourName(0, "Attack");
        names->setBehaviourName(1, "Hide");
        for (const char* name : {"Anna", "Ben", "Cleo"})
            bots.bot(name);
    }

    SmartPtr<SmartFunctionContainer> queries{new SmartFunctionContainer()};
    SmartPtr<FakeAIMain> main{new FakeAIMain()};
    ScopedSlot<IAIMain*> mainSlot{aiMain, main.get()};
    FakeScriptBotManager bots;
    SmartPtr<AISettings> settings{new AISettings()};
    ScopedSlot<IAISettings*> settingsSlot{aiSettings, settings.get()};
    SmartPtr<BotBehaviourManager> names{new BotBehaviourManager()};
    ScopedSlot<IBotBehaviourManager*> namesSlot{botBehaviourManager, names.get()};
    SmartPtr<FakeInformationRecords> records{new FakeInformationRecords()};
    ScopedSlot<IInformationManager*> recordsSlot{informationManager, records.get()};
};

TEST_F(SmartFunctions, TheBotsAndTheirBehavioursAreListedOneALine) {
    EXPECT_EQ(queries->getAllBots(), "0 Anna\n1 Ben\n2 Cleo\n");
    EXPECT_EQ(queries->getBotBehaviourList(2), "0 Attack\n1 Hide\n");
    // The bots themselves still exist. They are reached through the AI main object, so without it
    // the list is empty.
    mainSlot.set(nullptr);
    EXPECT_EQ(queries->getAllBots(), "") << "no bots without an AI main object";
}

TEST_F(SmartFunctions, AnIdWithoutABotGetsTheNoBotAnswers) {
    // Two ways to have no bot: 3 is one past the last id, and 1 is Ben, who cannot be found once
    // the main slot is emptied. That order matters, since the slot stays empty for the rest of the
    // test.
    for (unsigned int id : {3u, 1u}) {
        if (id == 1u)
            mainSlot.set(nullptr);
        SCOPED_TRACE(id);
        EXPECT_EQ(queries->getBotVehicle(id), "NoBot");
        EXPECT_EQ(queries->getBotBehaviourList(id), "NoBot");
        EXPECT_EQ(queries->getBehaviourInfo(0, id), "NoBot");
        // From here on the answers are plain default values, which a real bot can give as well:
        // behaviour 0 is also 'Attack', and false is also what a living bot gets for its vitals.
        // Only the text queries tell a missing bot apart.
        EXPECT_EQ(queries->getBotSide(id), 0);
        EXPECT_EQ(queries->getBotKit(id), quor::gw::KTScout);
        EXPECT_FALSE(queries->getBotVitals(id));
        EXPECT_EQ(queries->getActiveBehaviour(id), 0);
        EXPECT_EQ(queries->getBotPosition(id), Vec3());
        EXPECT_EQ(queries->getBotGoalPosition(id), Vec3());
    }
}

TEST_F(SmartFunctions, ABotIsWhereItsEquipmentIsWhileItsHandleHoldsTheSlotsSerial) {
    // The pool and its slot are set up before the jeep and declared above it, so the jeep is
    // destroyed while they are still in place.
    const int block = static_cast<int>(quor::tal2::world::kObjectBlockSize);
    SmartPtr<quor::tal2::MemoryPool> pool{new quor::tal2::MemoryPool()};
    pool->init(block, block * 2, false);
    ScopedSlot<quor::tal2::IMemoryPool*> poolSlot{quor::tal2::world::mObjectMemoryPool, pool.get()};
    SmartPtr<quor::tal2::world::SimpleObjectTemplate> jeepTemplate{new quor::tal2::world::SimpleObjectTemplate()};
    SmartPtr<quor::tal2::world::SimpleObject> jeep{new quor::tal2::world::SimpleObject(jeepTemplate.get())};
    jeep->setAbsolutePosition(quor::tal2::Pos3(4.0f, 5.0f, 6.0f));
    SmartPtr<PlacedPart> placed{new PlacedPart()}, loose{new PlacedPart()};
    placed->object = jeep.get();
    FakeScriptBot& anna = *bots.bots[0];
    // The handle carries the slot in its low 16 bits and the serial, here 3, above them.
    anna.equipment = records->add(placed.get(), 0, 3);
    EXPECT_EQ(queries->getBotPosition(0), Vec3(4.0f, 5.0f, 6.0f));

    struct Case {
        const char* what;
        unsigned int equipment;
    };
    // The whole list is built before the first pass, so the stale handle is made from Anna's valid
    // one: same slot, but serial 4 where the record has 3. The remaining cases break the chain one
    // step later each: no handle, a record without a part, a part without an object.
    for (const Case& c : {Case{"stale serial", (anna.equipment & 0xFFFFu) | (4u << 16)}, Case{"no handle", 0},
             Case{"no AI part", records->add(nullptr, 0)}, Case{"no world object", records->add(loose.get(), 0)}}) {
        anna.equipment = c.equipment;
        EXPECT_EQ(queries->getBotPosition(0), Vec3()) << c.what;
    }
}

TEST_F(SmartFunctions, AVehicleIsNamedByItsTemplateAndTheSoldierIsNone) {
    // Both parts call themselves "jeep", so the "NoVehicle" below cannot come from a different
    // type name. It depends on the part being the player's soldier.
    PlacedPart soldier, jeep;
    FakeScriptBot& ben = *bots.bots[1];
    ben.player.setSoldier(&soldier);
    EXPECT_EQ(queries->getBotVehicle(1), "NoVehicle");
    ben.player.setVehicle(&jeep);
    EXPECT_EQ(queries->getBotVehicle(1), "jeep");
    // Both parts are locals that end with this test, while the player lives on in the fixture, so
    // the pointers are taken back first.
    ben.player.setSoldier(nullptr);
    ben.player.setVehicle(nullptr);
}

TEST_F(SmartFunctions, TheGoalKitSideVitalsAndActiveBehaviourAreTheBots) {
    FakeScriptBot& cleo = *bots.bots[2];
    cleo.side = 2;
    cleo.kit = quor::gw::KTMedic;
    // The vitals query answers true for a dead bot, so true here means dead.
    cleo.dead = true;
    cleo.activeBehaviour = 1;
    // The raw pointer is kept so that the points can be changed after the bot has received the
    // list.
    auto* list = new FakeWaypointList();
    list->points = {quor::tal2::Pos3(1.0f, 2.0f, 3.0f), quor::tal2::Pos3(7.0f, 8.0f, 9.0f)};
    cleo.waypoints.reset(list);
    // The goal is the last point of the list, not the next one.
    EXPECT_EQ(queries->getBotGoalPosition(2), Vec3(7.0f, 8.0f, 9.0f));
    list->points.clear();
    EXPECT_EQ(queries->getBotGoalPosition(2), Vec3()) << "a list without a goal";
    EXPECT_EQ(queries->getBotKit(2), quor::gw::KTMedic);
    EXPECT_EQ(queries->getBotSide(2), 2);
    EXPECT_TRUE(queries->getBotVitals(2));
    EXPECT_FALSE(queries->getBotVitals(1));
    EXPECT_EQ(queries->getActiveBehaviour(2), 1);
}

TEST_F(SmartFunctions, BehaviourInfoGivesTheUrgencyOrZeroAndTheModifier) {
    FakeBehaviour urgent{"urgent"};
    urgent.urgency = 0.125f;
    FakeScriptBot& anna = *bots.bots[0];
    // Modifiers and generators are both indexed by behaviour. The null generator stands for a
    // behaviour the bot has a modifier for but no urgency.
    anna.modifiers = {1.5f, 1234.5678f};
    anna.generators = {&urgent, nullptr};
    EXPECT_EQ(queries->getBehaviourInfo(0, 0), "0.125 1.5\n");
    // Numbers are printed with six significant digits, so 1234.5678 becomes 1234.57. The behaviour
    // is the first argument and the bot the second.
    EXPECT_EQ(queries->getBehaviourInfo(1, 0), "0 1234.57\n");
    // Only two behaviours exist, so index 2 is one past the end.
    EXPECT_EQ(queries->getBehaviourInfo(2, 0), "NoBehaviour");
}

TEST_F(SmartFunctions, ASideWithoutAStrategicAIAnswersZero) {
    FakeStrategicSAI sai;
    // Sides count from 1 and the array from 0, so side 2 is entry 1.
    main->sais[1] = &sai;
    EXPECT_EQ(queries->listSAIStrategies(2), "attack\ndefend\n");
    EXPECT_EQ(queries->getStrategyHeat(3, 2), quor::tal2::Vec2(3.0f, 0.5f));
    // The same "0" also answers for a side without a strategic AI, so this text alone does not
    // tell the two cases apart.
    EXPECT_EQ(queries->getActiveStrategy(2), "0") << "no active strategy";
    FakeStrategy rush("rush");
    sai.active = &rush;
    EXPECT_EQ(queries->getActiveStrategy(2), "rush");
    // Side 1 has an entry that was left empty, while 3 and -1 stand for side numbers with nothing
    // behind them.
    for (int side : {1, 3, -1}) {
        EXPECT_EQ(queries->listSAIStrategies(side), "0");
        EXPECT_EQ(queries->getActiveStrategy(side), "0");
        EXPECT_EQ(queries->getStrategyHeat(0, side), quor::tal2::Vec2(0.0f, 0.0f));
    }
}

}  // namespace
}  // namespace tarvos::test::smart_functions
