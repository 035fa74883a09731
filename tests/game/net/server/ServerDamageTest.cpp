// Hits on the server: kills and team kills of the occupants, the hit indicator sent only to the occupant's own
// connection (the listen server's host sees his on the menu), kick-back, the last hitter credited, god mode and the
// friendly-fire ratios.
#include "tests/fakes/CountedFake.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/support/BuildVariant.h"
#include "tests/game/net/server/RulesFixture.h"

#include "game/ai/api/IAICollisionHandler.h"
#include "game/api/GwMenu.h"
#include "game/net/events/ObjectEvents.h"
#include "game/net/events/RuleEvents.h"

namespace tarvos::test::server_damage {
namespace {

using namespace quor::gw;
using quor::tal2::Pos3;

// Takes the place of the bots' collision handler and keeps what it is told about each damaging
// hit, except for the place. Timeouts are ignored.
struct RecordingCollisions : ai::IAICollisionHandler {
    void handleProjectileTimeout(quor::tal2::world::IObject*) override {}
    void handleProjectileDamage(quor::tal2::world::IObject* target, float damage, int attacker, int weapon,
        const Pos3&) override {
        hits.push_back({target, damage, attacker, weapon});
    }
    struct Hit {
        quor::tal2::world::IObject* target;
        float damage;
        int attacker, weapon;
    };
    std::vector<Hit> hits;
};

// The scene has a tank of team 2 with its driver, player 2, and two soldiers on foot 30 away: the
// enemy, player 3 of team 1, and the mate, player 4 of team 2. Each armour starts with 100 hit
// points, so a damage figure reads as a percentage.
class ServerDamage : public RulesFixture {
protected:
    ServerDamage() {
        tank = seat(*tankKind, {0.0f, 0.0f, 0.0f}, 2);
        tankArmour = &hitPoints(tank, 100.0f);
        Seating* driverSoldier = seat(*soldierKind, {0.0f, 0.0f, 0.0f}, 2);
        hitPoints(driverSoldier, 100.0f);
        driver = rider("Driver", 2, 2, driverSoldier, tank);
        // The connection has the driver's player id, 2, which is what ties him to it. Its event
        // manager is fetched at once, before a test adds another connection.
        server->parts().connections.add(2)->setJoined(true);
        driverEvents = &events();
        Seating* shooterSoldier = seat(*soldierKind, {0.0f, 0.0f, 30.0f}, 1);
        shooterArmour = &hitPoints(shooterSoldier, 100.0f);
        enemy = rider("Enemy", 3, 1, shooterSoldier);
        Seating* mateSoldier = seat(*soldierKind, {0.0f, 0.0f, 30.0f}, 2);
        mateArmour = &hitPoints(mateSoldier, 100.0f);
        mate = rider("Mate", 4, 2, mateSoldier);
        // Building the scene may already have written to the log, and the tests compare or count
        // its damage lines, so they have to start from an empty one.
        log.clear();
    }
    // The kinds of the driver's death messages his client got (4 a death, 5 one the kill feed leaves out).
    std::vector<unsigned int> driversDeaths() const {
        std::vector<unsigned int> kinds;
        for (const auto& event : driverEvents->added)
            if (const auto* score = dynamic_cast<const ScoreMsgEvent*>(event.get());
                score && score->mScorerId == 2 && (score->mKind == 4 || score->mKind == 5))
                kinds.push_back(score->mKind);
        return kinds;
    }
    // Each cast that succeeds adds 1, so other kinds of event in the same list do not disturb the
    // count.
    int hitEvents() const {
        int n = 0;
        for (const auto& event : driverEvents->added)
            n += dynamic_cast<const HitFromPosEvent*>(event.get()) != nullptr;
        return n;
    }

    Seating* tank = nullptr;
    FakeArmor* tankArmour = nullptr;
    FakeArmor* shooterArmour = nullptr;
    FakeArmor* mateArmour = nullptr;
    GWPlayer* driver = nullptr;
    GWPlayer* enemy = nullptr;
    GWPlayer* mate = nullptr;
    FakeGameEventManager* driverEvents = nullptr;
};

TEST_F(ServerDamage, DestroyingHitsKillTheOccupantsWithKillOrTeamKillScoring) {
    // A hit of 99.999 leaves about 0.001 of 100 hit points and still counts as destroying. An
    // enemy's kill sends the driver's death as kind 5, the others as 4. The mate is charged only
    // when team kills are allowed; as the listen server's host he gets the team kill in his score,
    // but his punishable count stays 0. Player 9 does not exist, so nobody is charged.
    struct Case {
        const char* name;
        int attacker;
        float damage;
        bool canTeamKill, local;
        std::vector<unsigned int> deaths;
        int teamKills, kills, teamKillCount;
    } cases[] = {
        {"EnemyNotDestroying", 3, 80.0f, true, false, {}, 0, 0, 0},
        {"EnemyLeavesExactlyTheMargin", 3, 99.999f, true, false, {5}, 0, 1, 0},
        {"MateWithoutTeamKill", 4, 100.0f, false, false, {4}, 0, 0, 0},
        {"MateTeamKill", 4, 100.0f, true, false, {4}, 1, 0, 1},
        {"HostIsNeverCharged", 4, 100.0f, true, true, {4}, 1, 0, 0},
        {"NoAttacker", 9, 100.0f, true, false, {4}, 0, 0, 0},
    };
    // Full friendly fire is needed here: at the fixture's own ratio a mate's 10 becomes 8, so his
    // 100 would reach the tank as 80 and not destroy it.
    rules().vehicleFFRatio = 1.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        driverEvents->added.clear();
        // A deadly case changes the occupant, his life and the armour, so all of it is put back by
        // hand before each hit. Leaving one out would let a case pass or fail on what the one
        // before it did.
        tank->player = driver;
        driver->setIsAlive(true);
        tankArmour->destroyed = false;
        mate->setTeamKillCount(0);
        mate->setRoundCounter(GWPlayer::kTKs, 0);
        enemy->setRoundCounter(GWPlayer::kKills, 0);
        players.localHuman = c.local ? mate : nullptr;
        server->giveDamage(tank, c.damage, c.attacker, c.attacker == 3 ? 1 : 2, 77, {0.0f, 0.0f, 10.0f}, 5, false,
            c.canTeamKill);
        EXPECT_EQ(driversDeaths(), c.deaths);
        EXPECT_EQ(driver->getIsAlive(), c.deaths.empty());
        EXPECT_EQ(mate->getRoundCounter(GWPlayer::kTKs), c.teamKills);
        EXPECT_EQ(enemy->getRoundCounter(GWPlayer::kKills), c.kills);
        EXPECT_EQ(mate->getTeamKillCount(), c.teamKillCount);
        EXPECT_EQ(mate->getPendingTeamKills(), c.teamKillCount);
        // The record holds the team killer's id with 256 added while the kill is still pending, so
        // the mate's gives 4 + 256 = 260. Without a punishable team kill it stays at -1.
        EXPECT_EQ(driver->getTeamKillerRecord(), c.teamKillCount ? 4 + 256 : -1);
        // The record and the pending count are cleared at the end of each round of the loop, as
        // the resets at its top do not cover them.
        driver->setTeamKillerRecord(-1);
        mate->setPendingTeamKills(0);
        EXPECT_EQ(std::count_if(log.begin(), log.end(),
                      [](const std::string& line) { return line.rfind("armor.damage", 0) == 0; }) > 0,
            true)
            << "the tank takes the damage";
    }
    players.localHuman = nullptr;
}

TEST_F(ServerDamage, TheHitIndicatorGoesToTheOccupantsConnectionOnly) {
    server->parts().connections.add(9)->setJoined(true);
    // The hit comes from z = -10 and the tank stands at the origin, hence the sector for behind.
    // The strength is a share of 255: 0.75 of it is 191.25, cut to 191.
    server->giveDamage(tank, 80.0f, 3, 1, 77, {0.0f, 0.0f, -10.0f}, -1, false, true);
    ASSERT_EQ(hitEvents(), 1);
    const auto* hit = driverEvents->lastAdded<HitFromPosEvent>();
    EXPECT_EQ(hit->sector(), 4) << "from behind";
    EXPECT_EQ(hit->strength(), 191);
    // After the add above, events() gives the manager of connection 9, not the driver's.
    EXPECT_TRUE(events().added.empty()) << "another connection hears nothing";
}

// On a listen server the host's own hit shows on his menu; the server program has no local player to show it to.
TEST_F(ServerDamage, TheHostsOwnHitShowsOnHisMenuInsteadOfAnEvent) {
    FakeGwMenu menu;
    CallLog shown;
    menu.log = &shown;
    ScopedSlot<GwMenu*> menuSlot{gwMenu, &menu};
    players.localHuman = driver;
    server->giveDamage(tank, 80.0f, 3, 1, 77, {0.0f, 0.0f, -10.0f}, -1, false, true);
    players.localHuman = nullptr;
    EXPECT_EQ(hitEvents(), 0);
    // The same hit as in the test before, but the menu gets its strength as the share 0.75, not as
    // the 191 of the event, and its direction as 5 where the event has sector 4.
    EXPECT_EQ(shown, kServerBuild ? CallLog{} : CallLog{"menu.hitFromPos 5 0.75"});
}

TEST_F(ServerDamage, ATeamMatesHitCostsHimKickBackAboveTheSmallestShare) {
    struct Case {
        float kickBack;
        int lines;
    } cases[] = {{0.5f, 1}, {0.001f, 0}, {0.0f, 0}};
    // With full friendly fire the tank takes the whole 10, so a kick-back of 0.5 costs the mate
    // exactly 5. A share of 0.001 would be 0.01 and is dropped altogether, just as zero is. The
    // four hits come to 40 and leave the tank standing throughout.
    rules().vehicleFFRatio = 1.0f;
    const auto kickBacks = [this] {
        std::vector<float> amounts;
        // Reads the list and empties it in one step, so that each expectation sees only the hit
        // just before it.
        for (const FakeArmor::Taken& taken : std::exchange(mateArmour->taken, {}))
            amounts.push_back(taken.amount);
        return amounts;
    };
    for (const Case& c : cases) {
        rules().kickBack = c.kickBack;
        server->giveDamage(tank, 10.0f, 4, 2, 77, {0.0f, 0.0f, 10.0f}, -1, true, true);
        EXPECT_EQ(kickBacks(), c.lines ? std::vector<float>{5.0f} : std::vector<float>{}) << c.kickBack;
    }
    // Back to the share that did cost him 5 in the loop, so that the flag of false in the call is
    // the only thing left that can prevent it.
    rules().kickBack = 0.5f;
    server->giveDamage(tank, 10.0f, 4, 2, 77, {0.0f, 0.0f, 10.0f}, -1, false, true);
    EXPECT_TRUE(kickBacks().empty()) << "kick-back not allowed";
}

TEST_F(ServerDamage, DamageByTheRulesIsCreditedToTheLastHitter) {
    // The hit below names no attacker (-1), so the server takes the player kept in the armour. He
    // is both passed on with the damage and given the kill, since 100 destroys the tank.
    tankArmour->lastHitPlayer = 3;
    tankArmour->values["setLastHitDamageType"] = 55.0f;
    server->giveDamage(tank, 100.0f, -1, -1, -1, {0.0f, 0.0f, 0.0f}, -1, false, true);
    ASSERT_EQ(tankArmour->taken.size(), 1u);
    EXPECT_EQ(tankArmour->taken[0].amount, 100.0f);
    EXPECT_EQ(tankArmour->taken[0].attacker, 3);
    EXPECT_EQ(enemy->getRoundCounter(GWPlayer::kKills), 1);
}

TEST_F(ServerDamage, GodModeAndFriendlyFireShapeTheDamage) {
    Seating* mateSoldier = static_cast<Seating*>(mate->getDefaultVehicle());
    // Of 10 from a mate the tank takes 8 and a soldier on foot 3, by separate ratios, and a splash
    // on a vehicle has one more of its own. Team 0 is nobody's mate, so its damage is not reduced.
    struct Case {
        const char* name;
        quor::tal2::world::IObject* target;
        int team;
        bool splash;
        float expected;
    } cases[] = {{"EnemyOnTank", tank, 1, false, 10.0f}, {"MateOnTank", tank, 2, false, 8.0f},
        {"MateOnTankSplash", tank, 2, true, 10.0f * rules().vehicleFFRatioOnSplash},
        {"MateOnSoldier", mateSoldier, 2, false, 3.0f}, {"NoTeam", mateSoldier, 0, false, 10.0f}};
    mateSoldier->team = 2;
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(server->parts().combat.calcDamage(c.target, 10.0f, c.team, c.splash), c.expected) << c.name;
    // God mode covers only what belongs to the local human: the tank he drives and also his
    // soldier, even though he is sitting in the tank. The mate's soldier still takes the full 10.
    server->setGodMode(true);
    players.localHuman = driver;
    EXPECT_EQ(server->parts().combat.calcDamage(tank, 10.0f, 1, false), 0.0f) << "the host's vehicle";
    EXPECT_EQ(server->parts().combat.calcDamage(driver->getDefaultVehicle(), 10.0f, 1, false), 0.0f)
        << "the host's soldier";
    EXPECT_EQ(server->parts().combat.calcDamage(mateSoldier, 10.0f, 1, false), 10.0f);
    players.localHuman = nullptr;
}

TEST_F(ServerDamage, AHitThatDamagesCountsForTheShooterAndTellsTheBots) {
    RecordingCollisions collisions;
    ScopedSlot<ai::IAICollisionHandler*> slot{ai::aiCollisionHandler, &collisions};
    server->giveDamage(tank, 20.0f, 3, 1, 77, {0.0f, 0.0f, 10.0f}, -1, false, true);
    // The count is kept by weapon, here 77. at() throws if the shooter has no entry for it, so a
    // hit that was not counted fails the test too.
    EXPECT_EQ(enemy->getBulletsGivingDamage().at(77), 1);
    ASSERT_EQ(collisions.hits.size(), 1u);
    EXPECT_EQ(collisions.hits[0].target, tank);
    EXPECT_EQ(collisions.hits[0].attacker, 3);
    EXPECT_EQ(collisions.hits[0].weapon, 77);
}

TEST_F(ServerDamage, AComponentWithoutMaximumShowsTheStrongestHit) {
    // With a maximum of 0 there is nothing to measure the 20 against, so the indicator falls back
    // to 191, the same strength as a hit of 80 on 100 hit points gives.
    tankArmour->values["setMaxHitPoints"] = 0.0f;
    server->giveDamage(tank, 20.0f, 3, 1, 77, {0.0f, 0.0f, 10.0f}, -1, false, true);
    ASSERT_EQ(hitEvents(), 1);
    EXPECT_EQ(driverEvents->lastAdded<HitFromPosEvent>()->strength(), 191);
}

TEST_F(ServerDamage, NothingOutsideThePlayingStatusOrWithoutArmour) {
    // This tank has no armour set up at all, so the hit must end without touching any. It is made
    // while the round is being played, which leaves the missing armour as the only reason.
    Seating* bare = seat(*tankKind, {5.0f, 0.0f, 5.0f});
    server->giveDamage(bare, 20.0f, 3, 1, 77, {0.0f, 0.0f, 0.0f}, -1, false, true);
    server->setGameStatus(GSPreGame);
    server->giveDamage(tank, 20.0f, 3, 1, 77, {0.0f, 0.0f, 0.0f}, -1, false, true);
    EXPECT_TRUE(tankArmour->taken.empty());
    EXPECT_TRUE(damageLines().empty());
    // The status goes back to playing before the last hit, so that only the destroyed flag can
    // stop it.
    tankArmour->destroyed = true;
    server->setGameStatus(GSPlaying);
    server->giveDamage(tank, 20.0f, 3, 1, 77, {0.0f, 0.0f, 0.0f}, -1, false, true);
    EXPECT_EQ(hitEvents(), 0) << "a destroyed component takes no more hits";
}

}  // namespace
}  // namespace tarvos::test::server_damage
