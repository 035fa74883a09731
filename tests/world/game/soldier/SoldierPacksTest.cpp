// The medic and repair packs: one wounded comrade healed per use (else oneself), friendly vehicles
// repaired by nearness and size, sea vehicles given up, charges and mines disarmed while crouching, and the
// records of the first use in the event log.
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeEventLogger.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/SoldierSetup.h"
#include "tests/world/game/soldier/SoldierMessagesTest.h"
#include "world/game/GameObjectQueries.h"
#include "world/game/projectile/Projectile.h"
#include "world/game/projectile/ProjectileTemplate.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"
#include "world/game/vehicle/PlayerControlObject.h"

#include <deque>

namespace tarvos::test {
namespace {

using quor::tal2::world::IArmor;

// The tests place everything first, call settle() once and only then use a pack. They read the
// healing through given() and the records of the first use through log, so the two can be checked
// and cleared separately.
class SoldierPacksTest : public SoldierMessagesTest {
protected:
    // The three factors differ so that the amount in an "armor.heal" line tells which path ran: 7
    // is a comrade healed, 3 the medic himself, 5 a vehicle repaired. The grid has to be set up
    // before place() puts the soldier into it.
    SoldierPacksTest() {
        manager().initGrid(Vec2(0, 0), Vec2(2048, 2048), 0, Vec3());
        soldierTemplate->healFactor = 7.0f;
        soldierTemplate->selfHealFactor = 3.0f;
        soldierTemplate->repairFactor = 5.0f;
        place(soldier, Vec3(100, 0, 100), 0.5f);
        medic = armour(soldier, 100.0f, 100.0f);
        SoldierSetup(soldier).team(1);
        soldier->enter(&me, false);
        setup.eventLogger = &events;
    }
    // A destructor's body runs before the members are destroyed, so the registered objects go
    // while the geometries, armours and logs of this fixture still exist.
    ~SoldierPacksTest() override { manager().deleteAllRegisteredObjects(); }

    // The object for the grid at the position, with a collision geometry of the radius; kept among the
    // static objects.
    void place(IObject* object, const Vec3& position, float radius) {
        // The first argument of updateFlags holds the flags to set, the second those to clear;
        // here the dynamic flag is taken away.
        object->updateFlags(0, OFIsDynamic);
        SmartPtr<FakeGeometry>& geometry = geometries.emplace_back(new FakeGeometry(radius));
        object->setComponent(quor::tal2::geom::IID_IGeometry, geometry->asBase());
        object->setAbsolutePosition(Pos3(position));
        object->updateFlags(OFIsVisible | OFHasCollision, 0);
        // The grid flag comes last, when the object already has its geometry, its position and its
        // collision flag.
        object->updateFlags(OFIsInGrid, 0);
    }
    // The grid takes what was placed; the static tree is built once, so everything is placed first.
    void settle() { manager().updateObjectsInGrid(); }
    // The returned pointer is borrowed: armours holds the reference, so it is good for the length
    // of the test. With the default critical damage of 0 any hit points above zero count as above
    // critical.
    FakeArmor* armour(IObject* object, float hitPoints, float maxHitPoints, float critical = 0.0f) {
        // Indexing the map makes an empty log the first time an object is seen. A std::map does
        // not move its entries, so the log handed to this armour stays in place when more objects
        // get theirs.
        SmartPtr<FakeArmor>& a = armours.emplace_back(new FakeArmor(effects, armourLogs[object]));
        a->setMaxHitPoints(maxHitPoints);
        // The tests write the same key later on to wound or mend an object between two uses of a
        // pack.
        a->values["setHitPoints"] = hitPoints;
        a->setCriticalDamage(critical);
        object->setComponent(quor::tal2::world::IID_IArmor, static_cast<IArmor*>(a.get()));
        return a.get();
    }
    // A soldier of the template at the position, wounded to the hit points.
    GWSoldier* comrade(const Vec3& position, float hitPoints, GWSoldierTemplate* t = nullptr) {
        GWSoldier* other = makeSoldier(t ? t : soldierTemplate);
        place(other, position, 0.5f);
        armour(other, hitPoints, 100.0f);
        return other;
    }
    // A team equal to the soldier's 1 makes the vehicle his own side's. The default critical
    // damage of 20 is measured against the maximum of 100 set below.
    PlayerControlObject* vehicle(const std::string& name, const Vec3& position, float radius, int team, float hitPoints,
        float critical = 20.0f) {
        // The template is looked up by name first, so vehicles of one name share it, and a test
        // can prepare it beforehand, as is done with the sea category of "boat".
        auto* t = static_cast<PlayerControlObjectTemplate*>(templates().getTemplate(name));
        if (!t)
            t = makeTemplateOf<PlayerControlObjectTemplate>(CID_PlayerControlObjectTemplate, name);
        auto* v = makeSimpleObject<PlayerControlObject>(t);
        place(v, position, radius);
        v->setTeam(team);
        armour(v, hitPoints, 100.0f, critical);
        return v;
    }
    // The objects whose armour was healed or repaired, with the amounts.
    std::map<IObject*, CallLog> given() {
        // Reading also empties the logs, so each call reports what happened since the one before;
        // a bare call just drops old lines. An object gets an entry only if one of its lines
        // starts with "armor.heal", so an empty map means that nobody was healed.
        std::map<IObject*, CallLog> out;
        for (auto& [object, lines] : armourLogs) {
            for (const std::string& line : lines)
                if (line.rfind("armor.heal", 0) == 0)
                    out[object].push_back(line);
            // Logs without a heal line are emptied as well, which keeps other armour calls from
            // piling up.
            lines.clear();
        }
        return out;
    }
    using Given = std::map<IObject*, CallLog>;

    quor::tal2::world::DamageEffectMap effects;
    std::deque<SmartPtr<FakeGeometry>> geometries;
    std::deque<SmartPtr<FakeArmor>> armours;
    std::map<IObject*, CallLog> armourLogs;
    FakeArmor* medic = nullptr;
    // The id 7 is the number that follows the event name in the expected records.
    TeamPlayer me{"medic", 7, 1};
    // The events go into the same log as the other fakes' calls, so their order can be compared,
    // and the log must be cleared before a use that is to be checked.
    FakeEventLogger events{log};
    FakeStatsRecorder stats;
    FakeSetup setup;
    ScopedSlot<quor::gw::ISetup*> setupSlot{quor::gw::setup, &setup};
};

// Two comrades are equally eligible, at one and two units away with 40 hit points each. The test
// accepts either one but insists that a single armour is healed per use.
TEST_F(SoldierPacksTest, TheMedicHealsOneWoundedComradeOfHisKindAndElseHimself) {
    carry("MedPack", 6, {9});
    hold(6);
    GWSoldier* first = comrade(Vec3(101, 0, 100), 40.0f);
    GWSoldier* second = comrade(Vec3(100, 0, 102), 40.0f);
    comrade(Vec3(99, 0, 100), 100.0f);                               // unhurt
    comrade(Vec3(100, 0, 105.4f), 10.0f);                            // only its sphere in reach
    comrade(Vec3(100, 0, 99), 10.0f, makeSoldierTemplate("pilot"));  // another kind
    // The same player, id 8, enters both candidates, so the expected record is the same whichever
    // of them is picked.
    TeamPlayer patient("patient", 8, 1);
    first->enter(&patient, false);
    second->enter(&patient, false);

    settle();
    log.clear();
    ASSERT_TRUE(soldier->health().packs().useMedPack());
    const Given healed = given();
    ASSERT_EQ(healed.size(), 1u);
    EXPECT_TRUE(healed.begin()->first == first || healed.begin()->first == second);
    EXPECT_EQ(healed.begin()->second, (CallLog{"armor.heal 7"}));
    // Progress is the patient's share of his full hit points: 40 / 100 = 0.4. The 7 points just
    // given are not part of it.
    EXPECT_FLOAT_EQ(soldier->health().packs().getMedPackProgress(), 0.4f);
    // The status of 9 is the count given to carry() for the pack.
    EXPECT_EQ(log, (CallLog{"event beginMedPack 7 medpack_status=9 healed_player=8"}));
    EXPECT_EQ(soldier->health().packs().getMedPackStartTime(), soldier->health().packs().getAliveTime());
    // The use goes on: no second record.
    log.clear();
    // The start time set by the first use marks the healing as running, and that is what holds
    // back another record.
    ASSERT_TRUE(soldier->health().packs().useMedPack());
    EXPECT_TRUE(log.empty());

    // Nobody else wounded: himself, by the self-heal factor; unhurt as well: nothing.
    for (GWSoldier* s : {first, second})
        static_cast<FakeArmor*>(quor::tal2::world::ownArmour(s))->values["setHitPoints"] = 100.0f;
    medic->values["setHitPoints"] = 50.0f;
    // A start time of -1 means that no use is running, so the next one is recorded again.
    SoldierSetup(soldier).medPackStartTime(-1.0f);
    // Drops the heal line of the second use, which would otherwise show up in the next comparison.
    given();
    log.clear();
    ASSERT_TRUE(soldier->health().packs().useMedPack());
    EXPECT_EQ(given(), (Given{{soldier, {"armor.heal 3"}}}));
    EXPECT_FLOAT_EQ(soldier->health().packs().getMedPackProgress(), 0.5f);
    EXPECT_EQ(log, (CallLog{"event beginMedPack 7 medpack_status=9 healed_player=7"}));
    medic->values["setHitPoints"] = 100.0f;
    log.clear();
    EXPECT_FALSE(soldier->health().packs().useMedPack());
    EXPECT_TRUE(given().empty());
    EXPECT_TRUE(log.empty());
}

// carry() is not called here, and the expected record accordingly has no medpack_status. The
// patient has no player, so his name is written as unknown.
TEST_F(SoldierPacksTest, HealRecordsNeedTheLogOrARecorderAndNameAnUnknownPatient) {
    GWSoldier* patient = comrade(Vec3(101, 0, 100), 40.0f);  // nobody in it
    settle();
    struct Case {
        const char* what;
        bool log, recorder;
        CallLog events;
        bool started;
    };
    // A recorder alone starts the clock but writes no event; with neither logger nor recorder the
    // healing still succeeds and the start time stays at -1.
    for (const Case& c : {Case{"log", true, false,
                              {"event beginMedPack 7 healed_player=(unknown)"}, true},
             Case{"recorder only", false, true, {}, true}, Case{"neither", false, false, {}, false}}) {
        SCOPED_TRACE(c.what);
        setup.eventLogger = c.log ? &events : nullptr;
        setup.statsRecorder = c.recorder ? &stats : nullptr;
        // The alive time of 4 is what a started use takes as its start time, so 4 and -1 tell the
        // outcomes apart.
        SoldierSetup(soldier).medPackStartTime(-1.0f).aliveTime(4.0f);
        log.clear();
        ASSERT_TRUE(soldier->health().packs().useMedPack());
        EXPECT_EQ(log, c.events);
        EXPECT_EQ(soldier->health().packs().getMedPackStartTime(), c.started ? 4.0f : -1.0f);
    }
    // Healing himself is recorded only in the log.
    static_cast<FakeArmor*>(quor::tal2::world::ownArmour(patient))->values["setHitPoints"] = 100.0f;
    medic->values["setHitPoints"] = 50.0f;
    setup.eventLogger = nullptr;
    setup.statsRecorder = &stats;
    SoldierSetup(soldier).medPackStartTime(-1.0f);
    ASSERT_TRUE(soldier->health().packs().useMedPack());
    // The same recorder did start the clock for a comrade above; for the medic himself it does
    // not.
    EXPECT_EQ(soldier->health().packs().getMedPackStartTime(), -1.0f);
    // Unoccupied soldiers heal nobody.
    soldier->exit(false);
    // He is still at 50 of 100 hit points, so it is the missing player that makes the use fail,
    // not a lack of wounded.
    EXPECT_FALSE(soldier->health().packs().useMedPack());
}

// Every vehicle but one has a reason to be passed over. The enemy's tank and the sinking boat
// stand closest, so picking by distance alone would fail the test.
TEST_F(SoldierPacksTest, TheRepairPackMendsTheNearestFriendlyVehicleNotTheEnemysOrASinkingShip) {
    carry("RepairPack", 6, {4});
    hold(6);
    vehicle("tank", Vec3(100.5f, 0, 100), 1.0f, 2, 50.0f);  // the enemy's
    // The template is made before vehicle("boat") is called, which then finds it by name with the
    // sea category already set.
    PlayerControlObjectTemplate* boat =
        makeTemplateOf<PlayerControlObjectTemplate>(CID_PlayerControlObjectTemplate, "boat");
    boat->mVehicleCategory = quor::tal2::world::VCSea;
    // Exactly at the critical damage: 20 hit points against 20 already count as lost for a sea
    // vehicle.
    PlayerControlObject* sinking = vehicle("boat", Vec3(100, 0, 100.5f), 1.0f, 1, 20.0f);
    // Team 0 belongs to nobody, yet it is mended by a soldier of team 1. This jeep also wins over
    // the one at 3.5 units, which is worse off with 50 hit points, so nearness decides and not
    // damage.
    PlayerControlObject* nearer = vehicle("jeep", Vec3(101.5f, 0, 100), 1.0f, 0, 60.0f);
    PlayerControlObject* farther = vehicle("jeep", Vec3(103.5f, 0, 100), 1.0f, 1, 50.0f);
    vehicle("jeep", Vec3(99, 0, 100), 1.0f, 1, 100.0f);  // unhurt
    vehicle("jeep", Vec3(105, 0, 100), 0.5f, 1, 10.0f);  // out of reach
    settle();
    log.clear();
    ASSERT_TRUE(soldier->health().packs().useRepairPack());
    EXPECT_EQ(given(), (Given{{nearer, {"armor.heal 5"}}}));
    // Progress counts from the critical damage up: (60 - 20) / (100 - 20) = 0.5, where the plain
    // share would be 0.6.
    EXPECT_FLOAT_EQ(soldier->health().packs().getRepairPackProgress(), (60.0f - 20.0f) / (100.0f - 20.0f));
    // Nobody drives it: no player named.
    EXPECT_EQ(log, (CallLog{"event beginRepair 7 repair_status=4 vehicle_type=jeep"}));
    // A sea vehicle above its critical damage is mended; nothing else left: false.
    nearer->setTeam(2);
    static_cast<FakeArmor*>(quor::tal2::world::ownArmour(farther))->values["setHitPoints"] = 100.0f;
    // One point above critical is enough to make the boat worth mending.
    static_cast<FakeArmor*>(quor::tal2::world::ownArmour(sinking))->values["setHitPoints"] = 21.0f;
    EXPECT_TRUE(soldier->health().packs().useRepairPack());
    EXPECT_EQ(given(), (Given{{sinking, {"armor.heal 5"}}}));
    static_cast<FakeArmor*>(quor::tal2::world::ownArmour(sinking))->values["setHitPoints"] = 100.0f;
    // The jeep out of reach is still at 10 hit points and the nearer one now belongs to team 2, so
    // neither counts.
    EXPECT_FALSE(soldier->health().packs().useRepairPack());
}

// A wounded friendly jeep stands closer than the mine, so a use that ignored the crouch would show
// up as a heal line.
TEST_F(SoldierPacksTest, CrouchingDisarmsAChargeOrMineAndRepairsNothing) {
    auto* mine = makeTemplateOf<ProjectileTemplate>(CID_ProjectileTemplate, "LandmineProjectile");
    // The mine's template is tied to item index 5, the index at which the layer is carried, and
    // the layer's fire arms name the same projectile.
    soldierTemplate->itemTemplateIds[5] = static_cast<int>(mine->getId());
    makeTemplateOf<HandFireArmsTemplate>(CID_HandFireArmsTemplate, "MineLayer")->fireArmsSettings().projectileTemplate =
        "LandmineProjectile";
    LoggingHandGun* layer = carry("MineLayer", 5, {2});
    carry("RepairPack", 6, {4});
    hold(6);
    vehicle("jeep", Vec3(101, 0, 100), 1.0f, 1, 50.0f);
    auto* placed = static_cast<Projectile*>(mine->createObject());
    placed->init();
    placed->activate();
    place(placed, Vec3(100, 0, 102.5f), 0.6f);
    stand("Lb_Crouch");
    settle();
    log.clear();
    ASSERT_TRUE(soldier->health().packs().useRepairPack());
    EXPECT_TRUE(given().empty());
    // The mine is disabled, not destroyed, so the pointer can still be read, and the next use no
    // longer finds it.
    EXPECT_TRUE(placed->getFlags() & OFIsDisabled);
    // The disarmed mine goes back into the layer's magazine: 2 + 1 = 3.
    EXPECT_EQ(layer->mMags[0], 3);
    // -1 stands for no repair under way; disarming leaves it so and writes no record.
    EXPECT_EQ(soldier->health().packs().getRepairPackProgress(), -1.0f);
    EXPECT_TRUE(log.empty());
    // Nothing left to disarm: crouching still repairs nothing.
    EXPECT_FALSE(soldier->health().packs().useRepairPack());
    EXPECT_TRUE(given().empty());
}

}  // namespace
}  // namespace tarvos::test
