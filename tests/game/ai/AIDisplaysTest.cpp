// The AI main object's display switches in both programs: the camera that follows a bot (it needs a bot, its
// index wraps at the bot count) and the statistics display that the game's text pass keeps on for a second of
// AI game time after each call, and the server's never.
#include "tests/fakes/FakeAIMainParts.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/ScopedSlot.h"

#include "core/SmartPtr.h"
#include "game/ai/main/AIDebugRenderer.h"
#include "game/ai/main/AIMain.h"
#include "game/ai/settings/AISettings.h"

#include <gtest/gtest.h>

namespace tarvos::test::ai_displays {
namespace {

using namespace quor::gw::ai;
using quor::tal2::SmartPtr;

class AIDisplaysTest : public ::testing::Test {
protected:
    AIDisplaysTest() { settings->setMaxNBots(20); }
    void addBots(int count) {
        for (int i = 0; i < count; ++i)
            main->addUnspawnedBot(nullptr, 1, nullptr, nullptr);
    }

    std::vector<std::string> log;
    AIPartHooks hooks{log};
    SmartPtr<AISettings> settings{new AISettings()};
    ScopedSlot<IAISettings*> settingsSlot{aiSettings, settings.get()};
    SmartPtr<AIMain> main{new AIMain()};
};

TEST_F(AIDisplaysTest, TheCameraFollowsABotOnlyWhenThereIsOneAndItsIndexWrapsAtTheBotCount) {
    main->setAttachCamera(true);
    EXPECT_FALSE(main->getAttachCamera());

    addBots(3);
    struct Case {
        unsigned int index;
        bool cycle;
        unsigned int after;
    };
    const Case cases[] = {{3, false, 0}, {7, false, 0}, {2, false, 2}, {2, true, 0}, {0, true, 1}, {1, true, 2}};
    for (const Case& c : cases) {
        main->setAttachCamera(false);
        main->setAttachedBot(c.index);
        main->setAttachCamera(true);
        EXPECT_TRUE(main->getAttachCamera());
        if (c.cycle)
            main->attachCameraCycle();
        EXPECT_EQ(main->getAttachedBot(), c.after) << c.index << (c.cycle ? " cycled" : "");
    }
    // Set again while on, or cycled while off, the index stays.
    main->setAttachedBot(5);
    main->setAttachCamera(true);
    EXPECT_EQ(main->getAttachedBot(), 5u);
    main->setAttachCamera(false);
    main->attachCameraCycle();
    EXPECT_EQ(main->getAttachedBot(), 5u);

    main->setAttachCamera(true);
    main->setRenderSide(2);
    main->setSnoopBot(4);
    main->reset();
    EXPECT_FALSE(main->getAttachCamera());
    EXPECT_EQ(main->getAttachedBot(), 0u);
    EXPECT_EQ(main->getRenderSide(), 1);
    EXPECT_EQ(main->getSnoopBot(), 0);
}

TEST_F(AIDisplaysTest, TheStatisticsDisplayStaysOnForASecondAfterTheTextPass) {
    EXPECT_FALSE(main->isRenderStatsEnabled());
    EXPECT_FALSE(main->isDrawEnabled());
    main->tick(5.0f);
    main->renderStats(nullptr, nullptr);
    main->draw(nullptr);
    EXPECT_EQ(main->isRenderStatsEnabled(), !kServerBuild);
    EXPECT_EQ(main->isDrawEnabled(), !kServerBuild);
    main->tick(0.5f);
    EXPECT_EQ(main->isRenderStatsEnabled(), !kServerBuild);
    main->tick(0.5f);
    EXPECT_FALSE(main->isRenderStatsEnabled());
    EXPECT_FALSE(main->isDrawEnabled());
    // The tick's update then switches the debug renderer off.
    log.clear();
    main->action();
    EXPECT_NE(std::find(log.begin(), log.end(), "debug.enable 0"), log.end());
}

// The server's debug renderer keeps its slot and its switch but queues nothing; the game's queues until it is
// switched off.
TEST(AIDebugRendererForms, OnlyTheGamesRendererQueuesAndBothForgetWhenSwitchedOff) {
    AIDebugRenderer renderer;
    EXPECT_EQ(aiDebugRenderer, &renderer);
    renderer.renderLine(quor::tal2::Vec3(), quor::tal2::Vec3(), 1, 5.0f);
    renderer.renderSphereOutline(quor::tal2::Vec3(), 1.0f, 1, 5.0f);
    renderer.renderText(quor::tal2::Vec3(), "x", 1, 5.0f);
    renderer.renderAreaLineStrip({quor::tal2::Pos3(0, 0, 0)}, 1, 0.2f, 5.0f);
    const int queued = kServerBuild ? 0 : 1;
    EXPECT_EQ(renderer.getLineCount(), queued);
    EXPECT_EQ(renderer.getOutlineCount(), queued);
    EXPECT_EQ(renderer.getTextCount(), queued);
    EXPECT_EQ(renderer.getStripCount(), queued);
    renderer.setEnable(false);
    EXPECT_FALSE(renderer.isEnabled());
    EXPECT_EQ(renderer.getLineCount() + renderer.getOutlineCount() + renderer.getTextCount(), 0);
    EXPECT_EQ(renderer.getStripCount(), queued);
}

}  // namespace
}  // namespace tarvos::test::ai_displays
