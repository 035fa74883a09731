// The access codes against a local player of team 1 whose team holds 300 tickets: what each code switches,
// prints and costs, and every ticket taken counted as a team kill of the player.
#include "tests/fakes/FakeAIMainParts.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakePhysics.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/support/ScopedSlot.h"

#include "game/ai/api/AIRegistries.h"
#include "game/ai/console/AccessCodes.h"
#include "game/ai/main/AIMain.h"

#include <gtest/gtest.h>

namespace tarvos::test::access_codes {
namespace {

using namespace quor::gw::ai;
using quor::tal2::SmartPtr;

// Keeps the flag in a public field, so a test can read what a code switched. The inherited
// constructors let it be built from the call log.
struct SpawnGame : FakeGame {
    using FakeGame::FakeGame;
    void setSpawnAtCameraPosition(bool on) override { spawnAtCamera = on; }
    bool getSpawnAtCameraPosition() override { return spawnAtCamera; }
    bool spawnAtCamera = false;
};

// The stored flag has to be readable through the getter too, because the same code turns the stats
// on the first time and off the second.
struct StatsSetup : FakeSetup {
    bool getShowAIStats() override { return showAIStats; }
    void setShowAIStats(bool on) override { showAIStats = on; }
    bool showAIStats = false;
};

// The constructor body runs after all members are built, so the score manager exists by the time
// tickets(300) writes to it. The log stands above the game, which is constructed from it.
class AccessCodes : public ::testing::Test {
protected:
    AccessCodes() {
        players.add(player);
        players.setLocalHumanPlayer(&player);
        tickets(300);
    }
    // Index 0 holds the team of the local player, which is team 1.
    void tickets(int count) { scores->teams[0].setTickets(count); }
    int tickets() const { return scores->teams[0].getTickets(); }
    // Event 6 is what the tests count as a team kill. The vector holds one entry per event, so
    // counting the sixes gives the number of kills.
    int teamKills() const { return static_cast<int>(std::count(scores->events.begin(), scores->events.end(), 6)); }

    TeamPlayer player{"Ann", 1, 1};
    FakePlayerManager players;
    ScopedSlot<quor::tal2::world::IPlayerManager*> playersSlot{quor::tal2::world::playerManager, &players};
    SmartPtr<FakeScoreManager> scores{new FakeScoreManager()};
    ScopedSlot<quor::tal2::world::IScoreManager*> scoresSlot{quor::tal2::world::scoreManager, scores.get()};
    CallLog log;
    SmartPtr<SpawnGame> game{new SpawnGame(log)};
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, game.get()};
    StatsSetup setup;
    ScopedSlot<quor::gw::ISetup*> setupSlot{quor::gw::setup, &setup};
    SmartPtr<FakePhysicsSystem> physics{new FakePhysicsSystem()};
    ScopedSlot<quor::tal2::world::IPhysicsSystem*> physicsSlot{quor::tal2::world::basicPhysicsSystem, physics.get()};
    // 40 is the starting value of lod.basic, which the last test relies on to show that nothing
    // wrote to it.
    FakeLODManager lod{40.0f};
    ScopedSlot<IAILODManager*> lodSlot{aiLODManager, &lod};
};

TEST_F(AccessCodes, EachCodeCostsItsShareOfTheTicketsAsTeamKills) {
    // Tickets before the code and tickets left after it. The small starts pin the rounding:
    // StarGlide takes 3 down to 1, where half would be 1.5. OpenSesame leaves 1 of 300 but keeps 0
    // at 0, and the lower-case entry shows that case does not matter.
    struct Case {
        const char* text;
        int start, left;
    };
    // Each entry spells out Case because the loop deduces the list's type from its elements, and
    // bare braces would not compile.
    for (const Case& c :
        {Case{"SwimmingFeelsSoRelaxing", 300, 240}, Case{"PLONK", 300, 300}, Case{"RiverSong", 300, 300},
            Case{"CopperLanternsGlowBeneathIcyMist", 300, 150}, Case{"RedFoxJumpsHigh", 300, 225},
            Case{"WanderAroundTheLake", 7, 5}, Case{"SunDrift", 300, 225}, Case{"StarGlide", 3, 1},
            Case{"OpenSesame", 300, 1}, Case{"OpenSesame", 0, 0}, Case{"swimmingfeelssorelaxing", 10, 8}}) {
        SCOPED_TRACE(c.text);
        tickets(c.start);
        // Cleared after the tickets are set, so only events caused by the code itself are counted.
        // All cases share one score manager.
        scores->events.clear();
        applyAccessCode(c.text, nullptr);
        EXPECT_EQ(tickets(), c.left);
        EXPECT_EQ(teamKills(), c.start - c.left);
        // Together with the line above this rules out events of another kind: going from 300 to
        // 240 must leave exactly 60 events, all of them team kills.
        EXPECT_EQ(scores->events.size(), static_cast<size_t>(c.start - c.left));
    }
}

TEST_F(AccessCodes, TheCodesSwitchTheirModesAndSayWhatTheyDid) {
    SmartPtr<AIMain> main{new AIMain()};
    // All switches start on, so the false one checked below proves that the code cleared the
    // display before choosing what to show.
    main->displays().showAll(true);
    main->displays().setShowBotSpawnCoord(true);
    EXPECT_EQ(applyAccessCode("copperlanternsglowbeneathicymist", main.get()),
        "AI STATS are turned on. Behold the inner workings of the AI.");
    EXPECT_TRUE(setup.showAIStats);
    // Everything off, then the bots' blocks with their urgencies, the strategic areas and the strategies.
    const DisplaySwitches& shown = main->displays();
    EXPECT_TRUE(shown.getShowBotUrgencies() && shown.getShowBotStats());
    EXPECT_TRUE(shown.getShowStrategicAreas() && shown.getShowStrategies());
    EXPECT_FALSE(shown.getShowSAIStats());
    EXPECT_TRUE(shown.getShowBotSpawnCoord()) << "not one of showAll's switches";
    // The second use flips the stored flag back. It also runs without a main object, so the
    // message does not depend on one.
    EXPECT_EQ(applyAccessCode("CopperLanternsGlowBeneathIcyMist", nullptr), "AI STATS are turned off.");

    EXPECT_EQ(applyAccessCode("SwimmingFeelsSoRelaxing", nullptr),
        "SPAWNING AT CAMERA position is enabled. Let's have a nice gathering - right HERE!");
    EXPECT_TRUE(game->spawnAtCamera);
    EXPECT_EQ(applyAccessCode("SwimmingFeelsSoRelaxing", nullptr), "SPAWNING AT CAMERA position is disabled.");

    EXPECT_EQ(applyAccessCode("RedFoxJumpsHigh", nullptr), "The bots are CHEATING now, be aware.");
    // The level of detail had 40 as its basic value before this code.
    EXPECT_EQ(lod.basic, 0.5f);
    EXPECT_EQ(applyAccessCode("WanderAroundTheLake", nullptr), "There goes the FRAME RATE.");
    EXPECT_FALSE(lod.enabled);

    struct Gravity {
        const char* code;
        float gravity;
        const char* message;
    };
    // The expected values are the same float literals that the codes set, so an exact comparison
    // works. EARTH comes last and replaces the two weaker pulls.
    for (const Gravity& g : {Gravity{"SunDrift", -1.67f, "GRAVITY set to MOON. Let's dance!"},
             Gravity{"StarGlide", -0.1f, "GRAVITY set to SPACE. Better hold on tight!"},
             Gravity{"RiverSong", -10.0f, "GRAVITY set to EARTH. Home sweet home."}}) {
        EXPECT_EQ(applyAccessCode(g.code, nullptr), g.message);
        EXPECT_EQ(physics->gravity, g.gravity);
    }
    EXPECT_EQ(applyAccessCode("PLONK", nullptr), "QWERTY!");
    // A word that is no code gets this answer, while a missing player gets a different one, as the
    // next test shows.
    EXPECT_EQ(applyAccessCode("Sesame", nullptr), "Trying to cheat? \nShame on you! \n Feel my Wrath.");
}

TEST_F(AccessCodes, ACodeWithoutItsTargetStillSpeaksAndCostsAndWithoutAPlayerNothingHappens) {
    // Empties only the global pointers. The fakes stay alive, so their fields can still be checked
    // afterwards.
    lodSlot.set(nullptr);
    physicsSlot.set(nullptr);
    EXPECT_EQ(applyAccessCode("RedFoxJumpsHigh", nullptr), "The bots are CHEATING now, be aware.");
    EXPECT_EQ(applyAccessCode("StarGlide", nullptr), "GRAVITY set to SPACE. Better hold on tight!");
    // RedFoxJumpsHigh takes 300 to 225, then StarGlide halves that to 112.5, of which 112 are
    // left. The price is paid although neither code found its target.
    EXPECT_EQ(tickets(), 112);
    EXPECT_EQ(lod.basic, 40.0f);

    // The cast gives the null its exact pointer type.
    players.setLocalHumanPlayer(static_cast<quor::tal2::world::IPlayer*>(nullptr));
    EXPECT_EQ(applyAccessCode("PLONK", nullptr), "Error, could not find local player.");
    // The player is looked up before the word is judged: even an unknown word gets the player
    // error, and the tickets stay at 112.
    EXPECT_EQ(applyAccessCode("Sesame", nullptr), "Error, could not find local player.");
    EXPECT_EQ(tickets(), 112);
}

}  // namespace
}  // namespace tarvos::test::access_codes
