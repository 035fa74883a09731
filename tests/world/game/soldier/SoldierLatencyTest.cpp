// Where a remote shooter saw the soldier: a step back through the last sixteen positions by the class-wide
// latency and the shooter's ping, within the limits; the current position wherever no step back applies.
#include "tests/fakes/FakePlayers.h"
#include "tests/support/PhysicsTick.h"
#include "tests/support/ScopedSlot.h"
#include "tests/world/game/soldier/SoldierTest.h"

namespace tarvos::test {
namespace {

class SoldierLatencyTest : public SoldierTest {
protected:
    SoldierLatencyTest() {
        soldier = makeSoldier(makeSoldierTemplate("target"));
        // Twenty ticks walking along x, one unit a tick: the history holds 4 to 19, the latest last.
        for (int i = 0; i < 20; ++i) {
            soldier->setAbsolutePosition(Pos3(static_cast<float>(i), 0, 0));
            soldier->handleUpdate(kTick, 0);
        }
        soldier->setAbsolutePosition(Pos3(100, 0, 0));
        shooter.remote = true;
    }

    GWSoldier* soldier = nullptr;
    TeamPlayer shooter{"sniper", 3, 2};
    ScopedSlot<float> latency{GWSoldierTemplate::latency, 0.1f};
};

TEST_F(SoldierLatencyTest, TheShooterSeesTheSoldierWhereLatencyAndPingPutHim) {
    struct Case {
        const char* name;
        float latency;
        int ping;
        bool remote, server;
        float x;
    };
    for (const Case& c : {Case{"4.5 ticks back", 0.1f, 50, true, true, 14.5f},
             Case{"a ping of 900 ms counts as 200", 0.1f, 900, true, true, 10.0f},
             Case{"more than 14 ticks count as 14", 0.5f, 0, true, true, 5.0f},
             Case{"latency 0", 0.0f, 50, true, true, 100.0f},
             Case{"a local shooter", 0.1f, 50, false, true, 100.0f},
             Case{"on a client", 0.1f, 50, true, false, 100.0f}}) {
        SCOPED_TRACE(c.name);
        latency.set(c.latency);
        shooter.ping = c.ping;
        shooter.remote = c.remote;
        setServer(c.server);
        EXPECT_NEAR(soldier->getLatencyPosition(&shooter).x, c.x, 1e-3f);
    }
    setServer(true);
    EXPECT_EQ(soldier->getLatencyPosition(nullptr).x, 100.0f);
}

TEST_F(SoldierLatencyTest, ASeatedSoldierIsWhereHeIsNow) {
    SimpleObject* vehicle = makeSimpleObject(makeSimpleTemplate("jeep"));
    vehicle->addChild(soldier);
    shooter.ping = 50;
    EXPECT_EQ(soldier->getLatencyPosition(&shooter).x, soldier->getAbsolutePosition().x);
    EXPECT_NE(soldier->getLatencyPosition(&shooter).x, 14.5f);
    vehicle->removeChild(soldier);
    EXPECT_NEAR(soldier->getLatencyPosition(&shooter).x, 14.5f, 1e-3f);
}

}  // namespace
}  // namespace tarvos::test
