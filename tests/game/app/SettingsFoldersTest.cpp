// Where settings files are read and written, the per-user profiles made from the shipped defaults, the
// program's language and the small display answers.
#include "game/app/Language.h"
#include "game/app/SetupProperties.h"
#include "io/api/IFileManager.h"
#include "tests/game/app/ContentFixture.h"

#include <filesystem>

namespace tarvos::test {
namespace {

namespace fs = std::filesystem;

// Starts the application over temporary game and documents folders, then checks which paths it
// picks for settings and what lands on disk. Tests ask content() for a load or a save path; save()
// writes through the path chosen for writing, while read() opens the real file without the
// application, so a path that leads to the wrong folder shows up. DefaultProfile puts the shipped
// defaults in place before the start, and its tests then run the profile check, often twice, with
// files changed in between. The language and display tests at the end need no folders.
class SettingsFolders : public ContentFixture {
protected:
    // Saves text through the file manager at the path the application chose for writing.
    void save(const std::string& name, const std::string& text) {
        const auto path = quor::tal2::io::GamePath::confine(content().getValidSaveSettingsDir(name));
        // A fatal assertion returns from save() alone, so after a refused path nothing is written
        // but the calling test goes on to its own checks.
        ASSERT_TRUE(path);
        quor::tal2::io::fileManager->writeFile(*path, text.data(), static_cast<unsigned int>(text.size()), true);
    }
    // A file that can't be opened reads as empty text, so tests about a file's presence or absence
    // ask fs::exists instead.
    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The per-user settings tree below the documents folder.
    fs::path perUser() const { return mDocuments.path() / "Tarvos/mods/TARVOS"; }
};

TEST_F(SettingsFolders, AShippedFileIsReadUntilItsPerUserCopyIsSaved) {
    startWithDocuments();
    mFolder.write("mods/TARVOS/Settings/ServerSettings.con", "shipped");
    const std::string name = "Settings/ServerSettings.con";
    EXPECT_EQ(content().getValidLoadSettingsDir(name), "mods/TARVOS/" + name);
    // The save path is the per-user one even before such a file exists, while the load path still
    // names the game folder. The doubled slash belongs to the text and is compared exactly.
    EXPECT_EQ(content().getValidSaveSettingsDir(name), "user:/Tarvos//mods/TARVOS/" + name);
    save(name, "mine");
    EXPECT_EQ(read(perUser() / name), "mine");
    // Once the copy exists, loading switches to it: both calls now give the same "user:" path.
    EXPECT_EQ(content().getValidLoadSettingsDir(name), content().getValidSaveSettingsDir(name));
    // The shipped file must not change, since it is what is read when there is no per-user copy.
    EXPECT_EQ(read(mFolder.path() / "mods/TARVOS" / name), "shipped");
    EXPECT_EQ(content().folders().getRestrcitedUserPrefix(), "user:/Tarvos//mods/TARVOS//");
    EXPECT_EQ(setup().getValidLoadSettingsDir(name), content().getValidLoadSettingsDir(name));
}

TEST_F(SettingsFolders, WithoutADocumentsFolderEverySettingsFileStaysInTheGameFolder) {
    start(std::string());
    save("Settings/maplist.con", "mine");
    // One file that was just saved, one that doesn't exist and one inside a profile: without a
    // documents folder, existence makes no difference to either path.
    for (const char* name : {"Settings/maplist.con", "Settings/Missing.con", "Settings/Profiles/Default/Video.con"}) {
        EXPECT_EQ(content().getValidLoadSettingsDir(name), std::string("mods/TARVOS/") + name);
        EXPECT_EQ(content().getValidSaveSettingsDir(name), std::string("mods/TARVOS/") + name);
    }
    EXPECT_EQ(read(mFolder.path() / "mods/TARVOS/Settings/maplist.con"), "mine");
    EXPECT_EQ(content().folders().getRestrcitedUserPrefix(), "mods/TARVOS/");
}

TEST_F(SettingsFolders, TheServerReadsAndWritesBelowItsOverlayPath) {
    start(std::string(), "+overlayPath over +makeArchive x");
    // The overlay path counts in the server build alone; the game build gets the same command line
    // and stays with its mod folder.
    const std::string settings = kServerBuild ? "over/" : "mods/TARVOS/";
    EXPECT_EQ(content().getSettingsPath(), settings);
    EXPECT_EQ(content().getValidSaveSettingsDir("Settings/banlist.con"), settings + "Settings/banlist.con");
    content().setSettingsPath("mods/MyMod/");
    // In the server build the overlay path also wins over a path set later, so setSettingsPath()
    // changes nothing there.
    EXPECT_EQ(content().getSettingsPath(), kServerBuild ? "over/" : "mods/MyMod/");
}

TEST_F(SettingsFolders, ASettingsPathOutsideTheGameFoldersIsRefused) {
    start(std::string());
    content().setSettingsPath("mods/MyMod/");
    content().setSettingsPath("../elsewhere/");
    // A refused path leaves the last accepted one standing; it doesn't fall back to
    // "mods/TARVOS/".
    EXPECT_EQ(content().getSettingsPath(), "mods/MyMod/");
}

class DefaultProfile : public SettingsFolders {
protected:
    // The fixture is constructed before the test body runs, so the defaults are there before any
    // start looks for them.
    DefaultProfile() { writeShippedDefaults(mFolder); }
    fs::path profile(const char* name) const { return perUser() / "Settings/Profiles" / name; }
};

TEST_F(DefaultProfile, AFirstStartMakesBothProfilesAndTheCurrentFilesForTheMachineClass) {
    for (int machineClass : {1, 2, 3}) {
        SCOPED_TRACE(machineClass);
        // Each pass has to look like a first start. Profiles left from the previous class would be
        // full and so left alone, and the check would find the old quality.
        fs::remove_all(mDocuments.path() / "Tarvos");
        render.machineClass = machineClass;
        startWithDocuments();
        content().profiles().checkDefaultProfile();
        // The server program has no render setup: its profiles are always of class 1.
        const char* quality[] = {"Low", "Medium", "High"};
        // Classes count from 1 and the array from 0: class 3 gives index 2, "High", in the game,
        // while the server always takes index 0, "Low".
        const std::string expected = quality[(kServerBuild ? 1 : machineClass) - 1];
        for (const char* name : {"Default", "Custom"}) {
            EXPECT_EQ(read(profile(name) / "Video.con"), defaultFileText("Video" + expected + ".con"));
            // The custom video file starts with the same text as Video.con, so both come from one
            // shipped file of the chosen quality.
            EXPECT_EQ(read(profile(name) / "VideoCustom.con"), defaultFileText("Video" + expected + ".con"));
            EXPECT_EQ(read(profile(name) / "Sound.con"), defaultFileText("Sound" + expected + ".con"));
            EXPECT_EQ(read(profile(name) / "GeneralOptions.con"), defaultFileText("GeneralOptions" + expected + ".con"));
            EXPECT_EQ(read(profile(name) / "SinglePlayerSettings.con"), defaultFileText("SinglePlayerSettings.con"));
            for (const char* controls : {"Air.con", "Land.con", "Common.con", "Infantry.con"})
                EXPECT_EQ(read(profile(name) / "Controls" / controls), defaultFileText(std::string("Controls/") + controls));
        }
        // The current files come from defaults without a quality in their name, so their text is
        // the same for each machine class.
        for (const char* current : {"Controls.con", "Profile.con", "Video.con", "Sound.con", "GeneralOptions.con"})
            EXPECT_EQ(read(perUser() / "Settings" / current), defaultFileText(current));
        EXPECT_TRUE(fs::is_directory(mFolder.path() / "mods/TARVOS/Settings/Profiles"));
    }
}

TEST_F(DefaultProfile, AProfileOfTenEntriesIsLeftAloneAndAMissingCurrentFileRenewsAllFive) {
    startWithDocuments();
    content().profiles().checkDefaultProfile();
    // Ten entries again, one of them not a profile file.
    fs::remove(profile("Default") / "Sound.con");
    mDocuments.write("Tarvos/mods/TARVOS/Settings/Profiles/Default/Extra.con", "");
    mDocuments.write("Tarvos/mods/TARVOS/Settings/Profiles/Default/Video.con", "mine");
    mDocuments.write("Tarvos/mods/TARVOS/Settings/Video.con", "mine");
    // The number of entries decides, not their names: Extra.con makes up for the removed
    // Sound.con, so the gap isn't noticed and the edited files stay.
    content().profiles().checkDefaultProfile();
    EXPECT_FALSE(fs::exists(profile("Default") / "Sound.con"));
    EXPECT_EQ(read(profile("Default") / "Video.con"), "mine");
    EXPECT_EQ(read(perUser() / "Settings/Video.con"), "mine");

    // One missing current file is enough to have the whole set written again, which is why the
    // edited Video.con beside it goes back to the shipped text.
    fs::remove(perUser() / "Settings/Profile.con");
    content().profiles().checkDefaultProfile();
    EXPECT_EQ(read(perUser() / "Settings/Profile.con"), defaultFileText("Profile.con"));
    EXPECT_EQ(read(perUser() / "Settings/Video.con"), defaultFileText("Video.con"));

    // Nine entries: the profile is filled again, overwriting what is there.
    fs::remove(profile("Default") / "Extra.con");
    content().profiles().checkDefaultProfile();
    EXPECT_TRUE(fs::exists(profile("Default") / "Sound.con"));
    // This time the edit is lost, as a refill doesn't spare existing files. The test sets no
    // machine class; the game build expects "High", the text for class 3.
    EXPECT_EQ(read(profile("Default") / "Video.con"),
        defaultFileText(std::string("Video") + (kServerBuild ? "Low" : "High") + ".con"));
}

// The common controls run "User.con" beside them: a shipped one starts each profile, and the player's own stays
// when the profile is filled again (once only the four control scripts were copied, and every start said the
// file was missing).
TEST_F(DefaultProfile, TheShippedUserControlsStartEachProfileAndThePlayersOwnStays) {
    mFolder.write("mods/TARVOS/Settings/Default/Controls/User.con", "rem shipped\n");
    startWithDocuments();
    content().profiles().checkDefaultProfile();
    for (const char* name : {"Default", "Custom"})
        EXPECT_EQ(read(profile(name) / "Controls/User.con"), "rem shipped\n") << name;
    mDocuments.write("Tarvos/mods/TARVOS/Settings/Profiles/Custom/Controls/User.con", "rem mine\n");
    // Five files, the Controls folder and its four scripts come to ten entries, and User.con is
    // one more. Both removals are needed to bring the profile below ten and cause a refill.
    fs::remove(profile("Custom") / "Sound.con");
    fs::remove(profile("Custom") / "Video.con");
    content().profiles().checkDefaultProfile();
    // The return of Sound.con proves that the refill ran; without this check, User.con could have
    // stayed merely because nothing was copied.
    EXPECT_TRUE(fs::exists(profile("Custom") / "Sound.con"));
    EXPECT_EQ(read(profile("Custom") / "Controls/User.con"), "rem mine\n");
}

TEST_F(DefaultProfile, WithoutADocumentsFolderTheProfilesStayInTheGameFolder) {
    TempDir home;
    // HOME points to an empty folder, so a profile written below the user's home would be seen by
    // the emptiness check further down.
    ScopedEnv homeEnv("HOME", home.path().string());
    start(std::string());
    content().profiles().checkDefaultProfile();
    const fs::path settings = mFolder.path() / "mods/TARVOS/Settings";
    EXPECT_EQ(read(settings / "Profiles/Custom/SinglePlayerSettings.con"), defaultFileText("SinglePlayerSettings.con"));
    EXPECT_EQ(read(settings / "Profile.con"), defaultFileText("Profile.con"));
    EXPECT_TRUE(fs::is_empty(home.path()));
    EXPECT_TRUE(fs::is_empty(mDocuments.path()));
    EXPECT_FALSE(fs::exists(mFolder.path() / "Tarvos"));
}

TEST(Language, ReportedNamesGiveTheLocalesIdsAndEveryOtherNameEnglish) {
    // Names must match exactly, including case: "German" gives 1 but "german" gives 0. Swedish is
    // reported by name yet has no id of its own here, so it gets English as the empty name does.
    const std::pair<const char*, int> cases[] = {{"English", 0}, {"German", 1}, {"French", 2}, {"Italian", 3},
        {"Spanish", 4}, {"Swedish", 0}, {"Japanese", 6}, {"Korean", 7}, {"Chinese", 8}, {"german", 0}, {"", 0}};
    for (const auto& [name, id] : cases)
        EXPECT_EQ(quor::gw::Language::idOfReportedName(name), id) << name;

    // The locale has to be set before the first question, because that one fixes the answer.
    ScopedEnv all("LC_ALL", "fr_FR.UTF-8");
    quor::gw::Language language;
    EXPECT_EQ(language.getLanguageId(), 2);
    // Determined once for the run.
    all.set("ja_JP");
    // A second look at the locale would give 6 for Japanese.
    EXPECT_EQ(language.getLanguageId(), 2);
    EXPECT_EQ(language.getLanguageStr(), "French");
}

TEST(DisplayAnswers, TheAspectIsFixedAndAllRefreshRatesOnlyGoOn) {
    // Zero, negative and ordinary ratios all give the same answer, so the argument has no
    // influence.
    for (float aspect : {0.0f, 0.5625f, 0.75f, 1.6f, -3.0f})
        EXPECT_EQ(quor::gw::SetupProperties::getAllowedAspect(aspect), 0.75f);
    quor::gw::SetupProperties properties;
    EXPECT_FALSE(properties.getAllowAllRefreshRates());
    // The argument is ignored: even false switches the setting on.
    properties.setAllowAllRefreshRates(false);
    EXPECT_TRUE(properties.getAllowAllRefreshRates());
}

TEST_F(SettingsFolders, TheBloodStatusRunsItsTwoLines) {
    start(std::string());
    // Lines logged during the start are dropped, leaving what updateBloodStatus() itself runs. The
    // list is compared in order, and each line ends with its own newline.
    log.clear();
    content().updateBloodStatus();
    EXPECT_EQ(logOf({"console.executeLine"}), (CallLog{"console.executeLine ObjectTemplate.active Em_blood02\n",
                                                  "console.executeLine ObjectTemplate.showInFirstPerson 1\n"}));
}

}  // namespace
}  // namespace tarvos::test
