// Supply depots: healing from an unlimited or limited stock that grows back, rounds handed out by rate,
// teams, soldiers seated in vehicles, repairs of vehicles (not of expired abandoned ones), the update
// rhythm on the server, and the HUD's three questions.
#include "tests/world/game/vehicle/VehicleTest.h"
#include "world/api/WorldPref.h"
#include "world/game/depot/SupplyDepot.h"

#include <cstdlib>
#include <sstream>

namespace tarvos::test {
namespace {

// Puts depots made from the template "crate" next to soldiers and vehicles with logging parts. A
// test sets up the crate, makes a depot with depotAt, adds players with soldier, and then compares
// the calls that update returns and the stock that is left.
class SupplyDepotTest : public VehicleTest {
protected:
    SupplyDepotTest() {
        // soldier and hitPoints use the queried armour without a null check, so the template has
        // to provide it.
        make<SoldierTemplate>(CID_GWSoldierTemplate, "soldier")->settings().hasArmor = true;
        make<GunTemplate>(CID_FireArmsTemplate, "rifle");
        crate = make<SupplyDepotTemplate>(CID_SupplyDepotTemplate, "crate");
    }
    SupplyDepot* depotAt(const Pos3& position) {
        auto* depot = makeSimpleObject<SupplyDepot>(crate);
        depot->setAbsolutePosition(position);
        return depot;
    }
    // A living soldier of the team at the position, missing hit points of 100, with a rifle.
    SeatedSoldier* soldier(Rider& player, const Pos3& position, float missing = 0.0f) {
        auto* s = makeSimpleObject<SeatedSoldier>(templates().getTemplate("soldier"));
        s->setAbsolutePosition(position);
        auto* armour = static_cast<IArmor*>(s->queryComponent(IID_IArmor, IID_IArmor));
        armour->setMaxHitPoints(100.0f);
        armour->setHitPoints(100.0f - missing);
        // Each call replaces this member, so rifle is the gun of the soldier made last.
        rifle = static_cast<LoggingGun*>(makeSimpleObject(templates().getTemplate("rifle")));
        s->weapons.push_back(rifle);
        s->pcos[7] = s;
        // On foot a player controls the soldier itself. A test seats a driver by changing vehicle
        // alone, and defaultVehicle still leads back to the soldier.
        player.vehicle = s;
        player.defaultVehicle = s;
        // The list keeps the address of the caller's Rider, so a Rider that ends before further
        // updates has to be removed from it first.
        players.addPlayer(&player);
        return s;
    }
    static float hitPoints(IObject* object) {
        return static_cast<IArmor*>(object->queryComponent(IID_IArmor, IID_IArmor))->getHitPoints();
    }
    // The calls of one depot update of the given length.
    CallLog update(SupplyDepot* depot, float elapsed = 0.5f) {
        log.clear();
        // Goes past the rhythm of handleUpdate, so the elapsed time is exact and amounts can be
        // worked out: 10 points a second over 0.5 s are 5.
        depot->update(elapsed);
        // Changing hit points makes the armour log lines of its own; leaving them out lets a test
        // compare just the calls that hand something out.
        CallLog calls;
        for (const std::string& call : log)
            if (call.find("armor.setHitPoints") == std::string::npos)
                calls.push_back(call);
        return calls;
    }

    FakePlayerManager players;
    ScopedSlot<IPlayerManager*> playerSlot{playerManager, &players};
    SupplyDepotTemplate* crate;
    LoggingGun* rifle = nullptr;
};

TEST_F(SupplyDepotTest, ADefaultDepotHealsHalfAPointASecondInHalfSecondStepsWithoutLimit) {
    // Makes std::rand repeat the same sequence in every run. The checks below do not depend on the
    // seed, only on a starting phase from 0 up to 1.
    std::srand(7);
    SupplyDepot* depot = depotAt(Pos3(10, 0, 10));
    EXPECT_TRUE(depot->getFlags() & OFHasUpdate);
    EXPECT_GE(depot->getLastUpdateTime(), 0.0f);
    EXPECT_LT(depot->getLastUpdateTime(), 1.0f);
    EXPECT_TRUE(depot->isHealing());
    EXPECT_FALSE(depot->isRepairing());
    EXPECT_FALSE(depot->isReloading());
    Rider player("p", 1, 1);
    // 50 missing points are far more than four seconds at half a point a second can restore, so he
    // stays in need of healing throughout.
    SeatedSoldier* s = soldier(player, Pos3(11.5f, 0, 10), 50.0f);
    log.clear();
    // Read before the loop because each update moves the last update time on.
    const float phase = depot->getLastUpdateTime();
    int steps = 0;
    for (int tick = 1; tick <= 120; ++tick) {
        WorldPref::mWorldTime = tick / 30.0;
        depot->handleUpdate(1.0f / 30, 0);
    }
    for (const std::string& call : log) {
        if (call.rfind("soldier.handleDamage", 0) != 0)
            continue;
        ++steps;
        // Healing is logged as negative damage, so the number after the first space is negated:
        // "soldier.handleDamage -0.25" gives 0.25. Sixteen ticks are 0.533 s and give 0.267, hence
        // the upper bound of 0.27.
        const float heal = -std::stof(call.substr(call.find(' ') + 1));
        EXPECT_GE(heal, 0.25f) << call;
        EXPECT_LE(heal, 0.27f) << call;
    }
    // An update as soon as more than half a second has passed: every 15 or 16 ticks.
    EXPECT_GE(steps, static_cast<int>((4.0f - phase) / (16.0f / 30))) << phase;
    // With a phase of 0.5 there are 3.5 s left: at least 6 updates if each waits 16 ticks, at most
    // 7 if each came after exactly half a second.
    EXPECT_LE(steps, static_cast<int>((4.0f - phase) / 0.5f)) << phase;
    // The sum matches the whole time from the phase to the last update, so the bit by which a step
    // overruns half a second is healed too and not lost.
    EXPECT_NEAR(hitPoints(s), 50.0f + 0.5f * (depot->getLastUpdateTime() - phase), 1e-3f);
    EXPECT_EQ(depot->getHealthStock(), -1.0f);
    EXPECT_EQ(log.end(), std::find_if(log.begin(), log.end(), [](const std::string& c) {
        return c.find("reloadAmmo") != std::string::npos || c.find("armor.heal") != std::string::npos;
    }));
    // The world time is global; without this, later tests would start at 4 s.
    WorldPref::mWorldTime = 0.0;

    // A client's depot never updates.
    setServer(false);
    EXPECT_FALSE(depotAt(Pos3(0, 0, 0))->getFlags() & OFHasUpdate);
}

TEST_F(SupplyDepotTest, ALimitedStockIsSpentOnlyOnMissingHitPointsAndGrowsBack) {
    // Stock, points healed per second and points grown back per second. Half a second offers 5,
    // but only the 3 missing points are charged: 100 - 3 = 97.
    crate->setHealth(100, 10, 1);
    SupplyDepot* depot = depotAt(Pos3(0, 0, 0));
    Rider player("p", 1, 1);
    SeatedSoldier* s = soldier(player, Pos3(1, 0, 0), 3.0f);
    EXPECT_EQ(update(depot), CallLog{"soldier.handleDamage -5"});
    EXPECT_EQ(depot->getHealthStock(), 97.0f);
    EXPECT_EQ(hitPoints(s), 100.0f);
    update(depot);  // a full soldier costs nothing; the stock grows by 0.5
    EXPECT_EQ(depot->getHealthStock(), 97.5f);

    // Too little stock: what is left is given and the stock is empty.
    crate->setHealth(2, 10, 0);
    SupplyDepot* small = depotAt(Pos3(0, 0, 0));
    Rider hurt("h", 2, 1);
    soldier(hurt, Pos3(0, 1, 0), 20.0f);
    // The first soldier is still in range, so the expected call is searched for instead of
    // comparing the whole log.
    CallLog calls = update(small);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "soldier.handleDamage -2"), calls.end());
    EXPECT_EQ(small->getHealthStock(), 0.0f);

    // Refills of 4 and 0.25 a second over half-second updates, with nobody near.
    for (auto [refill, grown] : {std::pair{4.0f, 2.0f}, std::pair{0.25f, 0.125f}}) {
        // 20 points a second over half a second are exactly the 10 in stock, so the first update
        // empties it. With the walker gone the following ones only refill: at 0.25 a second, 0.125
        // and then 0.25.
        crate->setHealth(10, 20, refill);
        SupplyDepot* empty = depotAt(Pos3(500, 0, 500));
        Rider far("f", 3, 1);
        SeatedSoldier* walker = soldier(far, Pos3(500, 0, 501), 50.0f);
        update(empty);
        EXPECT_EQ(empty->getHealthStock(), 0.0f) << refill;
        walker->setAbsolutePosition(Pos3(0, 0, 900));
        update(empty);
        EXPECT_EQ(empty->getHealthStock(), grown) << refill;
        update(empty);
        EXPECT_EQ(empty->getHealthStock(), 2 * grown) << refill;
        // far ends with this pass of the loop, and the manager would otherwise keep a dangling
        // pointer to it.
        players.removePlayer(&far);
    }
    // Heals below one point spend stock too.
    crate->setHealth(1, 0.1f, 0);
    SupplyDepot* trickle = depotAt(Pos3(0, 0, 700));
    Rider one("o", 4, 1);
    soldier(one, Pos3(0, 0, 700), 10.0f);
    update(trickle);
    // 0.1 a second over 0.5 s costs 0.05. Since 0.1 has no exact float value, the comparison
    // allows for rounding.
    EXPECT_FLOAT_EQ(trickle->getHealthStock(), 0.95f);
}

TEST_F(SupplyDepotTest, RoundsAreDueByRateAndTakenOnlyWhereTheyFit) {
    // Type 3, 30 rounds in stock, 2 a second, none growing back: one half-second update makes 1
    // round due.
    crate->addAmmoType(3, 30, 2, 0);
    // Unlimited stock at a rate of 0 counts as no healing at all.
    crate->setHealth(-1, 0, 0);
    SupplyDepot* depot = depotAt(Pos3(0, 0, 0));
    EXPECT_TRUE(depot->isReloading());
    EXPECT_FALSE(depot->isHealing());
    Rider player("p", 1, 1);
    soldier(player, Pos3(1, 0, 0));
    EXPECT_EQ(update(depot), CallLog{"rifle.reloadAmmo 1"});
    EXPECT_EQ(depot->getAmmoDue(), std::vector<int>{1});
    // The round was offered but the rifle took none, so the stock is untouched; only a round taken
    // is charged.
    EXPECT_EQ(depot->getAmmoStock(), std::vector<float>{30});
    rifle->loaded = 10;
    update(depot);
    EXPECT_EQ(depot->getAmmoStock(), std::vector<float>{29});
    // Another ammunition type is left alone.
    rifle->ammoType = 4;
    EXPECT_EQ(update(depot), CallLog());
}

TEST_F(SupplyDepotTest, TeamsAndSeatedSoldiersDecideWhoIsServed) {
    Rider blue("blue", 1, 1), red("red", 2, 2);
    soldier(blue, Pos3(0, 0, 1), 10.0f);
    soldier(red, Pos3(1, 0, 0), 10.0f);
    SupplyDepot* everyone = depotAt(Pos3(0, 0, 0));
    EXPECT_EQ(update(everyone).size(), 2u);
    crate->depotSettings().team = 1;
    SupplyDepot* blueOnly = depotAt(Pos3(0, 0, 0));
    EXPECT_EQ(update(blueOnly), CallLog{"soldier.handleDamage -0.25"});

    // A soldier seated in a vehicle: served by a depot on board the same vehicle only.
    crate->depotSettings().team = 0;
    PlayerControlObject* carrier = build(position("carrier", 0, {}));
    carrier->addChild(static_cast<SeatedSoldier*>(blue.defaultVehicle));
    // Out of reach of the depots at the origin, so an empty log shows that the seated blue soldier
    // is refused.
    static_cast<SeatedSoldier*>(red.defaultVehicle)->setAbsolutePosition(Pos3(100, 0, 100));
    EXPECT_EQ(update(everyone), CallLog());
    SupplyDepot* onBoard = depotAt(Pos3(0, 0, 0));
    carrier->addChild(onBoard);
    EXPECT_EQ(update(onBoard), CallLog{"soldier.handleDamage -0.25"});
}

TEST_F(SupplyDepotTest, VehiclesAreRepairedByTypeButNotOnceAbandonedAndExpired) {
    auto* tankTemplate = position("tank", 0, {});
    tankTemplate->settings().hasArmor = true;
    crate->addVehicleType("tank", 12, 5, 0);
    // No template has this name, but the entry keeps its place: the stock list below has a second
    // value, -1.
    crate->addVehicleType("nosuch", -1, 5, 0);
    crate->depotSettings().workOnVehicles = true;
    crate->depotSettings().workOnSoldiers = false;
    PlayerControlObject* tank = build(tankTemplate);
    tank->setTeam(1);
    auto* armour = static_cast<IArmor*>(tank->queryComponent(IID_IArmor, IID_IArmor));
    armour->setMaxHitPoints(100);
    armour->setHitPoints(97);
    SupplyDepot* depot = depotAt(Pos3(0, 0, 0));
    EXPECT_TRUE(depot->isRepairing());
    // The full 5 is offered even for a half-second update, while the stock pays only for the 3
    // missing points: 12 - 3 = 9.
    EXPECT_EQ(update(depot), CallLog{"armor.heal 5"});
    EXPECT_EQ(depot->getVehicleStock(), (std::vector<float>{9, -1}));
    tank->setTimeToLiveUnused(0.0f);
    EXPECT_EQ(update(depot), CallLog());
    tank->setTimeToLiveUnused(-1.0f);
    tank->setAbsolutePosition(Pos3(0, 0, 3));
    EXPECT_EQ(update(depot), CallLog());
}

TEST_F(SupplyDepotTest, TheHudAsksWhichServicesToShow) {
    crate->addAmmoType(3, -1, 1, 0);
    crate->addVehicleType("tank", -1, 5, 0);
    crate->depotSettings().workOnVehicles = true;
    crate->depotSettings().team = 1;
    // The tank has to be built before the depot, which looks its template up when it is made.
    PlayerControlObject* tank = build(position("tank", 0, {"rifle"}));
    SupplyDepot* depot = depotAt(Pos3(0, 0, 0));  // finds the tank's template by name
    Rider walker("w", 1, 1), enemy("e", 2, 2), driver("d", 3, 1);
    soldier(walker, Pos3(1, 0, 0));
    soldier(enemy, Pos3(1, 0, 0));
    soldier(driver, Pos3(50, 0, 0));
    // The driver's own soldier stays 50 away, so what he is shown depends on the tank: repair for
    // its type and ammunition for its rifle, but no healing.
    driver.vehicle = tank;
    struct Case {
        Rider* player;
        bool heal, repair, ammo;
    };
    const Case cases[] = {{&walker, true, false, true}, {&enemy, false, false, false}, {&driver, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player->name);
        EXPECT_EQ(depot->showHealIconInMenu(c.player), c.heal);
        EXPECT_EQ(depot->showRepairIconInMenu(c.player), c.repair);
        EXPECT_EQ(depot->showAmmoIconInMenu(c.player), c.ammo);
    }
    tank->setAbsolutePosition(Pos3(0, 0, 30));
    EXPECT_FALSE(depot->showRepairIconInMenu(&driver));
    EXPECT_FALSE(depot->showAmmoIconInMenu(&driver));
}

}  // namespace
}  // namespace tarvos::test
