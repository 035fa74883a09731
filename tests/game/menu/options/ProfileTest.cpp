// The profile page over real folders: a typed name made into a copy of the current profile and switched to, the
// names it refuses, the reserved names, the list with its players' names, selecting and deleting rows, the
// remembered profile file, "game.setProfile" of a missing folder and of names that would leave the profiles,
// the intro movie's guard, the applied values kept across a switch, and a game without a documents folder.
#include "game/menu/options/SoundOptions.h"
#include "game/menu/options/VideoOptions.h"
#include "tests/game/menu/options/ProfileFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvos::test {
namespace {

using Names = std::vector<std::string>;

// Each test begins with the profiles of writeProfiles on disk, the menus started over them, Custom
// current and an empty call log.
class ProfileTest : public ProfileFixture {
protected:
    // The order matters: the files must exist before the pages are made, initProfile then picks up
    // the current profile, and the log is cleared last so that a test sees only the calls it
    // causes itself.
    explicit ProfileTest(bool withDocuments = true) : ProfileFixture(withDocuments) {
        writeProfiles();
        startMenus();
        manager->initProfile();
        log.clear();
    }
    // Matches whole entries, arguments included, so a sound or restart with other arguments is not
    // counted.
    int count(const std::string& entry) { return int(std::count(log.begin(), log.end(), entry)); }
    // The cast is unchecked and holds because the fixture's manager gets its pages from the real
    // options factory.
    quor::gw::menu::SoundOptions& sound() {
        return *static_cast<quor::gw::menu::SoundOptions*>(manager->getSoundOptions());
    }
    // Uses the typed name.
    void use(const std::string& name) {
        type(name);
        // True only says that the function was found and ran. A refused name passes here as well,
        // so the caller has to check what became of the profile.
        EXPECT_TRUE(call("Profile/UseProfile"));
    }
    // Moves the list's focus to the row with that folder name. The current profile stays as it is
    // until a menu function acts on the row.
    void activate(const std::string& shown) {
        const Names rows = column(1);
        // With rows Bob, Custom, Zed the name "Zed" gives 2. A name that is not listed gives the
        // row count, one past the last row, so pass only names the list shows.
        list().setFocusIndex(int(std::find(rows.begin(), rows.end(), shown) - rows.begin()));
    }
};

TEST_F(ProfileTest, TheListShowsEveryProfileFolderButDefaultWithItsPlayerAndMarksTheCurrentOne) {
    EXPECT_EQ(column(1), (Names{"Bob", "Custom", "Zed"})) << "no plain file, no Default";
    // The three files cover the three spellings: a bare name, a quoted one and the "PlayerName="
    // prefix.
    EXPECT_EQ(column(0), (Names{"Bobby", "Ann", "Zee"}));
    EXPECT_EQ(list().getActiveRow(), 1);
    EXPECT_EQ(profile().getProfile(), "Custom");
    EXPECT_EQ(text("Options/General/PlayerName"), "Ann");
    // The plain file before "Bob" shifts nothing.
    manager->setProfile("Zed");
    profile().initProfile();
    // Zed is the fifth entry of the folder by name but row 2 of the list, because Apple.txt and
    // Default take no row and must not be counted.
    EXPECT_EQ(list().getActiveRow(), 2);
}

TEST_F(ProfileTest, ATypedNameOfTwoWordsBecomesACopyOfTheCurrentProfileAndIsRemembered) {
    use("Two Words");
    // The space becomes an underscore in the folder name, while the box keeps the name as it was
    // typed.
    EXPECT_EQ(profile().getProfile(), "Two_Words");
    EXPECT_EQ(text("Profile/ProfileName"), "Two Words");
    EXPECT_EQ(text("Options/Profile"), "Two_Words");
    // read gives an empty text for a missing file. The source files all have text, so a file that
    // was not copied still fails the comparison.
    for (const char* file : {"Marker.con", "Controls/Infantry.con", "Controls/Land.con"})
        EXPECT_EQ(read(std::string("Settings/Profiles/Two_Words/") + file),
            read(std::string("Settings/Profiles/Custom/") + file))
            << file;
    EXPECT_FALSE(exists("Settings/Profiles/Two_Words/Controls/Deeper")) << "one level deep only";
    // This file quotes the name and has no line end after it, unlike the four index files below.
    EXPECT_EQ(read("Settings/Profile.con"), "rem ** Two_Words **\ngame.setProfile \"Two_Words\"");
    // The run path is relative to the index file's own folder, so it leads to
    // Settings/Profiles/Two_Words/Sound.con.
    EXPECT_EQ(read("Settings/Sound.con"), "rem ** Two_Words **\nrun Profiles/Two_Words/Sound.con\n");
    // writeProfiles gives Custom no Video.con, yet the index line is expected all the same; so are
    // those for Common.con and Air.con below.
    EXPECT_EQ(read("Settings/Video.con"), "rem ** Two_Words **\nrun Profiles/Two_Words/Video.con\n");
    EXPECT_EQ(read("Settings/GeneralOptions.con"), "rem ** Two_Words **\nrun Profiles/Two_Words/GeneralOptions.con\n");
    EXPECT_EQ(read("Settings/Controls.con"),
        "rem ** Two_Words **\nrun Profiles/Two_Words/Controls/Common.con\nrun Profiles/Two_Words/Controls/Infantry.con\n"
        "run Profiles/Two_Words/Controls/Land.con\nrun Profiles/Two_Words/Controls/Air.con\n");
    EXPECT_EQ(column(1), (Names{"Bob", "Custom", "Two_Words", "Zed"}));
    EXPECT_EQ(column(0)[2], "Ann") << "the new profile keeps the player";
    EXPECT_EQ(list().getActiveRow(), 2);
    EXPECT_EQ(sound().getMasterVolume(), 61) << "the pages loaded the copy";
    EXPECT_EQ(value("Profile/ShowMainProfile"), 0.0f);
    EXPECT_EQ(value("Profile/ShowProfile"), 0.0f);
    EXPECT_EQ(count("menu.playMenuOk"), 1);
    // The text must match the log entry to the last space, or a count of 0 would prove nothing.
    // The missing-folder test counts the same text once.
    EXPECT_EQ(count("setup.restartTarvosexe  | "), 0);
}

TEST_F(ProfileTest, ARefusedNameSetsTheErrorAndMakesNothing) {
    const Names before = folders();
    // An empty name, the parent folder, and a tab at the start, in the middle and at the end. The
    // loop below adds one name for each forbidden character, such as "Na/me".
    std::vector<std::string> names{"", "..", "\tName", "Na\tme", "Name\t"};
    for (char c : std::string("/\\.*?\":<>|';!"))
        names.push_back(std::string("Na") + c + "me");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // Cleared for each name, so that the 1 expected below comes from this name and not from
        // the one before.
        data("Profile/ShowProfileError")->set(system, 0.0f);
        use(name);
        EXPECT_EQ(value("Profile/ShowProfileError"), 1.0f);
        EXPECT_EQ(folders(), before);
        EXPECT_EQ(profile().getProfile(), "Custom");
    }
    EXPECT_EQ(read("Settings/Profile.con"), "rem ** Custom **\ngame.setProfile \"Custom\"");
    EXPECT_EQ(count("menu.playMenuOk"), 0);
}

TEST_F(ProfileTest, TheReservedNamesInAnyCaseEndOnCustomAndAnExistingNameCopiesNothing) {
    for (const char* name : {"cUsToM", "Default", "dEFAULT"}) {
        SCOPED_TRACE(name);
        // Bob is made current first, so that ending on Custom is a real switch in each round.
        use("Bob");
        use(name);
        EXPECT_EQ(profile().getProfile(), "Custom");
        EXPECT_EQ(text("Profile/ProfileName"), "Custom");
    }
    // Only Custom holds the marker, so finding it here would mean that using the existing Bob had
    // copied the current profile over it.
    EXPECT_FALSE(exists("Settings/Profiles/Bob/Marker.con"));
    EXPECT_FALSE(exists("Settings/Profiles/cUsToM"));
    EXPECT_EQ(read("Settings/Profile.con"), "rem ** Custom **\ngame.setProfile \"Custom\"");
    EXPECT_EQ(folders(), (Names{"Apple.txt", "Bob", "Custom", "Default", "Zed"}));
}

TEST_F(ProfileTest, SelectingARowSwitchesAtOnceWithItsPlayerAndTheHighlightSound) {
    activate("Bob");
    EXPECT_TRUE(call("Profile/SelectProfile"));
    EXPECT_EQ(profile().getProfile(), "Bob");
    EXPECT_EQ(text("Options/General/PlayerName"), "Bobby");
    // Custom's file sets 61 and Bob's 37, so this value can only come from loading Bob's file.
    EXPECT_EQ(sound().getMasterVolume(), 37) << "every page loaded Bob's files";
    EXPECT_EQ(read("Settings/Profile.con"), "rem ** Bob **\ngame.setProfile \"Bob\"");
    EXPECT_EQ(count("menu.playMenuHighLight"), 1);
}

TEST_F(ProfileTest, DeletingTakesTheRowAndItsFolderButNeverCustom) {
    activate("Custom");
    EXPECT_TRUE(call("Profile/DeleteProfile"));
    // The whole log is compared, so the order counts and any further call would fail the test.
    EXPECT_EQ(log, (CallLog{"menu.showErrorDialog ERROR_DELETE_CUSTOM_PROFILE", "menu.playMenuInvalid",
                       "menu.playMenuCancel"}));
    EXPECT_TRUE(exists("Settings/Profiles/Custom/Marker.con"));

    activate("Zed");
    EXPECT_TRUE(call("Profile/DeleteProfile"));
    EXPECT_FALSE(exists("Settings/Profiles/Zed"));
    EXPECT_EQ(column(1), (Names{"Bob", "Custom"}));
    // Zed was row 2 of 3. With rows 0 and 1 left, the active row moves back to 1.
    EXPECT_EQ(list().getActiveRow(), 1) << "the row before the last";
    activate("Bob");
    EXPECT_TRUE(call("Profile/DeleteProfile"));
    EXPECT_FALSE(exists("Settings/Profiles/Bob"));
    // Deleting row 0 has no row before it to move to, so the next profile, Custom, moves up into
    // the active row.
    EXPECT_EQ(list().getActiveRow(), 0) << "row 0 stays active";
    EXPECT_EQ(profile().getProfile(), "Custom");
}

TEST_F(ProfileTest, DeletingTheCurrentProfileSwitchesToTheRowBeforeIt) {
    use("Two Words");
    // The row is found by its folder name, with the underscore, not by the typed name.
    activate("Two_Words");
    EXPECT_TRUE(call("Profile/DeleteProfile"));
    EXPECT_FALSE(exists("Settings/Profiles/Two_Words"));
    // Two_Words stood in row 2 of Bob, Custom, Two_Words, Zed, so the row before it is Custom.
    EXPECT_EQ(profile().getProfile(), "Custom");
    EXPECT_EQ(read("Settings/Profile.con"), "rem ** Custom **\ngame.setProfile \"Custom\"");
    EXPECT_EQ(column(1), (Names{"Bob", "Custom", "Zed"}));
}

TEST_F(ProfileTest, WithoutAnActiveRowNothingIsDeleted) {
    // Empties only the list. The folders stay on disk, which lets the check below notice a wrong
    // deletion.
    list().clearAll();
    EXPECT_TRUE(call("Profile/DeleteProfile"));
    EXPECT_EQ(folders(), (Names{"Apple.txt", "Bob", "Custom", "Default", "Zed"}));
}

TEST_F(ProfileTest, AMissingFolderMakesCustomCurrentWritesTheFiveFilesAndRestarts) {
    EXPECT_EQ(engine.run("game.setProfile Nobody"), "");
    EXPECT_EQ(profile().getProfile(), "Custom");
    EXPECT_EQ(read("Settings/Profile.con"), "rem ** Custom **\ngame.setProfile \"Custom\"");
    for (const char* index : {"Sound.con", "Video.con", "GeneralOptions.con"})
        EXPECT_EQ(read(std::string("Settings/") + index),
            std::string("rem ** Custom **\nrun Profiles/Custom/") + index + "\n");
    // The controls index has several run lines and does not fit the pattern of the loop above, so
    // only its presence is checked.
    EXPECT_TRUE(exists("Settings/Controls.con"));
    EXPECT_EQ(count("setup.restartTarvosexe  | "), 1);
    EXPECT_FALSE(exists("Settings/Profiles/Nobody"));
}

TEST_F(ProfileTest, ANameThatWouldLeaveTheProfilesChangesWritesAndRestartsNothing) {
    // With Bob current, a fall back to Custom, as happens for a missing folder, would show.
    manager->setProfile("Bob");
    // Removed so that any rewrite of the remembered profile shows by the file being there again.
    std::filesystem::remove(settingsRoot() / "Settings/Profile.con");
    log.clear();
    for (const char* line : {"game.setProfile ../x", "game.setProfile a/b", "game.setProfile \"\"",
             "game.setProfile c:d", "game.setProfile \"..\"", "game.setProfile \"a\\\"b\""}) {
        engine.run(line);
        EXPECT_EQ(profile().getProfile(), "Bob") << line;
    }
    // The tab and the line break go straight to the manager, so the console's own parsing of a
    // line plays no part.
    manager->setProfile("Ta\tb");
    manager->setProfile("Line\nbreak");
    EXPECT_EQ(profile().getProfile(), "Bob");
    EXPECT_FALSE(exists("Settings/Profile.con"));
    EXPECT_EQ(count("setup.restartTarvosexe  | "), 0);
    // A folder made by hand with a point in its name is still a profile.
    put("Settings/Profiles/Bob.old/GeneralOptions.con", "game.setPlayerName Old\n");
    // The typed box refuses a point, but the script command takes one when the folder exists.
    EXPECT_EQ(engine.run("game.setProfile Bob.old"), "");
    EXPECT_EQ(profile().getProfile(), "Bob.old");
}

TEST_F(ProfileTest, ThePlayerNameComesFromTheFirstLineWithEitherPrefix) {
    struct Case {
        const char* file;
        const char* player;
    } cases[] = {
        {"PlayerName=First\r\ngame.setPlayerName Second\n", "First"},
        {"game.setPlayerName \"Second\"\nPlayerName=First\n", "Second"},
        {"PlayerName=\ngame.setPlayerName Second\n", "Second"},
        {"PlayerName=\r\n\r\ngame.setPlayerName \n", "DEFAULT_PLAYER_NAME"},
    };
    for (const Case& c : cases) {
        put("Settings/Profiles/Pat/GeneralOptions.con", c.file);
        // A carriage return ends the name, and a prefix with nothing after it is passed over for
        // the next line. When no line gives a name, the result is DEFAULT_PLAYER_NAME.
        EXPECT_EQ(profile().getPlayerName("Pat"), c.player) << c.file;
    }
    // Without a file to read the result is empty, not the default name.
    EXPECT_EQ(profile().getPlayerName("Nobody"), "");
}

TEST_F(ProfileTest, WhileAMoviePlaysTheFourFunctionsChangeNothing) {
    setup.moviesToPlay = true;
    type("Two Words");
    // The typed name and the focused row give each function something to do: without the guard the
    // box would be emptied, Two_Words made, or Zed selected or deleted.
    activate("Zed");
    for (const char* function : {"Profile/NewProfile", "Profile/UseProfile", "Profile/SelectProfile",
             "Profile/DeleteProfile"})
        EXPECT_TRUE(call(function)) << function;
    EXPECT_EQ(folders(), (Names{"Apple.txt", "Bob", "Custom", "Default", "Zed"}));
    EXPECT_EQ(profile().getProfile(), "Custom");
    EXPECT_EQ(text("Profile/ProfileName"), "Two Words");
    EXPECT_TRUE(log.empty());
}

TEST_F(ProfileTest, TheAppliedValuesNotedBeforeASwitchAreComparedWithTheNewProfilesOnItsSave) {
    // What the engine runs with; Bob's files set other values through the setters that set both copies.
    put("Settings/Profiles/Bob/Sound.con", "game.setQuality 0\ngame.setSoundDetail 1\n");
    put("Settings/Profiles/Bob/Video.con", "game.setDetailTexture 0\n");
    // These stand for what the engine runs with, 2 and 3 against Bob's 0 and 1. Loading Bob sets
    // the applied copies too, so without the values noted before the switch no difference would be
    // left to find.
    sound().setAppliedQuality(2);
    sound().setAppliedSoundDetail(3);
    auto& video = *static_cast<quor::gw::menu::VideoOptions*>(manager->getVideoOptionsPage());
    video.setAppliedDetailTexture(1);
    use("Bob");
    using S = quor::gw::menu::SoundOptions;
    // Compared with the full mask, because a test for non-zero would pass with only one of the two
    // bits set.
    EXPECT_EQ(sound().getFlags() & (S::QualityChanged | S::DetailChanged), S::QualityChanged | S::DetailChanged);
    EXPECT_NE(video.getPendingChanges(), 0) << "the detail texture differs from the one applied";
    EXPECT_EQ(sound().getQuality(), 0) << "the menu shows the profile's";
}

class ProfileWithoutDocumentsTest : public ProfileTest {
protected:
    // The flag reaches the fixture before writeProfiles runs, so the same profiles are written
    // below the game folder instead.
    ProfileWithoutDocumentsTest() : ProfileTest(false) {}
};

TEST_F(ProfileWithoutDocumentsTest, ListCopyAndDeleteStayBelowTheGameFoldersSettingsPath) {
    EXPECT_EQ(column(1), (Names{"Bob", "Custom", "Zed"}));
    use("Two Words");
    EXPECT_EQ(read("Settings/Profiles/Two_Words/Marker.con"), "rem only the copy has it\n");
    EXPECT_EQ(read("Settings/Profile.con"), "rem ** Two_Words **\ngame.setProfile \"Two_Words\"");
    activate("Zed");
    EXPECT_TRUE(call("Profile/DeleteProfile"));
    EXPECT_FALSE(exists("Settings/Profiles/Zed"));
    // The disk's user path still names the documents folder in this setup, so a settings file
    // wrongly sent there would show up here.
    EXPECT_FALSE(std::filesystem::exists(mDocuments.path() / "Tarvos"));
}

}  // namespace
}  // namespace tarvos::test
