// The options pages' settings across a fresh start: one awkward value per setting of the general, sound, video
// and controls pages saved into the current profile, then a new menu system, manager and pages load the same files
// as the game's start does and saves them again byte for byte.
#include "game/menu/options/GeneralOptions.h"
#include "game/menu/options/SoundOptions.h"
#include "tests/game/menu/options/ProfileFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace tarvos::test {
namespace {

class ProfileRoundTrip : public ProfileFixture {
protected:
    ProfileRoundTrip() {
        put("Settings/Profile.con", "rem ** Custom **\ngame.setProfile \"Custom\"");
        put("Settings/Profiles/Custom/GeneralOptions.con", "");
        put("Settings/Profiles/Default/GeneralOptions.con", "");
        startMenus();
        manager->initProfile();
    }
    // Loaded as the menu's start loads them, through the index files the first saves wrote.
    void loaded() {
        manager->initProfile();
        for (const char* load : {"Options/General/LoadGeneralOptions", "Options/Sound/LoadSoundOptions",
                 "Options/Video/LoadVideoOptions"})
            EXPECT_TRUE(call(load)) << load;
    }
    void saveAll() {
        for (const char* save : {"Options/General/SaveGeneralOptions", "Options/Sound/SaveSoundOptions",
                 "Options/Video/SaveVideoOptions", "Options/Controls/SaveAllControls"})
            EXPECT_TRUE(call(save)) << save;
    }
    // Every file of the current profile and the five files naming it.
    std::map<std::string, std::string> settingsFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(settingsRoot() / "Settings"))
            if (entry.is_regular_file())
                files[std::filesystem::relative(entry.path(), settingsRoot()).generic_string()] =
                    read(std::filesystem::relative(entry.path(), settingsRoot()).generic_string());
        return files;
    }
};

TEST_F(ProfileRoundTrip, EveryPagesAwkwardValuesComeBackOnAFreshStart) {
    for (const char* line : {"game.setPlayerName \"O'Neil of the 3rd\"", "game.setConnection 4", "game.setToolTip 1",
             "game.setCrossHairColor 0 255 17", "game.setMinimapTransparency 100",
             "game.setRadioToolTipColor 0.1 0.33333334 1e-07", "game.setChannels 0", "game.setMasterVolume 100",
             "game.setMenuMusicVolume 7", "game.setLocalizedDialog 1", "game.setHardware 1", "game.setShadows 0",
             "game.setEnvironmentMapping 1", "game.setGraphicsQuality 3", "game.setEffectsQuality 1",
             "game.setMenuViewdistance 42", "game.setRenderWhenSpawnMenu 0",
             "game.setInfMouseSensitivity 0.123456789", "game.setAirMouseInvert 1",
             "game.setLandSeaKeyboardSensitivity 0.75"})
        EXPECT_EQ(engine.run(line), "") << line;
    saveAll();
    const std::map<std::string, std::string> saved = settingsFiles();
    ASSERT_TRUE(saved.count("Settings/Profiles/Custom/Controls/Infantry.con"));

    restartMenus();
    loaded();
    auto& general = *static_cast<quor::gw::menu::GeneralOptions*>(manager->getGeneralOptions());
    auto& sound = *static_cast<quor::gw::menu::SoundOptions*>(manager->getSoundOptions());
    EXPECT_EQ(general.getPlayerName(), "O'Neil of the 3rd");
    EXPECT_EQ(general.getConnection(), 4);
    EXPECT_EQ(sound.getMasterVolume(), 100);
    EXPECT_EQ(sound.getMusicVolume(), 7);
    EXPECT_TRUE(sound.getHardware());
    EXPECT_FLOAT_EQ(manager->getControls()->getInfMouseSensitivity(), 0.123456789f);
    EXPECT_TRUE(manager->getControls()->getAirMouseInvert());
    saveAll();
    EXPECT_EQ(settingsFiles(), saved);
}

}  // namespace
}  // namespace tarvos::test
