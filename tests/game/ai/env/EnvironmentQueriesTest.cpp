/*
 * Checks what GWEnvironment answers about objects, units, sounds, strategic values and the ground
 * when its surroundings are fakes or absent. The tests place records through EnvTest, enter their
 * handles into the environment's grids by hand, and then query for a bot of side 1. Placing a
 * record alone does not make it findable: a grid must hold its handle, and most tests choose that
 * grid apart from the record's own side. Lists are often filled beforehand, which tells a query
 * that clears from one that appends or leaves the list untouched.
 */
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IInformationGrid.h"
#include "game/ai/env/GWEnvironment.h"
#include "game/api/IGame.h"
#include "rend/math/Frustum.h"
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeAIMainParts.h"
#include "tests/fakes/FakeStrategicAI.h"
#include "tests/game/ai/env/EnvTest.h"

#include <algorithm>

namespace tarvos::test {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Vec2;
using Handles = std::vector<unsigned int>;

// Members are built in the order they are declared, so the settings slot is already null when the
// environment's constructor runs and the default grid applies. Moving the environment above the
// slot would let settings left by others shape its grids.
class EnvironmentQueries : public EnvTest {
protected:
    EnvironmentQueries() {
        // The strategic test relies on this id: it is the index at which the fake strategic AI
        // looks up the bot's position.
        bot.id = 4;
        bot.side = 1;
    }
    Handles sorted(Handles handles) {
        std::sort(handles.begin(), handles.end());
        return handles;
    }
    // The side names the grid, not the record, so a test may put an enemy's record into grid 0.
    // The grid is used unchecked: pass sides 0 to 2, as others have none.
    void enter(unsigned int handle, int side, bool units = false) {
        environment.getInformationGrid(side, units)->addInfo(handle);
    }

    // No settings: a 32-cell grid over 4096 units.
    ScopedSlot<IAISettings*> mSettings{aiSettings, nullptr};
    GWEnvironment environment;
    FakeBot bot;
};

TEST_F(EnvironmentQueries, ItFillsItsSlotAndHasGridsForSidesZeroToTwoWhateverTheSidesCount) {
    // With two sides in the settings, three grids of each kind are still expected, since side 0
    // holds what both sides share.
    FakeAISettingsReader settings;  // two sides, a world of no size yet
    ScopedSlot<IAISettings*> slot(aiSettings, &settings);
    {
        // The inner block ends this environment's life before the last check. Its destructor
        // leaves the slot null; it does not put the fixture's environment back.
        GWEnvironment made;
        EXPECT_EQ(aiEnvironment, &made);
        for (int side : {0, 1, 2})
            for (bool units : {false, true}) {
                EXPECT_NE(made.getInformationGrid(side, units), nullptr) << side << units;
                EXPECT_NE(made.getInformationGrid(side, units), made.getInformationGrid(side, !units));
            }
        // One step outside either end of 0 to 2 gives null, so callers with an unchecked side must
        // test the pointer.
        for (int side : {-1, 3})
            EXPECT_EQ(made.getInformationGrid(side, true), nullptr);
    }
    EXPECT_EQ(aiEnvironment, nullptr);
}

// The three records lie within two units of each other, so position never decides: what is found
// depends on the side asked for.
TEST_F(EnvironmentQueries, SharedRecordsComeFirstAndSideZeroAsksItsGridOnce) {
    const unsigned int shared = place(Pos3(100.0f, 0.0f, 100.0f), 0.0f, 0);
    const unsigned int own = place(Pos3(101.0f, 0.0f, 100.0f), 0.0f, 1);
    const unsigned int other = place(Pos3(102.0f, 0.0f, 100.0f), 0.0f, 2);
    enter(shared, 0);
    enter(own, 1);
    enter(other, 2);
    // An orthographic view wide and deep enough to take in all three records.
    quor::tal2::Frustum all;
    all.setupOrtho(10000.0f, 10000.0f, -10000.0f, 10000.0f);
    all.transform(quor::tal2::Mat4::getIdentity());
    const struct {
        int side;
        // Side 1 gets grid 0 first and then its own, hence shared before own. Side 0 would list
        // shared twice if its grid were asked both as the common one and as its own. Sides 3 and
        // -1 have no grid and still get the shared records.
        Handles found;
    } cases[] = {{0, {shared}}, {1, {shared, own}}, {2, {shared, other}}, {3, {shared}}, {-1, {shared}}};
    for (const auto& c : cases) {
        Handles circle, view, rectangle;
        environment.getObjectsWithinRadius(circle, Pos3(100.0f, 0.0f, 100.0f), 20.0f, c.side, false, nullptr);
        environment.getObjectsWithinFrustum(view, all, c.side, false, nullptr);
        environment.getObjectsWithinRectangle(rectangle, Vec2(0.0f, 0.0f), Vec2(200.0f, 200.0f), c.side, false,
            nullptr);
        // Compared without sorting, because the order is part of what is checked.
        EXPECT_EQ(circle, c.found) << "side " << c.side;
        EXPECT_EQ(view, c.found) << "side " << c.side;
        EXPECT_EQ(rectangle, c.found) << "side " << c.side;
    }
    Handles units;
    environment.getObjectsWithinRadius(units, Pos3(100.0f, 0.0f, 100.0f), 20.0f, 1, true, nullptr);
    EXPECT_TRUE(units.empty()) << "the unit grids are apart";
}

TEST_F(EnvironmentQueries, TheQueriesThatFindNothingEmptyTheList) {
    const Pos3 at(100.0f, 0.0f, 100.0f);
    // A record right at the queried spot and a bot with a unit record: the empty answers below are
    // not for want of something nearby.
    enter(place(at, 0.0f, 1), 1);
    bot.equipment = place(at, 1.0f, 1, 0, {IPTUnit});
    // Refilled before every call, as a query that merely appended nothing would otherwise pass.
    Handles list{1, 2, 3};
    environment.getFriendlyObjects(list, at, &bot);
    EXPECT_TRUE(list.empty());
    list = {1};
    environment.getFixedWeapons(list, at, &bot);
    EXPECT_TRUE(list.empty());
    list = {1};
    environment.getRadioedObjects(list, &bot);
    EXPECT_TRUE(list.empty());
    list = {1};
    environment.getSuppliesNRepairs(list, &bot);
    EXPECT_TRUE(list.empty());
    list = {1};
    environment.getKnownObjects(list, at, 500.0f);
    EXPECT_TRUE(list.empty());
}

TEST_F(EnvironmentQueries, FriendlyUnitsAreTheBotsSidesUnitsWithinForty) {
    // Radius 0 leaves the position alone to decide: 39 units from the centre is inside 40, 41 is
    // not.
    const unsigned int near = place(Pos3(139.0f, 0.0f, 100.0f), 0.0f, 1, 0, {IPTUnit});
    const unsigned int far = place(Pos3(141.0f, 0.0f, 100.0f), 0.0f, 1, 0, {IPTUnit});
    const unsigned int enemy = place(Pos3(110.0f, 0.0f, 100.0f), 0.0f, 2, 0, {IPTUnit});
    // Near enough and in the unit grid, but it has no unit view.
    const unsigned int notUnit = place(Pos3(110.0f, 0.0f, 100.0f), 0.0f, 1);
    for (unsigned int h : {near, far, notUnit})
        enter(h, 1, true);
    // Goes into the shared grid, which side 1 also searches, so the enemy has to be turned down by
    // its record's side.
    enter(enemy, 0, true);
    Handles list{99};
    environment.getFriendlyUnits(list, Pos3(100.0f, 0.0f, 100.0f), &bot);
    EXPECT_TRUE(list.empty()) << "cleared, and nothing without the bot's vehicle record";
    // The bot's record is 141 units from the queried point, yet near is found: distance counts
    // from the position passed in, not from the bot.
    bot.equipment = place(Pos3(0.0f, 0.0f, 0.0f));
    list = {99};
    environment.getFriendlyUnits(list, Pos3(100.0f, 0.0f, 100.0f), &bot);
    EXPECT_EQ(list, Handles{near});
}

TEST_F(EnvironmentQueries, HardwareIsTheSidesUnitsWithinFiftyButTheBotsOwn) {
    const Pos3 at(500.0f, 0.0f, 500.0f);
    const unsigned int own = place(at, 2.0f, 1, 0, {IPTUnit});
    const unsigned int jeep = place(Pos3(540.0f, 0.0f, 500.0f), 2.0f, 1, 0, {IPTUnit});
    const unsigned int crate = place(Pos3(510.0f, 0.0f, 500.0f), 2.0f, 1);
    // At 53 units with radius 2 its edge is still 51 away, so adding the record's radius to the 50
    // does not bring it in.
    const unsigned int tooFar = place(Pos3(553.0f, 0.0f, 500.0f), 2.0f, 1, 0, {IPTUnit});
    for (unsigned int h : {own, jeep, crate, tooFar})
        enter(h, 1, true);
    Handles list{42};
    // The return value is the radius searched: 0 when the search did not take place, 50 when it
    // did. A refused search leaves the list as it was, a real one replaces it.
    EXPECT_EQ(environment.getHardware(list, at, &bot), 0.0f);
    EXPECT_EQ(list, Handles{42}) << "without a record the list stays";
    bot.equipment = own;
    EXPECT_EQ(environment.getHardware(list, at, &bot), 50.0f);
    EXPECT_EQ(list, Handles{jeep});
    // The overload with an explicit radius and side gets null as its last argument, so no record
    // is left out as the bot's own.
    environment.getHardware(list, at, 50.0f, 1, nullptr);
    EXPECT_EQ(sorted(list), sorted({own, jeep}));
}

TEST_F(EnvironmentQueries, EnemiesNeedTheBotsVehicleRecord) {
    // Settled: a negative radius without a record to take the default from appends nothing.
    Handles list{5};
    bot.equipment = 0;
    environment.getEnemyObjects(list, &bot, -1.0f);
    // A usable radius does not help when there is no bot.
    environment.getEnemyObjects(list, nullptr, 100.0f);
    EXPECT_EQ(list, Handles{5});
}

TEST_F(EnvironmentQueries, StrangeSoundsAreTheBotsOwnInOrder) {
    // Deliberately unsorted, so a sorted copy would fail; the 1 in the list must be gone as well.
    bot.sounds = {9, 3, 7};
    Handles list{1};
    environment.getNearbyStrangeSounds(list, Pos3(0.0f, 0.0f, 0.0f), &bot);
    EXPECT_EQ(list, (Handles{9, 3, 7}));
}

TEST_F(EnvironmentQueries, StrategicValuesComeFromTheBotsStrategicPositionOrTheirDefaults) {
    // Values are held by side first and kind second. Row 1 is read for the bot; the one entry in
    // row 2 shows that the side passed in picks the row.
    FakeStrategicObject area;
    area.values[1][0] = 3.5f;   // temperature
    area.values[1][1] = 0.25f;  // security
    area.values[1][2] = 0.5f;
    area.values[1][3] = 6.0f;
    area.values[1][4] = 7.0f;
    area.values[2][1] = 0.75f;
    FakeStrategicObjects objects;
    objects.objects[2] = &area;
    ScopedSlot<IAIStrategicObjectManager*> objectSlot(aiStrategicObjectManager, &objects);
    FakeStrategicSAI sai;
    const float strengths[6] = {1, 2, 3, 4, 5, 6};
    sai.enemyStrengths = strengths;
    // Bot 4 stands at strategic object 2, which is the area above. A query by bot goes from its
    // side to the strategic AI, from there by bot id to index 2, and then to row 1 of the area.
    sai.current[4] = 2;
    FakeAIMain main;
    // The first entry serves side 1; side 2 is left without a strategic AI for the last checks.
    main.sais[0] = &sai;
    ScopedSlot<IAIMain*> mainSlot(aiMain, &main);

    EXPECT_EQ(environment.getTemperature(&bot), 3.5f);
    EXPECT_EQ(environment.getSecurity(&bot), 0.25f);
    EXPECT_EQ(environment.getControl(&bot), 0.5f);
    EXPECT_EQ(environment.getFriendlyBattleStr(&bot), 6.0f);
    EXPECT_EQ(environment.getHostileBattleStr(&bot), 7.0f);
    EXPECT_EQ(environment.getSecurity(2, 2), 0.75f);
    // Compares addresses: the caller is handed the strategic AI's own array, not a copy.
    EXPECT_EQ(environment.getEnemyStrengths(&bot), strengths);
    // No strategic object at the index, or no strategic AI for the side: security 1, the rest 0.
    for (int index : {-1, 0, 5}) {
        EXPECT_EQ(environment.getSecurity(index, 1), 1.0f);
        EXPECT_EQ(environment.getTemperature(index, 1), 0.0f);
        EXPECT_EQ(environment.getControl(index, 1), 0.0f);
        EXPECT_EQ(environment.getFriendlyBattleStr(index, 1), 0.0f);
        EXPECT_EQ(environment.getHostileBattleStr(index, 1), 0.0f);
    }
    // The area does hold a security of 0.75 for side 2, but without a strategic AI the bot's
    // position is unknown, so the default 1 comes back.
    bot.side = 2;
    EXPECT_EQ(environment.getSecurity(&bot), 1.0f);
    EXPECT_EQ(environment.getHostileBattleStr(&bot), 0.0f);
    EXPECT_EQ(environment.getEnemyStrengths(&bot), nullptr);
}

TEST_F(EnvironmentQueries, WithoutTerrainOrPhysicsTheGroundIsFlatAtZero) {
    quor::tal2::Vec3 normal;
    EXPECT_EQ(environment.getHeightAndNormal(5.0f, 5.0f, normal), 0.0f);
    EXPECT_EQ(normal, quor::tal2::Vec3(0.0f, 1.0f, 0.0f));
    // Altitude is height above the ground, which here is the plain y of 7.
    EXPECT_EQ(environment.getAltitude(Pos3(1.0f, 7.0f, 1.0f)), 7.0f);
    EXPECT_EQ(environment.getGravity(), 0.0f);
    EXPECT_EQ(environment.getTickets(1), 0);
    EXPECT_EQ(environment.findControlPoint(Vec2(0.0f, 0.0f), Vec2(10.0f, 10.0f)), -1);
    // Without a game server there is nobody to damage or respawn.
    ScopedSlot<quor::gw::IGame*> noGame(quor::gw::game, nullptr);
    // No expectation follows: these two calls pass by returning with the game slot empty.
    environment.giveDamage(&record(place(Pos3(1.0f, 0.0f, 1.0f))), &bot, 10.0f);
    environment.teleportBot(bot.getPlayer());
}

}  // namespace
}  // namespace tarvos::test
