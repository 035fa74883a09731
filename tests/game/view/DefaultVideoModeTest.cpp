// The default video mode: the profile's name from the profile file, its display mode from its video file,
// and the renderer's start in that mode.
#include "game/view/VideoModeFile.h"
#include "tests/game/view/MovieFixture.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using quor::gw::DisplayModeLine;

// The command must open its line and match in case, so neither the indented line nor the one in
// capitals gives a name. A name ends at the first blank even inside quotes: "Two words" gives Two.
TEST(VideoModeFile, TheFirstProfileLineNamesTheProfileWithoutItsQuotes) {
    struct Case {
        std::string text;
        std::optional<std::string> name;
    };
    // The longest name that still reads; the check after the loop adds a q, and the 256 characters
    // give none.
    const std::string longest(255, 'p');
    const Case cases[] = {
        {"game.setProfile \"Default\"\n", "Default"},
        {"rem a profile\r\ngame.setProfile  \t Pat\r\ngame.setProfile Other\n", "Pat"},
        // A line without a name is passed over; the scan needs no blank after the command.
        {"game.setProfile\ngame.setProfile   \ngame.setProfileKim\n", "Kim"},
        {"game.setProfile \"Two words\"\n", "Two"},
        {" game.setProfile Late\nGAME.SETPROFILE Upper\n", std::nullopt},
        {"", std::nullopt},
        {"game.setProfile " + longest + "\n", longest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(quor::gw::readProfileName(c.text), c.name);
    }
    // A longer name is no name at all, even when a later line has a short one.
    EXPECT_EQ(quor::gw::readProfileName("game.setProfile " + longest + "q\ngame.setProfile Pat\n"), std::nullopt);
}

// Only blanks may part the numbers: in "1280 x 960 32" the x stops the reading after one number,
// so the line gives no mode.
TEST(VideoModeFile, TheFirstDisplayModeLineWithThreeNumbersGivesTheMode) {
    struct Case {
        const char* text;
        std::optional<DisplayModeLine> mode;
    };
    // A fourth number is ignored. Signs are read, and a number too large is held at the largest
    // int, so 99999999999 gives 2147483647; -5 passes, as the reader sets no lower bound at 0.
    const Case cases[] = {
        {"game.setGameDisplayMode 1024 768 32 75\n", DisplayModeLine{1024, 768, 32}},
        {"game.setGameDisplayMode 640 480\ngame.setGameDisplayMode 800 600 16\n", DisplayModeLine{800, 600, 16}},
        {"game.setGameDisplayMode 1280 x 960 32\n", std::nullopt},
        {"game.setGameDisplayMode 99999999999 -5 +8\n", DisplayModeLine{2147483647, -5, 8}},
        {"game.setFullScreen 1\n", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<DisplayModeLine> mode = quor::gw::readDisplayMode(c.text);
        // This has to end the test on a mismatch, because c.mode is dereferenced below after a
        // check of mode alone.
        ASSERT_EQ(mode.has_value(), c.mode.has_value());
        if (mode) {
            EXPECT_EQ(mode->width, c.mode->width);
            EXPECT_EQ(mode->height, c.mode->height);
            EXPECT_EQ(mode->depth, c.mode->depth);
        }
    }
}

class DefaultVideoMode : public MovieFixture {
protected:
    void profile(const std::string& text) { mFolder.write("mods/TARVOS/Settings/Profile.con", text); }
    void video(const std::string& name, const std::string& text) {
        mFolder.write("mods/TARVOS/Settings/Profiles/" + name + "/Video.con", text);
    }
    std::optional<quor::tal2::rend::VIDEOMODE> mode() {
        quor::tal2::rend::VIDEOMODE found;
        // A mark that must be overwritten: a refresh rate of 0 afterwards shows that the call set
        // the field itself.
        found.refreshRate = 99;
        if (!player().getDefaultVideoMode(found))
            return std::nullopt;
        return found;
    }
};

TEST_F(DefaultVideoMode, TheProfilesDisplayModeWithoutItsRefreshRateInTheWindowModeOfTheRenderSetup) {
    profile("game.setProfile \"Default\"\n");
    video("Default", "game.setGameDisplayMode 1024 768 32 75\n");
    // The files stay the same in both rounds, so the window mode can only follow setFullScreen.
    for (bool fullScreen : {true, false}) {
        player().setFullScreen(fullScreen);
        const auto found = mode();
        ASSERT_TRUE(found);
        EXPECT_EQ(found->width, 1024u);
        EXPECT_EQ(found->height, 768u);
        EXPECT_EQ(found->bitDepth, 32u);
        EXPECT_EQ(found->refreshRate, 0u);
        EXPECT_EQ(found->windowed, !fullScreen);
    }
}

TEST_F(DefaultVideoMode, MissingFilesLinesAndNamesThatLeaveTheProfilesGiveNone) {
    // This check must come before profile() is first called, since a written file stays in the
    // folder for the rest of the test.
    EXPECT_FALSE(mode()) << "no profile file";
    video("Default", "game.setGameDisplayMode 1024 768 32 75\n");
    // Bait for names with dots: this file would be found if ../x were cut down to x, the next one
    // if ../../x were followed from Profiles up to mods/TARVOS/x.
    video("x", "game.setGameDisplayMode 1024 768 32 75\n");
    mFolder.write("mods/TARVOS/x/Video.con", "game.setGameDisplayMode 1024 768 32 75\n");
    struct Case {
        const char* name;
        std::string profileFile;
    };
    // Nobody has no video file, and the Default line after it, which has one, is not tried: the
    // first name alone counts.
    const Case cases[] = {
        {"no profile line", "game.setName Pat\n"},
        {"the first profile has no video file", "game.setProfile Nobody\ngame.setProfile Default\n"},
        {"a name that climbs out", "game.setProfile \"../../x\"\n"},
        {"a name that climbs out of the profiles only", "game.setProfile ../x\n"},
        {"a name of 300 characters", "game.setProfile " + std::string(300, 'a') + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile(c.profileFile);
        EXPECT_FALSE(mode());
    }
    // Now the name leads to a video file, so the missing third number alone leaves no mode.
    profile("game.setProfile Default\n");
    video("Default", "game.setGameDisplayMode 1024 768\n");
    EXPECT_FALSE(mode()) << "no display mode line";
}

TEST_F(DefaultVideoMode, TheRendererStartsInTheProfilesModeOrElseInTheFallback) {
    player().setFullScreen(false);
    profile("game.setProfile Default\n");
    video("Default", "game.setGameDisplayMode 1024 768 16 60\n");
    shell.preferences["GameDisplayMode"] = 0;
    ASSERT_TRUE(player().initRenderer());
    // The depth of 16 differs from the fallback's 32, so this line can only come from the video
    // file.
    EXPECT_EQ(renderer->calls.front(), "init 1024 768 16 windowed");
    EXPECT_TRUE(logged("window.open Tarvos 1024 768 windowed hide cursor 101"));
    // Otherwise front() would still show the first start's init after the second start.
    renderer->calls.clear();
    video("Default", "rem no mode\n");
    ASSERT_TRUE(player().initRenderer());
    EXPECT_EQ(renderer->calls.front(), "init 800 600 32 windowed");
}

}  // namespace
}  // namespace tarvos::test
