// The statistics page: the renderer's block and its figures, the engine's counters it resets, the
// allocation window, the local player's vehicle, the physics averages and the game's time and players.
#include "core/MemoryAllocator.h"
#include "game/view/ObjectStates.h"
#include "geom/collision/Bsp.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakePhysics.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/game/view/OverlayFixture.h"
#include "world/api/PhysicsStatistics.h"
#include "world/api/WorldPref.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using Lines = std::vector<std::string>;
using quor::tal2::WorldPref;

// Each case starts from the values in the three slots below: zeroed physics counters, a frame time
// of 0.5 s and a world time of 12.5. The expected texts rest on them, such as the rate of 200k
// triangles and the time of 12.50, so changing a slot changes figures in several cases.
class StatisticsPage : public OverlayFixture {
protected:
    // The first drawn() throws away what was recorded before, so the result holds the lines of
    // this one page.
    Lines page() {
        drawn();
        overlays().drawStats();
        return drawn();
    }
    // The page's lines that begin with the prefix.
    Lines pageWith(const std::string& prefix) {
        // Every call draws a whole page and so moves on whatever the page keeps between draws: two
        // calls are two pages, not two views of one. The prefix is plain text, so "500,4" also
        // matches "500,420"; a blank after it, as in "500,4 ", picks the single line.
        Lines lines;
        for (const std::string& line : page())
            if (line.rfind(prefix, 0) == 0)
                lines.push_back(line);
        return lines;
    }

    ScopedSlot<quor::tal2::world::PhysicsStatistics> mPhysicsSlot{quor::tal2::world::physicsStatistics, {}};
    ScopedSlot<float> mFrameTimeSlot{WorldPref::mFrameTime, 0.5f};
    ScopedSlot<double> mWorldTimeSlot{WorldPref::mWorldTime, 12.5};
};

TEST_F(StatisticsPage, TheRendererBlockNeedsTheRenderStatisticsAndDividesAsTheCountersSay) {
    EXPECT_TRUE(pageWith("260,").size() == 1u) << "only the particles line";
    renderer->keepsStats = true;
    // Static blocks, their size and buffers; dynamic ones; index buffers; draws and triangles; textures.
    const unsigned int counters[15] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 99999, 11, 2047, 4095, 14, 3072};
    std::copy(std::begin(counters), std::end(counters), renderer->stats);
    // The first ten counters, in array order. The triangles per draw call come out as 99999 / (9 +
    // 1) = 9999.9, shown as 10000; a division by the 9 calls alone would give 11111.
    EXPECT_EQ(pageWith("260,"), (Lines{"260,20 Num Static VB's: 1", "260,30 Static VB size: 2",
                                     "260,40 Num Static VertexBuff: 3", "260,50 Num Dynamic VB's: 4",
                                     "260,60 Dynamic VB size: 5", "260,70 Num Dynamic VertexBuff : 6",
                                     "260,80 Num Static IndexBuff : 7", "260,90 Num Dynamic IndexBuff : 8",
                                     "260,100 Num drawCalls: 9", "260,110 Num tris/drawCalls: 10000",
                                     "260,4 Particles: 0"}));
    // 99999 triangles in 0.5 s are 199998 a second, shown rounded as 200k. The sizes 2047 and 4095
    // appear as 2k and 4k, where a division by 1024 cut to a whole number would give 1k and 3k.
    EXPECT_EQ(pageWith("500,"),
        (Lines{"500,4 Tris/s: 200k", "500,20 Textures loaded: 11", "500,30 Total Size of textures loaded: 2k",
            "500,40 Available texture memory: 4k", "500,50 Num of texture switches: 14",
            "500,60 Size of textures loaded: 3k"}));
    EXPECT_EQ(pageWith("400,"), Lines{"400,4 Tris: 99999"});
    // A frame that took no time gives no rate (and no division by it).
    WorldPref::mFrameTime = 0.0f;
    EXPECT_EQ(pageWith("500,4 "), Lines{"500,4 Tris/s: 0k"});
}

TEST_F(StatisticsPage, TheCollisionCountersAreShownOnceAndReset) {
    quor::tal2::geom::Bsp::resetTotalCheckedFaces();  // an earlier case's ray casts may have counted faces
    quor::tal2::world::physicsStatistics.statCheckObjects = 5;
    quor::tal2::world::physicsStatistics.statCheckVectors = 7;
    setup().getFrameTiming().underflow = -1.5f;
    setup().getFrameTiming().overflow = 30.25f;
    setup().getFrameTiming().realPhyUpdateTime = 0.004f;
    // The underflow and overflow have one decimal: 30.25 lies exactly between two and becomes
    // 30.2. The update time is held in seconds and shown in milliseconds, 0.004 as 4.0.
    EXPECT_EQ(pageWith("100,"), (Lines{"100,4 CollFaces: 0", "100,40 CheckObjects: 5", "100,60 CheckVecs: 7",
                                     "100,80 Interpolation Uf:-1.5 Of:30.2 phy:4.0"}));
    // The field is read before another page is drawn, so this shows that the page above did the
    // reset.
    EXPECT_EQ(quor::tal2::world::physicsStatistics.statCheckObjects, 0.0f);
    EXPECT_EQ(pageWith("100,40"), Lines{"100,40 CheckObjects: 0"});
    // None of the fixture's slots holds the frame timing, so the case puts it back by hand.
    setup().getFrameTiming().underflow = setup().getFrameTiming().overflow =
        setup().getFrameTiming().realPhyUpdateTime = 0.0f;
}

TEST_F(StatisticsPage, TheAllocationWindowStartsAgainOnEveryHundredAndFirstPage) {
    auto& memory = quor::tal2::MemoryAllocator::getMemoryInfo();
    // The counter is a running total and the page shows its growth since the page before: 10 on
    // the first page, then 3 for each step of the loop.
    ScopedSlot<std::uint32_t> calls{memory.numNewCalls, 10};
    EXPECT_EQ(pageWith("8,124"), Lines{"8,124 Calls/frame: 10 Max: 10 Min: 10"});
    for (int page = 2; page <= 102; ++page) {
        memory.numNewCalls += 3;
        const Lines line = pageWith("8,124");
        // Page 1 left both extremes at 10; the growth of 3 lowers the minimum and leaves the
        // maximum.
        if (page == 2) {
            EXPECT_EQ(line, Lines{"8,124 Calls/frame: 3 Max: 10 Min: 3"});
        }
        if (page == 100) {
            EXPECT_EQ(line, Lines{"8,124 Calls/frame: 3 Max: 10 Min: 3"});
        }
        // The 10 of page 1 is still the maximum on page 100. Page 101 prints the bare starting
        // values, -1 and 999999, and its own growth of 3 does not enter them; page 102 is the
        // first to count in the new window.
        if (page == 101) {
            EXPECT_EQ(line, Lines{"8,124 Calls/frame: 3 Max: -1 Min: 999999"});
        }
        if (page == 102) {
            EXPECT_EQ(line, Lines{"8,124 Calls/frame: 3 Max: 3 Min: 3"});
        }
    }
}

TEST_F(StatisticsPage, TheVehicleBlockMeasuresSpeedFromTheProbeWhichMovesEvenInAFrameOfNoTime) {
    setup().localPlayers().set({7});
    mGameSlot.set(&game);
    FakePlayer pat("Pat", "Player", 7);
    // The id 7 ties the three together: the local player set, the game's player table and the
    // player whose vehicle is measured.
    game.players[7] = &pat;
    SmartPtr<SimpleObjectTemplate> jeepKind{new TemplateOf<SimpleObject, CID_SimpleObjectTemplate>("jeep")};
    IObject* jeep = pat.vehicle = make(*jeepKind);
    FakeTerrain terrain;
    terrain.material = 9;
    ScopedSlot<quor::tal2::geom::ITerrain*> terrainSlot{quor::tal2::geom::terrainBase, &terrain};
    struct Step {
        float frameTime;
        Pos3 at;
        Lines speed;
    };
    // From the probe's first place (0, 0, 0): 10 m in 0.5 s is 72 km/h.
    const Step steps[] = {{0.5f, Pos3(6, 0, 8), {"500,350 Speed: 72.000000"}}, {0.0f, Pos3(6, 0, 18), {}},
        {0.25f, Pos3(6, 5, 18), {"500,350 Speed: 72.000000"}}};
    // Step one covers the 10 m from (0, 0, 0) to (6, 0, 8). Step two takes no time and prints no
    // speed, yet the probe follows to (6, 0, 18). Step three then rises 5 m in 0.25 s, again 20
    // m/s or 72 km/h; had the probe stayed behind, the distance would be about 11.2 m and the
    // speed about 161 km/h.
    for (const Step& step : steps) {
        jeep->setAbsolutePosition(step.at);
        frameTime(step.frameTime);
        EXPECT_EQ(pageWith("500,350"), step.speed);
    }
    // The renderer keeps no statistics here, so the "500,4 Tris/s" line that this prefix would
    // match is absent.
    const Lines lines = pageWith("500,4");
    EXPECT_EQ(lines, (Lines{"500,420 Material: 9", "500,430 boundingRadius: 0.000000",
                         "500,440 position: 6.000000 5.000000 18.000000", "500,450 disabledFlag: 0"}));
    EXPECT_TRUE(pageWith("500,47").empty()) << "the shadow counters need the shadow manager";
    overlays().initShadowManager();
    // The unchecked cast relies on the fixture's overlays creating the fake manager in
    // initShadowManager().
    auto* shadows = static_cast<FakeShadowManager*>(overlays().getShadowManager());
    shadows->generated = 3;
    shadows->applied = 2;
    EXPECT_EQ(pageWith("500,4"), (Lines{"500,420 Material: 9", "500,430 boundingRadius: 0.000000",
                                     "500,440 position: 6.000000 5.000000 18.000000", "500,450 disabledFlag: 0",
                                     "500,470 Shadow gen: 3", "500,480 Shadow app: 2"}));
}

TEST_F(StatisticsPage, ThePhysicsAveragesAreClearedWhenTheirCounterPassesTwoHundred) {
    setup().localPlayers().set({7});  // no game: the physics line alone
    auto& physics = quor::tal2::world::physicsStatistics;
    physics.frames = 4;
    physics.sleepingParents = 2;
    physics.posAcc = 1;
    physics.rotSpeed = 8;
    // Each figure is a sum divided by frames: 2 / 4, 1 / 4, 0 / 4 and 8 / 4.
    EXPECT_EQ(pageWith("500,330"), Lines{"500,330 Sleeping:0.500000  pA:0.250000  pS:0.000000  rS:2.000000"});
    // With the page above this makes 200 pages. The counter that is passed counts pages, not the
    // frames field, which stays at 4 until page 201 clears the sums.
    for (int frame = 2; frame <= 200; ++frame)
        page();
    EXPECT_EQ(physics.frames, 4.0f);
    page();
    EXPECT_EQ(physics.frames, 0.0f);
    EXPECT_EQ(physics.sleepingParents, 0.0f);
    EXPECT_EQ(physics.rotSpeed, 0.0f);
    // A mean of no updates is 0.
    EXPECT_EQ(pageWith("500,330"), Lines{"500,330 Sleeping:0.000000  pA:0.000000  pS:0.000000  rS:0.000000"});
    setup().localPlayers().set({});
    EXPECT_TRUE(pageWith("500,").empty());
}

TEST_F(StatisticsPage, TheGameBlockShowsTheServersDelayOrTimeLimitOrTheClientsTime) {
    EXPECT_TRUE(pageWith("4,").empty());
    mGameSlot.set(&game);
    game.nrOfPlayers = 3;
    game.timeLimit = 600;
    game.delayBeforeStart = 2.5f;
    // A delay before the start is shown as a negative time and takes precedence over the time
    // limit, which is already set.
    EXPECT_EQ(pageWith("4,"), (Lines{"4,350 Time: -2.50", "4,360 NrOfPlayers: 3/64"}));
    game.delayBeforeStart = 0.0f;
    EXPECT_EQ(pageWith("4,350"), Lines{"4,350 Time:  12.50 / 600.00"});
    // The limit of 600 is still set, but a client shows the world time alone.
    game.isServer = false;
    game.isClient = true;
    EXPECT_EQ(pageWith("4,350"), Lines{"4,350 Time:  12.50"});
}

}  // namespace
}  // namespace tarvos::test
