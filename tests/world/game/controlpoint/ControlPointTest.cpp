// Control points on the server and on clients: the capture rules tick by tick with players inside and
// outside the radius, the spawn groups and object spawners that follow the owner, scoring, the HUD notice,
// reset and the team geometry of the first child.
#include "tests/fakes/FakeMenus.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/support/PhysicsTick.h"
#include "tests/world/template/BaseTemplateTest.h"
#include "world/api/IObjectSpawner.h"
#include "world/api/WorldModules.h"
#include "world/game/controlpoint/ControlPoint.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tarvos::test {
namespace {

// Log that the spawners write to. A LoggingSpawner is constructed from its template alone and
// cannot be handed the test's log, so the fixture points this at its own log first and sets it
// back to null at the end. setTeam and setActive use it unchecked, so they may run only while a
// fixture is alive.
CallLog* gSpawnerLog = nullptr;

class LoggingSpawner : public SimpleObject, public IObjectSpawner {
public:
    using SimpleObject::SimpleObject;
    void setTeam(int team) override { gSpawnerLog->push_back("spawner.setTeam " + std::to_string(team)); }
    void setActive(bool active) override { gSpawnerLog->push_back(std::string("spawner.setActive ") + (active ? "1" : "0")); }
    int getLastSpawned() override { return -1; }
    void dropSpawnedObject() override {}
    void reset() override {}
    void playEffectOnObjectSpawner() override {}
    int getHoldObjectId() override { return -1; }
};

class SpawnerTemplate : public TemplateKind<SpawnerTemplate, LoggingSpawner, CID_ObjectSpawnerTemplate> {};

// Who is where: a player's team, whether what it controls is inside the radius, and whether it lives.
struct Presence {
    int team;
    // The defaults keep the case table short: {1} is a living player of team 1 inside the radius,
    // {1, false} one outside it, {1, true, false} a dead one inside.
    bool inside = true;
    bool alive = true;
};

// Runs one point against fake managers. The constructor fills the fake spawn manager with groups 3
// and 4 and object spawner 7 and names them in the template "hill". A test then adjusts the
// template, calls makePoint, sets the players with place and moves time on with frames, which uses
// point unchecked and so needs makePoint first.
class ControlPointTest : public BaseTemplateTest {
protected:
    ControlPointTest() {
        gSpawnerLog = &log;
        classManager->registerServer(gwModule);
        EXPECT_TRUE(gwModule->init());
        makeSimpleTemplate("body");
        spawns.groups[3] = {};
        spawns.groups[4] = {};
        spawnerTemplate = SmartPtr<SpawnerTemplate>(new SpawnerTemplate());
        spawner = new LoggingSpawner(spawnerTemplate.get());
        spawns.addObjectSpawner(7, spawner);
        pointTemplate = makeTemplateOf<ControlPointTemplate>(CID_ControlPointTemplate, "hill");
        pointTemplate->controlPointSettings().spawnGroupId = 3;
        pointTemplate->controlPointSettings().secondSpawnGroupId = 4;
        pointTemplate->controlPointSettings().objectSpawnerId = 7;
    }
    ~ControlPointTest() override {
        // frames moves this global clock on; putting the old value back keeps later tests from
        // starting at a tick this one reached.
        WorldPref::mTickCount = mTickCount;
        // Objects go while the module is still open and the fakes, the slots and gSpawnerLog are
        // still in place: members are destroyed only after this body has run.
        manager().deleteAllRegisteredObjects();
        EXPECT_TRUE(gwModule->close());
        gSpawnerLog = nullptr;
    }

    // Makes the point that frames drives from now on; one made earlier is no longer updated.
    // Clearing the log last drops the calls made during creation, so expectations see only what
    // follows.
    ControlPoint* makePoint() {
        point = makeSimpleObject<ControlPoint>(pointTemplate);
        log.clear();
        return point;
    }
    // Replaces the players by those given.
    void place(const std::vector<Presence>& presences) {
        // The fake manager holds bare pointers to players that team owns, so its list is emptied
        // before they are destroyed.
        players.players.clear();
        team.clear();
        for (const Presence& p : presences) {
            auto& player = team.emplace_back(std::make_unique<TeamPlayer>("p", static_cast<int>(team.size()), p.team));
            player->alive = p.alive;
            player->vehicle = makeSimpleObject(templates().getTemplate("body"));
            // The radius is not set in this fixture, so the template's own has to lie between 3
            // and 20 for these two distances to mean inside and outside.
            player->vehicle->setAbsolutePosition(Pos3(p.inside ? 3.0f : 20.0f, 0, 0));
            players.players.push_back(player.get());
        }
    }
    // Frames, each after a tick of the world clock.
    void frames(int count, float dt = kTick) {
        for (int i = 0; i < count; ++i) {
            // The tick comes first because the point looks at the players only when the count has
            // changed. A test that wants a frame without a tick calls handleFrameUpdate itself.
            ++WorldPref::mTickCount;
            point->handleFrameUpdate(dt);
        }
    }
    // rfind with position 0 tests only the start of each line. Every rewarded attacker leaves one
    // such line, so two players taking the point give 2.
    int scores() const { return static_cast<int>(std::count_if(log.begin(), log.end(),
        [](const std::string& line) { return line.rfind("game.handleScore 1 null -1 -1", 0) == 0; })); }

    SmartPtr<IModule> gwModule{newObjTemplGWModule()};
    FakeGWSpawnPointManager spawns;
    FakePlayerManager players;
    FakeGamePlayPage hud{log};
    ControlPointTemplate* pointTemplate = nullptr;
    ControlPoint* point = nullptr;
    SmartPtr<SpawnerTemplate> spawnerTemplate;
    LoggingSpawner* spawner = nullptr;
    std::vector<std::unique_ptr<TeamPlayer>> team;

private:
    unsigned int mTickCount = WorldPref::mTickCount;
    ScopedSlot<ISpawnPointManager*> mSpawnSlot{spawnPointManager, &spawns};
    ScopedSlot<IPlayerManager*> mPlayerSlot{playerManager, &players};
    ScopedSlot<quor::gw::IGamePlayPage*> mHudSlot{quor::gw::gamePlayPage, &hud};
};

// One row of the rule table: settings changes the defaults (null leaves them), the phases run one
// after the other on the same point, and the remaining members are expected after the last phase.
// Nothing is compared between phases.
struct CaptureCase {
    const char* name;
    std::function<void(ControlPointTemplate&)> settings;
    // Phases: who is there, for how many ticks of 1/30 s.
    std::vector<std::pair<std::vector<Presence>, int>> phases;
    int team, state, gettingTeam;
    float getTimer;
    bool enabled;
    // The teams of the first and the second spawn group.
    int spawnGroupTeam, secondGroupTeam;
    int scores;
};

// The templates' times are 5 s to take and to lose.
constexpr int kSecond = 30;

// The edges are counted in ticks. 5 s are 150 ticks: after 149 there is still 1/30 s to go and the
// point is in Getting or Losing, while 152 are past the end. When a different team moves in, its
// first tick only restarts the timer at 5, and its second is the first to count.
TEST_F(ControlPointTest, CaptureRules) {
    const CaptureCase cases[] = {
        {"two attacking teams freeze a half-taken point", nullptr, {{{{1}}, kSecond}, {{{1}, {2}}, 3 * kSecond}}, 0,
            ControlPoint::Getting, 1, 5 - kSecond * kTick, false, -1, -1, 0},
        {"one player is not enough when two must take it",
            [](ControlPointTemplate& t) { t.controlPointSettings().minNrToTakeControl = 2; },
            {{{{1}, {1, false}}, 3 * kSecond}}, 0, ControlPoint::Lost, 0, 5.0f, false, -1, -1, 0},
        {"another team starts from the full time", nullptr, {{{{2}}, kSecond}, {{{1}}, 1}}, 0, ControlPoint::Getting, 0,
            5.0f, false, -1, -1, 0},
        {"and takes its first tick the tick after", nullptr, {{{{2}}, kSecond}, {{{1}}, 2}}, 0, ControlPoint::Getting,
            1, 5 - kTick, false, -1, -1, 0},
        {"held alone a tick short of the time: not yet taken", nullptr, {{{{1}, {1}}, 5 * kSecond - 1}}, 0,
            ControlPoint::Getting, 1, kTick, false, -1, -1, 0},
        {"held alone until the tick after the time ran out: taken", nullptr, {{{{1}, {1}}, 5 * kSecond + 2}}, 1,
            ControlPoint::Controlled, 1, 5.0f, true, 1, -1, 2},
        {"no time to take: the first tick takes it and scores every attacker inside",
            [](ControlPointTemplate& t) { t.controlPointSettings().timeToGetControl = 0; },
            {{{{1}, {1}, {1, false}, {1, true, false}, {2, false}}, 1}}, 1, ControlPoint::Controlled, 0, 0.0f, true, 1,
            -1, 2},
        {"team 2 takes the second spawn group, the first stays",
            [](ControlPointTemplate& t) { t.controlPointSettings().timeToGetControl = 0; }, {{{{2}}, 1}}, 2,
            ControlPoint::Controlled, 0, 0.0f, true, -1, 2, 1},
        {"only team 2 may take it, and nobody scores",
            [](ControlPointTemplate& t) {
                t.controlPointSettings().timeToGetControl = 0, t.controlPointSettings().onlyTakeableByTeam = 2;
            },
            {{{{1}}, 2}}, 0, ControlPoint::Lost, 0, 0.0f, false, -1, -1, 0},
        {"owned, both teams inside, no losing rule: held and enabled",
            [](ControlPointTemplate& t) {
                t.controlPointSettings().team = 1, t.controlPointSettings().loseControlWhenEnemyClose = false;
            },
            {{{{1}, {2}}, 3 * kSecond}}, 1, ControlPoint::Controlled, 0, 5.0f, true, 1, -1, 0},
        {"owned, both inside, disabled while the enemy is there",
            [](ControlPointTemplate& t) {
                // Disabling hands both groups to team 0. That is why this row expects 0 and 0,
                // while a point that was never enabled leaves them at the -1 the loop wrote.
                t.controlPointSettings().team = 1, t.controlPointSettings().loseControlWhenEnemyClose = false,
                t.controlPointSettings().disableIfEnemyInsideRadius = true;
            },
            {{{{1}, {2}}, 1}}, 1, ControlPoint::Controlled, 0, 5.0f, false, 0, 0, 0},
        {"no time to lose with defenders inside: the losing state is never entered",
            [](ControlPointTemplate& t) {
                t.controlPointSettings().team = 1, t.controlPointSettings().timeToLoseControl = 0;
            },
            {{{{1}, {2}}, 3 * kSecond}}, 1, ControlPoint::Controlled, 0, 5.0f, true, 1, -1, 0},
        {"no time to lose, attackers alone: lost at once",
            [](ControlPointTemplate& t) {
                // The loss takes up the whole tick: the attacker inside has not begun to take the
                // point, so the getting team is 0 and the timer is full.
                t.controlPointSettings().team = 1, t.controlPointSettings().timeToLoseControl = 0;
            },
            {{{{2}}, 1}}, 0, ControlPoint::Lost, 0, 5.0f, false, 0, 0, 0},
        {"attackers wear an owned point down, disabled while losing",
            [](ControlPointTemplate& t) {
                t.controlPointSettings().team = 1, t.controlPointSettings().disableWhenLosingControl = true;
            },
            {{{{2}}, 2 * kSecond}}, 1, ControlPoint::Losing, 0, 5.0f, false, 0, 0, 0},
        {"left alone, the losing time runs out with the rule: lost the tick after",
            [](ControlPointTemplate& t) {
                t.controlPointSettings().team = 1, t.controlPointSettings().loseControlWhenNotClose = true;
            },
            {{{}, 5 * kSecond + 2}}, 0, ControlPoint::Lost, 0, 5.0f, false, 0, 0, 0},
        {"left alone, the losing time not yet out: losing but enabled",
            [](ControlPointTemplate& t) {
                t.controlPointSettings().team = 1, t.controlPointSettings().loseControlWhenNotClose = true;
            },
            {{{}, 5 * kSecond - 1}}, 1, ControlPoint::Losing, 0, 5.0f, true, 1, -1, 0},
        {"left alone without the rule it stays", [](ControlPointTemplate& t) { t.controlPointSettings().team = 1; },
            {{{}, 6 * kSecond}}, 1, ControlPoint::Controlled, 0, 5.0f, true, 1, -1, 0},
        {"only team 2 may take or lose it: absence never loses it",
            [](ControlPointTemplate& t) {
                // 210 ticks are well past the 150 of the losing time, yet the restriction to team
                // 2 wins over loseControlWhenNotClose.
                t.controlPointSettings().team = 1, t.controlPointSettings().loseControlWhenNotClose = true,
                t.controlPointSettings().onlyTakeableByTeam = 2;
            },
            {{{}, 7 * kSecond}}, 1, ControlPoint::Controlled, 0, 5.0f, true, 1, -1, 0},
    };
    for (const CaptureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one template, so the settings that rows change are put back here first.
        // A row that touches a further setting needs a line here too, or it leaks into the rows
        // after it.
        pointTemplate->controlPointSettings().team = 0;
        pointTemplate->controlPointSettings().timeToGetControl = 5;
        pointTemplate->controlPointSettings().timeToLoseControl = 5;
        pointTemplate->controlPointSettings().minNrToTakeControl = 1;
        pointTemplate->controlPointSettings().onlyTakeableByTeam = 0;
        pointTemplate->controlPointSettings().loseControlWhenEnemyClose = true;
        pointTemplate->controlPointSettings().loseControlWhenNotClose = false;
        pointTemplate->controlPointSettings().disableIfEnemyInsideRadius = false;
        pointTemplate->controlPointSettings().disableWhenLosingControl = false;
        // -1 is neither a team nor the neutral 0, so a group still at -1 at the end shows that the
        // point has not written to it.
        spawns.groups[3].team = -1;
        spawns.groups[4].team = -1;
        if (c.settings)
            c.settings(*pointTemplate);
        // Comes after the settings because the point takes its starting team from the template.
        makePoint();
        for (const auto& [presences, count] : c.phases) {
            place(presences);
            frames(count);
        }
        EXPECT_EQ(point->getTeam(), c.team);
        EXPECT_EQ(point->getState(), c.state);
        EXPECT_EQ(point->getGettingTeam(), c.gettingTeam);
        EXPECT_NEAR(point->getGetTimer(), c.getTimer, 1e-4f);
        EXPECT_EQ(point->getEnabled(), c.enabled);
        EXPECT_EQ(spawns.groups[3].team, c.spawnGroupTeam);
        EXPECT_EQ(spawns.groups[4].team, c.secondGroupTeam);
        EXPECT_EQ(scores(), c.scores) << testing::PrintToString(log);
        EXPECT_EQ(point->getAreaValueTeam1(), 0u);
    }
}

// With a take time of 0 one tick does the whole capture, so the log can be compared line by line,
// order included: the HUD first, then the spawner gets its team before it is switched on, and the
// score comes last.
TEST_F(ControlPointTest, TakingSwitchesSpawnersAndTellsTheHud) {
    pointTemplate->controlPointSettings().timeToGetControl = 0;
    pointTemplate->setAreaValue(3);
    makePoint();
    EXPECT_EQ(point->getIndex(), 0);
    place({{1}});
    frames(1);
    const std::vector<std::string> expected{"hud.controlPointChange 0 1 0", "spawner.setTeam 1", "spawner.setActive 1",
        "game.handleScore 1 null -1 -1"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(point->getAreaValueTeam1(), 3u);
    EXPECT_EQ(point->getAreaValueTeam2(), 3u);

    // A reset to a neutral template: neutral, disabled, its groups back at team 0.
    log.clear();
    point->reset();
    EXPECT_EQ(point->getTeam(), 0);
    EXPECT_EQ(point->getState(), ControlPoint::Lost);
    EXPECT_FALSE(point->getEnabled());
    EXPECT_EQ(spawns.groups[3].team, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"spawner.setTeam 0", "spawner.setActive 0"}));
    // Outside play the change is not announced.
    game.status = 3;
    log.clear();
    point->setTeam(2);
    // Covers more than the HUD: setTeam on the disabled point leaves the spawner alone as well.
    EXPECT_TRUE(log.empty());
}

// Who is inside changes only with a tick: the frames between two ticks wait for the next one, which steps
// the timers by every frame's time.
TEST_F(ControlPointTest, FramesBetweenTicksStepWithTheNextTick) {
    makePoint();
    place({{1}});
    frames(1, kTick / 2);
    EXPECT_EQ(point->getState(), ControlPoint::Getting);
    EXPECT_NEAR(point->getGetTimer(), 5 - kTick / 2, 1e-5f);
    // The attacker steps out and back between two ticks: no frame saw the point empty.
    place({});
    // Called directly so that the tick count stands still: the point does not notice that the
    // attacker is gone and saves up this half tick.
    point->handleFrameUpdate(kTick / 2);
    EXPECT_EQ(point->getGettingTeam(), 1);
    place({{1}});
    frames(1, kTick / 2);
    EXPECT_EQ(point->getGettingTeam(), 1);
    // Half a tick from the first frame, then the saved half and the frame's own half with the
    // second tick: at 30 ticks a second that is 5 - 0.05 = 4.95.
    EXPECT_NEAR(point->getGetTimer(), 5 - 3 * kTick / 2, 1e-5f);

    // A reset steps again in the next frame, with the clock restarted at the tick it stepped last.
    point->reset();
    place({{2}});
    point->handleFrameUpdate(kTick);
    // No new tick has come, yet team 2 is seen and one tick's time comes off a full timer: nothing
    // from before the reset counts.
    EXPECT_EQ(point->getGettingTeam(), 2);
    EXPECT_NEAR(point->getGetTimer(), 5 - kTick, 1e-5f);
}

TEST_F(ControlPointTest, ClientsWaitForTheServersTeamUnlessItCannotChange) {
    // Has to come before makePoint, since the point settles at creation whether it asks for frame
    // updates.
    setServer(false);
    pointTemplate->controlPointSettings().team = 2;
    makePoint();
    // -1 means not told yet: the template's team 2 is not used until the server has spoken.
    EXPECT_EQ(point->getTeam(), -1);
    EXPECT_FALSE(point->getFlags() & OFHasFrameUpdate);
    // The first team from the server is not announced.
    point->setTeam(1);
    EXPECT_EQ(point->getTeam(), 1);
    EXPECT_TRUE(log.empty());
    place({{2}});
    frames(10);
    EXPECT_EQ(point->getTeam(), 1);

    // With a team that cannot change there is nothing to wait for: the client takes the template's
    // 2 at once, and setTeam turns 1 down.
    pointTemplate->controlPointSettings().unableToChangeTeam = true;
    makePoint();
    EXPECT_EQ(point->getTeam(), 2);
    point->setTeam(1);
    EXPECT_EQ(point->getTeam(), 2);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace tarvos::test
