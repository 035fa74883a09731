// The demo's front-end pages as a player reaches them: by the main menu's keys, and by a relaunch into a page
// ("+restart 1 +goToInterface N", as the pages' own restarts write it); a skirmish started from its page and
// played.
#include "tests/game/tarvos/GameMenuScript.h"
#include "tests/support/PortLock.h"

#include <utility>

namespace tarvos::test {
namespace {

using quor::tal2::rend::Color32;

// Colours of the 800 x 600 frame, right of the buttons and the texts: the main menu's backdrop (0.1, 0.15, 0.35),
// the skirmish page's (0.1, 0.25, 0.2), the campaign page's (0.3, 0.2, 0.1), the custom-game page's (0.25, 0.1,
// 0.3) and the loading screen's (0.15, 0.3, 0.1), whose bar fills in (0.2, 0.8, 0.4) from its left end.
const Color32 kMainMenu(26, 38, 89, 255);
const Color32 kSkirmishPage(25, 63, 51, 255);
const Color32 kCampaignPage(76, 51, 25, 255);
const Color32 kCustomGamePage(64, 26, 77, 255);
const Color32 kLoadingScreen(38, 76, 25, 255);
const Color32 kLoadBarFill(51, 204, 102, 255);
constexpr unsigned int kLoadBarX = 205, kLoadBarY = 415;
// The information screen's box (0.1, 0.1, 0.3) and its button; in the game, the spawn screen's first kit (the white of
// the rifleman's sign on it) and the sky above the spawn screen's panel.
const Color32 kInfoBox(25, 25, 76, 255);
constexpr unsigned int kInfoBoxX = 400, kInfoBoxY = 200, kPlayX = 440, kPlayY = 285;
const Color32 kKitBox(244, 240, 236, 255);
const Color32 kSky(168, 216, 240, 255);
constexpr unsigned int kFirstKitX = 48, kFirstKitY = 72, kSkyX = 40, kSkyY = 15;
constexpr unsigned int kBackdropX = 740, kBackdropY = 300;
// Inside the mod list's first row, right of its name and version.
constexpr unsigned int kFirstRowX = 400, kFirstRowY = 132;

class GameFrontPages : public GameMenuScript {
protected:
    // The game it runs hosts on the LAN range, which another test's LAN search would list.
    std::optional<PortLock> lanPorts = PortLock::lanRange();
};

// Down five times to "CUSTOM GAME" and Enter open the page, whose list shows the running mod's row chosen; Back
// returns to the main menu.
TEST_F(GameFrontPages, TheMainMenuKeysOpenTheCustomGamePageWithTheRunningModChosenAndBackLeavesIt) {
    std::string script;
    for (int i = 0; i < 5; ++i)
        script += pressed(70 + 20 * i, "Down");
    script +=
        pressed(170, "Return") + "230 screenshot page.tga\n" + pressed(240, "Backspace") + "300 screenshot back.tga\n";
    std::map<std::string, Picture> shots = play(script, 310, {"page.tga", "back.tga"});
    ASSERT_EQ(shots.size(), 2u);
    expectColour(shots["page.tga"], kBackdropX, kBackdropY, kCustomGamePage, "the page's backdrop");
    const Color32& row = shots["page.tga"].at(kFirstRowX, kFirstRowY);
    EXPECT_FALSE(near(row, kCustomGamePage, 8)) << "the running mod's row is not highlighted";
    expectColour(shots["back.tga"], kBackdropX, kBackdropY, kMainMenu, "the main menu after Back");
}

// The same keys as taps within one frame each: none is lost.
TEST_F(GameFrontPages, TapsWithinOneFrameEachMoveTheMainMenuFocus) {
    std::string script;
    for (int i = 0; i < 5; ++i)
        script += tapped(70 + 20 * i, "Down");
    script += tapped(170, "Return") + "230 screenshot page.tga\n";
    std::map<std::string, Picture> shots = play(script, 240, {"page.tga"});
    ASSERT_EQ(shots.size(), 1u);
    expectColour(shots["page.tga"], kBackdropX, kBackdropY, kCustomGamePage, "the custom-game page");
}

// Escape leaves a page as Backspace does, and the focus comes back to the button that opened it: Enter opens the
// page again. (Escape used to do nothing on a page, and Enter after Back pressed the button under the hidden pointer.)
TEST_F(GameFrontPages, EscapeAndBackspaceLeaveAPageAndTheFocusComesBackToTheButtonThatOpenedIt) {
    for (const char* key : {"Backspace", "Escape"}) {
        SCOPED_TRACE(key);
        std::string script;
        for (int i = 0; i < 5; ++i)
            script += pressed(70 + 20 * i, "Down");
        script += pressed(170, "Return") + "230 screenshot page.tga\n" + pressed(240, key) +
                  "300 screenshot back.tga\n" + pressed(310, "Return") + "370 screenshot again.tga\n";
        std::map<std::string, Picture> shots = play(script, 380, {"page.tga", "back.tga", "again.tga"});
        ASSERT_EQ(shots.size(), 3u);
        expectColour(shots["page.tga"], kBackdropX, kBackdropY, kCustomGamePage, "the page");
        expectColour(shots["back.tga"], kBackdropX, kBackdropY, kMainMenu, "the main menu after leaving the page");
        expectColour(shots["again.tga"], kBackdropX, kBackdropY, kCustomGamePage, "the page opened again by Enter");
    }
}

// The pages' restarts come up on their pages (the skirmish page's after a finished skirmish, the campaign's after a
// mission, the custom-game page's into a mod); a start that is no relaunch forgets the request and shows the main
// menu.
TEST_F(GameFrontPages, ARelaunchIntoAPageComesUpOnItAndAPlainStartOnTheMainMenu) {
    struct Case {
        const char* launchText;
        Color32 backdrop;
        std::vector<std::string> lines;
    };
    // The campaign's statistics come from the current profile ("Custom"), which has none yet: nothing to report.
    const Case cases[] = {{"+restart 1 +goToInterface 0", kSkirmishPage, {}},
        {"+restart 1 +goToInterface 1", kCampaignPage, {}},
        {"+restart 1 +goToInterface 8", kCustomGamePage, {}}, {"+goToInterface 8", kMainMenu, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.launchText);
        std::map<std::string, Picture> shots =
            play("100 screenshot start.tga\n", 110, {"start.tga"}, c.launchText, c.lines);
        ASSERT_EQ(shots.size(), 1u);
        expectColour(shots["start.tga"], kBackdropX, kBackdropY, c.backdrop, "the first page");
    }
}

// On the skirmish page the demo level is chosen; its start button (where the focus comes) leads to the loading
// screen, whose bar fills and over which the information screen opens once the level has loaded; Enter on its
// button goes into the game, on the spawn screen.
TEST_F(GameFrontPages, TheSkirmishPagesStartLoadsTheDemoLevelAndPlayGoesIntoIt) {
    // Going in waits for the local server in real time, which a quick run's frames can outpace: the first of
    // three frames past the loading screen counts.
    const std::string script = pressed(120, "Return") + "400 screenshot loaded.tga\n" + pressed(600, "Return") +
                               "900 screenshot playing.tga\n1200 screenshot playing-1.tga\n"
                               "1500 screenshot playing-2.tga\n";
    std::map<std::string, Picture> shots = play(script, 1510,
        {"loaded.tga", "playing.tga", "playing-1.tga", "playing-2.tga"}, "+restart 1 +goToInterface 0");
    ASSERT_EQ(shots.size(), 4u);
    for (const char* later : {"playing-1.tga", "playing-2.tga"})
        if (near(shots["playing.tga"].at(kFirstKitX, kFirstKitY), kLoadingScreen, 3))
            shots["playing.tga"] = shots[later];
    const Picture& loaded = shots["loaded.tga"];
    expectColour(loaded, kBackdropX, kBackdropY, kLoadingScreen, "the loading screen");
    expectColour(loaded, kLoadBarX, kLoadBarY, kLoadBarFill, "the load bar's start");
    expectColour(loaded, kInfoBoxX, kInfoBoxY, kInfoBox, "the information screen");
    EXPECT_FALSE(near(loaded.at(kPlayX, kPlayY), kInfoBox, 8)) << "its button is not shown";
    const Picture& playing = shots["playing.tga"];
    expectColour(playing, kFirstKitX, kFirstKitY, kKitBox, "the spawn screen's first kit");
    const Color32& sky = playing.at(kSkyX, kSkyY);
    EXPECT_TRUE(near(sky, kSky, 12)) << "the sky: " << int(sky.red) << ", " << int(sky.green) << ", " << int(sky.blue);
}

// The display preferences choose the game's mode: the menus show at 800 x 600, the game after them at the mode the
// preferences name (the profile's video settings name one, which the preferences decide; without it the game kept
// 800 x 600 whatever they said).
TEST_F(GameFrontPages, TheGamePlaysAtThePreferencesDisplayModeAndTheMenusAt800By600) {
    std::ofstream(prefs()) << "number \"GameDisplayWidth\" 640\nnumber \"GameDisplayHeight\" 480\n";
    const std::string script = "100 screenshot menu.tga\n" + pressed(120, "Return") + pressed(600, "Return") +
                               "900 screenshot playing.tga\n";
    std::map<std::string, Picture> shots =
        play(script, 910, {"menu.tga", "playing.tga"}, "+restart 1 +goToInterface 0");
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(std::make_pair(shots["menu.tga"].width, shots["menu.tga"].height), std::make_pair(800u, 600u));
    EXPECT_EQ(std::make_pair(shots["playing.tga"].width, shots["playing.tga"].height), std::make_pair(640u, 480u));
}

}  // namespace
}  // namespace tarvos::test
