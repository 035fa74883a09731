// A player's flows through the game headless, each a script of inputs with pictures of the frames at the named
// points: the first start with an empty documents folder makes the two profiles from the shipped defaults and
// shows the main menu; fire and the wheel pair rebound on the infantry controls and saved are the bindings a new
// process shows and its profile's script holds.
#include "tests/game/tarvos/GameMenuScript.h"

namespace tarvos::test {
namespace {

using quor::tal2::rend::Color32;

const Color32 kMainMenu(26, 38, 89, 255);
const Color32 kControlsPage(51, 51, 25, 255);
constexpr unsigned int kBackdropX = 740, kBackdropY = 300;

constexpr const char* kSettings = "documents/Tarvos/mods/TARVOS/Settings/";
constexpr const char* kShipped = "Mods/TARVOS/Settings/Default/";

struct Area {
    unsigned int x, y, width, height;
};
// The primary key of the infantry page's rows: fire (3), next item (4) and previous item (5).
constexpr Area kPrimaryKeys[] = {{180, 270, 170, 30}, {180, 325, 170, 30}, {180, 380, 170, 30}};

int changed(const Picture& before, const Picture& after, const Area& area) {
    int count = 0;
    for (unsigned int y = area.y; y < area.y + area.height; ++y)
        for (unsigned int x = area.x; x < area.x + area.width; ++x)
            count += !near(before.at(x, y), after.at(x, y), 8);
    return count;
}

// From the main menu: options (six times Down), controls (its second button), infantry (the controls' second).
std::string toInfantryControls() {
    std::string script;
    for (int i = 0; i < 6; ++i)
        script += pressed(70 + 20 * i, "Down");
    return script + pressed(190, "Return") + pressed(260, "Down") + pressed(280, "Return") + pressed(350, "Down") +
           pressed(370, "Return");
}

class GamePlayLan : public GameMenuScript {
protected:
    std::string documents(const std::string& name) const { return readFile(work.path() / kSettings / name); }
    std::string shipped(const std::string& name) const { return readFile(root() / kShipped / name); }
};

TEST_F(GamePlayLan, TheFirstStartMakesBothProfilesFromTheDefaultsAndShowsTheMainMenu) {
    std::map<std::string, Picture> shots = play("100 screenshot menu.tga\n", 110, {"menu.tga"});
    ASSERT_EQ(shots.size(), 1u);
    expectColour(shots["menu.tga"], kBackdropX, kBackdropY, kMainMenu, "the main menu");

    for (const char* index : {"Controls.con", "Profile.con", "Video.con", "Sound.con", "GeneralOptions.con"})
        EXPECT_EQ(documents(index), shipped(index)) << index;
    EXPECT_NE(documents("Profile.con").find("game.setProfile \"Custom\""), std::string::npos);
    for (const char* profile : {"Profiles/Default/", "Profiles/Custom/"}) {
        SCOPED_TRACE(profile);
        for (const char* group : {"Air", "Land", "Common", "Infantry"}) {
            const std::string file = std::string("Controls/") + group + ".con";
            EXPECT_EQ(documents(profile + file), shipped(file)) << file;
        }
        EXPECT_EQ(documents(std::string(profile) + "SinglePlayerSettings.con"), shipped("SinglePlayerSettings.con"));
        // One machine class's files: the video preset as the profile's settings and its custom level.
        const std::string video = documents(std::string(profile) + "Video.con");
        EXPECT_EQ(documents(std::string(profile) + "VideoCustom.con"), video);
        bool oneClass = false;
        for (const char* level : {"Low", "Medium", "High"})
            oneClass = oneClass || (video == shipped(std::string("Video") + level + ".con") &&
                                       documents(std::string(profile) + "Sound.con") ==
                                           shipped(std::string("Sound") + level + ".con") &&
                                       documents(std::string(profile) + "GeneralOptions.con") ==
                                           shipped(std::string("GeneralOptions") + level + ".con"));
        EXPECT_TRUE(oneClass) << video;
    }
}

// A motion's place is where the pointer goes from the top left corner in steps of 1.32 menu units (the first
// motion only parks it). The infantry page's fire, next and previous item clicked and bound to F, N and B, then saved with the
// controls page's SAVE (three down from the infantry's button); a new process shows the same keys on the same rows.
TEST_F(GamePlayLan, ReboundFireAndWheelPairAreKeptForANewProcess) {
    const std::string reach = toInfantryControls();
    const std::string bind = reach +
                             "440 screenshot before.tga\n"
                             "445 mouse-move 1000 1000  # the parking jump\n"
                             "450 mouse-move 0 0\n"
                             "455 mouse-move 379 205  # fire's button\n"
                             "470 mouse-down\n"
                             "475 mouse-up\n" +
                             pressed(490, "F") +
                             "530 mouse-move 379 247  # next item's\n"
                             "540 mouse-down\n"
                             "545 mouse-up\n" +
                             pressed(560, "N") +
                             "600 mouse-move 379 288  # previous item's\n"
                             "610 mouse-down\n"
                             "615 mouse-up\n" +
                             pressed(630, "B") + "700 screenshot bound.tga\n" + pressed(710, "Backspace") +
                             pressed(780, "Down") + pressed(800, "Down") + pressed(820, "Down") + pressed(850, "Return") +
                             "900 screenshot saved.tga\n";
    std::map<std::string, Picture> shots = play(bind, 910, {"before.tga", "bound.tga", "saved.tga"});
    ASSERT_EQ(shots.size(), 3u);
    expectColour(shots["bound.tga"], kBackdropX, kBackdropY, kControlsPage, "the infantry page");
    for (const Area& key : kPrimaryKeys)
        EXPECT_GT(changed(shots["before.tga"], shots["bound.tga"], key), 10) << "row at " << key.y;
    const std::string infantry = documents("Profiles/Custom/Controls/Infantry.con");
    for (const char* line : {"ControlMap.addKeyToTriggerMapping c_PIFire IDFKeyboard IDKey_F c_CMPushAndHold\n",
             "ControlMap.addKeyToTriggerMapping c_PINextItem IDFKeyboard IDKey_N c_CMNonRepetive\n",
             "ControlMap.addKeyToTriggerMapping c_PIPrevItem IDFKeyboard IDKey_B c_CMNonRepetive\n"})
        EXPECT_NE(infantry.find(line), std::string::npos) << line << "in\n" << infantry;
    EXPECT_EQ(infantry.find("c_PIFire IDFMouse"), std::string::npos) << "the mouse no longer fires";

    const Picture bound = shots["bound.tga"];
    shots = play(reach + "440 screenshot again.tga\n", 450, {"again.tga"});
    ASSERT_EQ(shots.size(), 1u);
    for (const Area& key : kPrimaryKeys)
        EXPECT_LT(changed(shots["again.tga"], bound, key), 5) << "row at " << key.y;
}

}  // namespace
}  // namespace tarvos::test
