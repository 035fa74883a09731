// The scoreManager commands as the score settings scripts run them, on the engine's score manager.
#include "tests/support/RefCount.h"
#include "tests/support/RunningEngine.h"

#include "game/rules/GWPlayer.h"
#include "game/rules/ScoreManager.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::tal2::world;
using quor::tal2::SmartPtr;
using quor::gw::GWPlayer;

// GoogleTest builds this fixture anew for each test, so every test starts with its own
// RunningEngine. The script commands and the direct calls meet in the global scoreManager, which a
// test may replace or clear through setScoreManager.
class ScoreCommandsTest : public ::testing::Test {
protected:
    // Returns the change in team 1's round score, not the score itself, because one manager adds
    // up the events of several calls. It dereferences scoreManager, so it must not be used after
    // the manager is cleared.
    int teamOneScoreAfter(ScoreMsg kind) {
        SmartPtr<GWPlayer> player(new GWPlayer());
        player->setTeam(1);
        const int before = scoreManager->getTeamScore(1)->roundScore;
        scoreManager->scoreEvent(player.get(), kind);
        return scoreManager->getTeamScore(1)->roundScore - before;
    }

    RunningEngine engine;
};

TEST_F(ScoreCommandsTest, ThePointsStartAsSpecifiedAndScriptsChangeThem) {
    ASSERT_NE(scoreManager, nullptr);
    // The steps run in order on one manager. A set answers with empty text and the next read shows
    // the new value. Names match in any letter case, and the rejected "kill two" leaves the value
    // at 2, which the SMKill check below relies on.
    engine.expectSteps({
        {"scoreManager.death", "-1"},
        {"scoreManager.kill", "3"},
        {"ScoreManager.TK", "-3"},
        {"scoreManager.attack", "5"},
        {"scoreManager.defence", "5"},
        {"scoreManager.capture", "20"},
        {"scoreManager.Objective", "5"},
        {"scoreManager.ObjectiveTK", "-15"},
        {"scoreManager.kill 2", ""},
        {"scoreManager.kill", "2"},
        {"scoreManager.capture -4", ""},
        {"scoremanager.objectivetk 7", ""},
        {"scoreManager.ObjectiveTK", "7"},
        {"scoreManager.kill two", "Wrong argument 1: \"two\" does not read as int!"},
    });
    EXPECT_EQ(teamOneScoreAfter(SMKill), 2);
    EXPECT_EQ(teamOneScoreAfter(SMFlagCapture), -4) << "a negative value lowers the capturing team's score";
    EXPECT_EQ(teamOneScoreAfter(SMObjectiveTK), 7);
}

TEST_F(ScoreCommandsTest, ANewScoreManagerReplacesTheFirst) {
    engine.run("scoreManager.kill 9");
    // The extra reference makes the count 2 and keeps the old manager alive after the swap, so its
    // count can still be read.
    SmartPtr<IScoreManager> first = addRefed(scoreManager);
    EXPECT_EQ(refCount(first.get()), 2);
    setScoreManager(CID_ScoreManager);
    EXPECT_EQ(refCount(first.get()), 1) << "the first one was released";
    ASSERT_NE(scoreManager, nullptr);
    // The first manager is still held, so its address cannot be reused and a different pointer
    // proves a new object.
    EXPECT_NE(scoreManager, first.get());
    // The new manager answers its own starting 3, not the 9 set on the first one.
    EXPECT_EQ(engine.run("scoreManager.kill"), "3");
}

TEST_F(ScoreCommandsTest, WithoutAScoreManagerTheCommandsAreUnknown) {
    setScoreManager(0);
    EXPECT_EQ(scoreManager, nullptr);
    EXPECT_EQ(engine.run("scoreManager.kill"), "Unknown object or method!");
    EXPECT_EQ(engine.run("scoreManager.kill 4"), "Unknown object or method!");
}

}  // namespace
}  // namespace tarvos::test
