// The application object's render settings that both programs have: the view distance with the bots'
// following it, the console overlay and the world-border fog (never on in the server program), and the
// intro movie paths.
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/game/app/SetupFixture.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

class SetupRenderSettingsTest : public SetupFixture {
protected:
    SetupRenderSettingsTest() { game.aiLevel = true; }
    quor::gw::SetupRenderSettings& settings() { return setup().renderSettings(); }

    FakeGame game{log};
    FakeAISettings aiSettings;
    ScopedSlot<quor::gw::IGame*> mGameSlot{quor::gw::game, &game};
    ScopedSlot<quor::gw::ai::IAISettingsModifier*> mAiSlot{quor::gw::ai::aiSettingsModifier, &aiSettings};
};

TEST_F(SetupRenderSettingsTest, OnAnAiLevelTheBotsSeeHalfTheViewDistance) {
    settings().setViewDistance(10);
    EXPECT_EQ(settings().getViewDistance(), 10);
    EXPECT_EQ(aiSettings.viewDistances, std::vector<float>{5});
    game.aiLevel = false;
    settings().setViewDistance(20);
    EXPECT_EQ(aiSettings.viewDistances, std::vector<float>{5});
    // For any positive view distance the fog's part is the smaller one.
    for (const float distance : {1.0f, 2.0f, 50.0f, 800.0f})
        for (const auto& fog : {std::pair{1.0f, 2.0f}, std::pair{0.25f * distance, distance}})
            EXPECT_EQ(quor::gw::SetupRenderSettings::aiViewDistance(distance, fog.first, fog.second), 0.5f * distance);
}

TEST_F(SetupRenderSettingsTest, TheServerProgramShowsNoConsoleOverlayAndNoWorldBorderFog) {
    settings().setConsoleOverlay(true);
    settings().setWorldBorderFog(true);
    EXPECT_EQ(setup().getConsoleOverlay(), !kServerBuild);
    EXPECT_EQ(settings().getWorldBorderFog(), !kServerBuild);
    // Switched off, the game's world-border fog applies the view distance again.
    aiSettings.viewDistances.clear();
    settings().setWorldBorderFog(false);
    EXPECT_EQ(aiSettings.viewDistances.size(), kServerBuild ? 0u : 1u);
}

TEST_F(SetupRenderSettingsTest, AnIntroMoviesFirstPathStaysWhateverTheCaseOfItsName) {
    settings().setIntroMoviePath("RIrez1", "Movies/expansion.bik");
    settings().setIntroMoviePath("rirez1", "Movies/other.bik");
    EXPECT_EQ(settings().getIntroMoviePath("RIREZ1"), "Movies/expansion.bik");
    EXPECT_EQ(settings().getIntroMoviePath("TARVOS"), "");
}

}  // namespace
}  // namespace tarvos::test
