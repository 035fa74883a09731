// The menu module's commands against the pages they reach: unknown before the menu manager exists, then the
// profile line, the font ratio property in its three spellings, the crosshair colour truncated toward zero, the
// single-player page's capitalised lines, the display mode's four numbers, and arguments that do not read whole.
#include "game/menu/options/SoundOptions.h"
#include "game/menu/options/VideoOptions.h"
#include "tests/fakes/FakePages.h"
#include "tests/game/menu/options/ProfileFixture.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

class MenuModuleActivity : public ProfileFixture {
protected:
    quor::gw::menu::VideoOptions& video() {
        return *static_cast<quor::gw::menu::VideoOptions*>(manager->getVideoOptionsPage());
    }
};

TEST_F(MenuModuleActivity, BeforeTheMenuManagerEveryPageCommandIsUnknown) {
    for (const char* line : {"game.setToolTip 1", "game.setChannels 2", "game.setShadows 1", "game.fontRatio",
             "game.setCommonMouseSensitivity 0.5", "game.setProfile Bob", "game.setSkirmishAiSkill 3",
             "game.setCampaignAiSkill 1", "game.setServerFilter x", "game.setDedicatedOnlyFilter 1"})
        EXPECT_EQ(engine.run(line), "Unknown object or method!") << line;
    startMenus();
    for (const char* line : {"game.setToolTip 1", "game.setChannels 2", "game.setShadows 1",
             "game.setCommonMouseSensitivity 0.5", "game.setSkirmishAiSkill 3", "game.setCampaignAiSkill 1",
             "game.setServerFilter x", "game.setDedicatedOnlyFilter 1"})
        EXPECT_EQ(engine.run(line), "") << line;
}

TEST_F(MenuModuleActivity, TheFontRatioIsReadAndWrittenAsAPropertyAndThroughGetAndSet) {
    startMenus();
    video().setGameDisplayMode(1024, 768, 32, 0);
    EXPECT_EQ(engine.run("game.fontRatio 1.25"), "");
    EXPECT_EQ(engine.run("game.fontRatio"), "1.25");
    EXPECT_EQ(engine.run("game.setFontRatio 1.5"), "");
    EXPECT_EQ(engine.run("game.getFontRatio"), "1.5");
    EXPECT_FLOAT_EQ(video().getFontRatio(), 1.5f);
}

TEST_F(MenuModuleActivity, TheCommandsHandTheirArgumentsOnAsTheTablesSay) {
    startMenus();
    FakeGeneralSettings general{log};
    ScopedSlot<quor::gw::IGeneralSettings*> generalSlot{quor::gw::generalSettings, &general};
    EXPECT_EQ(engine.run("game.setCrossHairColor 255.9 -3.7 100"), "");
    EXPECT_EQ(log, CallLog{"general.setCrossHairColor 255 -3 100"});

    EXPECT_EQ(engine.run("Game.setSkirmishAiSkill 3"), "");
    EXPECT_EQ(value("Skirmish/SkirmishAiSkill"), 3.0f);

    EXPECT_EQ(engine.run("game.setGameDisplayMode 1280 1024 16 0"), "");
    EXPECT_EQ(video().getGameDisplayMode(), (quor::gw::menu::DisplayModeValues{1280, 1024, 16, 0}));
    EXPECT_NE(engine.run("game.setGameDisplayMode 640 480 32"), "");
    EXPECT_EQ(video().getGameDisplayMode(), (quor::gw::menu::DisplayModeValues{1280, 1024, 16, 0}));

    auto& sound = *static_cast<quor::gw::menu::SoundOptions*>(manager->getSoundOptions());
    EXPECT_EQ(engine.run("game.setChannels 12"), "");
    for (const char* line : {"game.setChannels abc", "game.setChannels 20x", "game.setChannels"})
        EXPECT_NE(engine.run(line), "") << line;
    EXPECT_EQ(sound.getChannels(), 12);

    // The remembered profile's line reaches the profile page.
    put("Settings/Profiles/Bob/GeneralOptions.con", "");
    EXPECT_EQ(engine.run("game.setProfile Bob"), "");
    EXPECT_EQ(manager->getProfile(), "Bob");
}

}  // namespace
}  // namespace tarvos::test
