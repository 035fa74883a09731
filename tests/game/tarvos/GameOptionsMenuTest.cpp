// The demo's options menu as a player reaches it from the main menu by keys: the options page, the profile page
// listing the profiles of the documents folder with their players (a profile made there by hand shows on the next
// start), the controls groups showing the keys the default bindings give, and a control bound from its group.
#include "tests/game/tarvos/GameMenuScript.h"

namespace tarvos::test {
namespace {

using quor::tal2::rend::Color32;

// The backdrops (0.3, 0.1, 0.1) of the options page, (0.1, 0.3, 0.3) of the profile page and (0.2, 0.2, 0.1) of
// the controls pages, right of their buttons.
const Color32 kOptionsPage(76, 25, 25, 255);
const Color32 kProfilePage(25, 76, 76, 255);
const Color32 kControlsPage(51, 51, 25, 255);
constexpr unsigned int kBackdropX = 740, kBackdropY = 300;

using Area = PictureArea;
// The profile list's rows (30 high from y 90, the first shown a little lower by the list's margin), and on a
// controls group page the words of the first control's primary key, on its button.
constexpr Area kProfileRows[] = {{130, 124, 500, 26}, {130, 154, 500, 26}, {130, 184, 500, 26}};
constexpr Area kFirstPrimaryKey{256, 64, 148, 18};

int marked(const Picture& picture, const Area& area, const Color32& backdrop) {
    return markedPixels(picture, area, backdrop);
}

// Down six times to "OPTIONS" and Enter.
std::string toOptions() {
    std::string script;
    for (int i = 0; i < 6; ++i)
        script += pressed(70 + 20 * i, "Down");
    return script + pressed(190, "Return");
}

class GameOptionsMenu : public GameMenuScript {
protected:
    void addProfile(const std::string& name, const std::string& player) {
        const std::filesystem::path folder = work.path() / "documents/Tarvos/mods/TARVOS/Settings/Profiles" / name;
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "GeneralOptions.con") << "game.setPlayerName " << player << "\n";
    }
};

TEST_F(GameOptionsMenu, TheProfilePageListsTheDocumentsFoldersProfilesWithTheCurrentOneChosen) {
    addProfile("Bob", "Bobby");
    const std::string script = toOptions() + "250 screenshot options.tga\n" + pressed(260, "Return") +
                               "330 screenshot profile.tga\n";
    std::map<std::string, Picture> shots = play(script, 340, {"options.tga", "profile.tga"});
    ASSERT_EQ(shots.size(), 2u);
    expectColour(shots["options.tga"], kBackdropX, kBackdropY, kOptionsPage, "the options page");
    const Picture& before = shots["profile.tga"];
    expectColour(before, kBackdropX, kBackdropY, kProfilePage, "the profile page");
    EXPECT_GT(marked(before, kProfileRows[0], kProfilePage), 20) << "Bob's row";
    EXPECT_GT(marked(before, kProfileRows[1], kProfilePage), 5000) << "Custom's row, chosen";
    EXPECT_EQ(marked(before, kProfileRows[2], kProfilePage), 0) << "no third profile";

    addProfile("Zed", "Zee");
    shots = play(script, 340, {"profile.tga"});
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_GT(marked(shots["profile.tga"], kProfileRows[2], kProfilePage), 20) << "Zed's row";
}

TEST_F(GameOptionsMenu, TheControlsGroupsShowTheKeysOfTheDefaultBindings) {
    // Options, controls (the second button), then the first group (common) and, back, the second (infantry).
    const std::string script = toOptions() + pressed(260, "Down") + pressed(280, "Return") + pressed(350, "Return") +
                               "420 screenshot common.tga\n" + pressed(430, "Backspace") + pressed(500, "Down") +
                               pressed(520, "Return") + "590 screenshot infantry.tga\n";
    std::map<std::string, Picture> shots = play(script, 600, {"common.tga", "infantry.tga"});
    ASSERT_EQ(shots.size(), 2u);
    for (const auto& [name, shot] : shots) {
        expectColour(shot, kBackdropX, kBackdropY, kControlsPage, name.c_str());
        EXPECT_GT(lightPixels(shot, kFirstPrimaryKey), 4) << name << ": the first control's key";
    }
}

// On the common group a click on the first control's button makes the page wait (the left mouse button binds
// nothing); X then binds it, and its key text (E before) changes. The pointer goes to the top left corner first,
// then to the key's button (250 to 410 by 64 to 80; the menu moves it 1.32 units a step).
TEST_F(GameOptionsMenu, AClickOnAControlsButtonWaitsForTheKeyThatBindsIt) {
    const std::string script = toOptions() + pressed(260, "Down") + pressed(280, "Return") + pressed(350, "Return") +
                               "420 screenshot before.tga\n"
                               "425 mouse-move 1000 1000  # the parking jump\n"
                               "430 mouse-move 0 0\n"
                               "435 mouse-move 250 55\n"
                               "445 mouse-down\n"
                               "450 mouse-up\n" +
                               pressed(480, "X") + "560 screenshot after.tga\n";
    std::map<std::string, Picture> shots = play(script, 570, {"before.tga", "after.tga"});
    ASSERT_EQ(shots.size(), 2u);
    expectColour(shots["after.tga"], kBackdropX, kBackdropY, kControlsPage, "the common group");
    EXPECT_GT(changedWords(shots["before.tga"], shots["after.tga"], kFirstPrimaryKey), 4) << "the first control's key";
}

// Enter on the first control's button makes the page wait, and the wait shows on the control; the Enter that began
// it, held on, binds nothing: X, pressed after it, is the key bound.
TEST_F(GameOptionsMenu, EnterOnAControlWaitsForTheNextKeyAndShowsThatItWaits) {
    const std::string script = toOptions() + pressed(260, "Down") + pressed(280, "Return") + pressed(350, "Return") +
                               "420 screenshot before.tga\n" + pressed(430, "Return") + "470 screenshot waiting.tga\n" +
                               pressed(480, "X") + "560 screenshot after.tga\n";
    std::map<std::string, Picture> shots = play(script, 570, {"before.tga", "waiting.tga", "after.tga"});
    ASSERT_EQ(shots.size(), 3u);
    expectColour(shots["after.tga"], kBackdropX, kBackdropY, kControlsPage, "the common group");
    EXPECT_GT(changedPixels(shots["before.tga"], shots["waiting.tga"], kFirstPrimaryKey), 10) << "no sign of the wait";
    EXPECT_GT(changedPixels(shots["waiting.tga"], shots["after.tga"], kFirstPrimaryKey), 10)
        << "X bound nothing: the wait had ended";
}

}  // namespace
}  // namespace tarvos::test
