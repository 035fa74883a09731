/*
 * These tests check the preference store: setters change values in memory, a flush writes them to
 * a text file with one entry to a line, and getters answer a default when a value is missing or of
 * another kind. The fixture points TARVOS_PREFS_FILE into a fresh temporary folder.
 * ForgetPreferences drops what is in memory, so the next read loads the file again. The last test
 * sends the game display's settings through the same store.
 */
#include "platform/mac/Preferences.h"
#include "platform/mac/DisplayPreferences.h"
#include "platform/mac/GameDisplay.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using tarvos::test::ScopedEnv;

// A preference file of its own in a fresh folder, and a store that reads it again on first use.
class Preferences : public testing::Test {
protected:
    // The members are built before SetUp runs, so the variable already names the new file.
    // Forgetting here drops values loaded by earlier tests, and doing so again in TearDown keeps
    // this test's values from later ones.
    void SetUp() override { PSL::ForgetPreferences(); }
    void TearDown() override { PSL::ForgetPreferences(); }

    // As a new run of the program would see them.
    void reopen() { PSL::ForgetPreferences(); }

    std::string fileText() const {
        std::ifstream file(mFile);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    void writeFile(const std::string& text) const { std::ofstream(mFile) << text; }

    // The order of these three members matters: each is initialised from the one before. They are
    // destroyed in reverse, so the variable is restored before the folder is removed.
    tarvos::test::TempDir mDir;
    // The folders "config" and "tarvos" do not exist yet, so a flush has to create them.
    std::filesystem::path mFile = mDir.path() / "config" / "tarvos" / "preferences";
    ScopedEnv mEnv{"TARVOS_PREFS_FILE", mFile.string()};
};

TEST_F(Preferences, EveryKindReadsBackAfterAFlush) {
    PSL::SetPrefAsCString("Blank and tab", "Pat's server\tport 1");
    // Quotes, backslashes and line breaks have to be escaped in keys and values, or one entry
    // would spill over several lines of the file.
    PSL::SetPrefAsCString("Line and \"quote\"", "first\nsecond \"quoted\" back\\slash");
    PSL::SetPrefAsCString("Empty", "");
    PSL::SetPrefAsSInt16("GameDisplayWidth", -32768);
    PSL::SetPrefAsUInt32("GameDisplayWindowLocX", 0x80000000u);
    PSL::SetPrefAsBoolean("PrefsDialogAlways", true);
    PSL::SetPrefAsNumberDictionary("Joystick 0000045e:0000028e", {{"X min", -32768}, {"X max", 32767}});
    ASSERT_TRUE(PSL::FlushPreferencesToDisk());

    reopen();
    char text[64];
    EXPECT_STREQ(PSL::GetPrefAsCString("Blank and tab", text, sizeof text), "Pat's server\tport 1");
    EXPECT_STREQ(PSL::GetPrefAsCString("Line and \"quote\"", text, sizeof text),
        "first\nsecond \"quoted\" back\\slash");
    EXPECT_STREQ(PSL::GetPrefAsCString("Empty", text, sizeof text), "");
    EXPECT_EQ(PSL::GetPrefAsSInt16("GameDisplayWidth", 800), -32768);
    EXPECT_EQ(PSL::GetPrefAsUInt32("GameDisplayWindowLocX", 0), 0x80000000u);
    // The number stored as 2147483648 reads as -2147483648 when taken as signed. The lowest value
    // is written as a subtraction because 2147483648 does not fit a 32-bit long before the minus
    // is applied.
    EXPECT_EQ(PSL::GetPrefAsSInt32("GameDisplayWindowLocX", 0), -2147483647L - 1);
    EXPECT_TRUE(PSL::GetPrefAsBoolean("PrefsDialogAlways", false));
    const PSL::PrefNumberDictionary* joystick = PSL::GetPrefAsNumberDictionary("Joystick 0000045e:0000028e");
    ASSERT_NE(joystick, nullptr);
    EXPECT_EQ(*joystick, (PSL::PrefNumberDictionary{{"X min", -32768}, {"X max", 32767}}));
    EXPECT_FALSE(std::filesystem::exists(mFile.string() + ".new"));
}

TEST_F(Preferences, SettingAloneWritesNothing) {
    PSL::SetPrefAsSInt32("GameDisplayMode", 0);
    EXPECT_FALSE(std::filesystem::exists(mFile));
    reopen();
    // The default 1 comes back, not the 0 that was set, since nothing was flushed before the store
    // was forgotten.
    EXPECT_EQ(PSL::GetPrefAsSInt32("GameDisplayMode", 1), 1);
}

TEST_F(Preferences, AValueOfAnotherKindOrNoneReadsAsTheDefault) {
    PSL::SetPrefAsCString("GameDisplayWidth", "1024");
    PSL::SetPrefAsSInt32("ControlClickAsRightClick", 1);
    // The text "1024" is not converted to a number, just as the number 1 below does not count as
    // true.
    EXPECT_EQ(PSL::GetPrefAsSInt16("GameDisplayWidth", 800), 800);
    EXPECT_FALSE(PSL::GetPrefAsBoolean("ControlClickAsRightClick", false));
    EXPECT_EQ(PSL::GetPrefAsNumberDictionary("GameDisplayWidth"), nullptr);

    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(PSL::GetPrefAsCString("Missing", buffer, sizeof buffer), nullptr);
    // The whole buffer is cleared, not only its first byte, so nothing of the old content remains.
    EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(sizeof buffer, '\0'));
    // A text that does not fit with its terminator is as good as missing.
    PSL::SetPrefAsCString("Long", "12345678");
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(PSL::GetPrefAsCString("Long", buffer, sizeof buffer), nullptr);
    EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(sizeof buffer, '\0'));
}

TEST_F(Preferences, ADamagedFileLosesOnlyItsBadLines) {
    // Opening a file for writing does not create its folders, so the test makes them first.
    std::filesystem::create_directories(mFile.parent_path());
    writeFile(
        "number \"GameDisplayWidth\" 1024\n"
        "number \"GameDisplayHeight\" 99999999999\n"
        "string \"Unclosed\" \"text\n"
        "string \"Escape\" \"\\q\"\n"
        "colour \"Kind\" 3\n"
        "boolean \"PrefsDialogAlways\" true trailing\n"
        "dictionary \"Pad\" \"X\" 1 \"Y\"\n"
        "\n# a note\r\n"
        "boolean \"ControlClickAsRightClick\" true\r\n");
    testing::internal::CaptureStderr();
    // The first read loads the whole file and reports its bad lines, so stderr is captured around
    // this call alone.
    EXPECT_EQ(PSL::GetPrefAsSInt16("GameDisplayWidth", 800), 1024);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(PSL::GetPrefAsBoolean("ControlClickAsRightClick", false));
    EXPECT_EQ(PSL::GetPrefAsSInt16("GameDisplayHeight", 600), 600);
    EXPECT_FALSE(PSL::GetPrefAsBoolean("PrefsDialogAlways", false));
    EXPECT_EQ(PSL::GetPrefAsNumberDictionary("Pad"), nullptr);
    for (int line = 2; line <= 7; ++line)
        EXPECT_NE(errors.find(mFile.string() + ":" + std::to_string(line) + ":"), std::string::npos) << line;
    EXPECT_EQ(errors.find(":9:"), std::string::npos);

    // Reading never rewrites the file; a flush keeps what read.
    EXPECT_NE(fileText().find("99999999999"), std::string::npos);
    // The flush writes just the entries that were understood, so loading the file again reports
    // nothing.
    ASSERT_TRUE(PSL::FlushPreferencesToDisk());
    reopen();
    testing::internal::CaptureStderr();
    EXPECT_EQ(PSL::GetPrefAsSInt16("GameDisplayWidth", 800), 1024);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(Preferences, AFileThatCannotBeReplacedIsReportedAndKept) {
    // A folder is made where the file should be, so the new file cannot take its place.
    std::filesystem::create_directories(mFile);
    PSL::SetPrefAsBoolean("PrefsDialogAlways", true);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(PSL::FlushPreferencesToDisk());
    EXPECT_NE(testing::internal::GetCapturedStderr().find(mFile.string()), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(mFile));
    EXPECT_FALSE(std::filesystem::exists(mFile.string() + ".new"));
}

TEST(PreferencesFilePath, FollowsTheEnvironment) {
    ScopedEnv file("TARVOS_PREFS_FILE", std::nullopt);
    ScopedEnv config("XDG_CONFIG_HOME", "/tmp/config");
    EXPECT_EQ(PSL::PreferencesFilePath(), "/tmp/config/tarvos/preferences");
    config.set(std::nullopt);
    ScopedEnv home("HOME", "/home/pat");
    // With XDG_CONFIG_HOME gone, the path is built from HOME with ".config" added.
    // TARVOS_PREFS_FILE, set next, is used whole, with nothing appended.
    EXPECT_EQ(PSL::PreferencesFilePath(), "/home/pat/.config/tarvos/preferences");
    file.set("/srv/prefs");
    EXPECT_EQ(PSL::PreferencesFilePath(), "/srv/prefs");
}

// The game display's keys go through the application's preferences: a window's settings come back from the file
// in a new run, and a key that is missing still falls back alone.
TEST_F(Preferences, TheDisplayKeysLiveInThePreferenceFile) {
    PSL::UseApplicationPreferencesForTheDisplay();
    GameDisplay::GameDisplayInfo saved;
    saved.mode = GameDisplay::kModeWindow;
    // This would be -1 as a signed number, so it shows that all 32 bits survive the file.
    saved.displayID = 0xFFFFFFFFu;
    saved.width = 1024;
    saved.height = 768;
    saved.depth = 32;
    saved.frequency = 75 << 16;
    saved.windowX = -5;
    saved.flags = 3;
    GameDisplay::SetPreferences(&saved);
    // No flush is called here, so SetPreferences must have written the file itself for the values
    // to outlast this.
    reopen();
    EXPECT_EQ(PSL::GetPrefAsSInt32("GameDisplayWidth", 0), 1024) << fileText();
    GameDisplay::GameDisplayInfo read;
    GameDisplay::GetPreferences(&read, nullptr);
    EXPECT_TRUE(GameDisplay::EqualGameDisplayInfo(&read, &saved));
    EXPECT_EQ(read.displayID, 0xFFFFFFFFu);
    EXPECT_EQ(read.windowX, -5);
    // windowY was not set above, so the unset marker has to come back as well.
    EXPECT_EQ(read.windowY, GameDisplay::kLocUnset);

    // Writing replaces the whole file, so the width of 1024 is gone and reads as 800, while the
    // height is taken from the file.
    writeFile("number \"GameDisplayHeight\" 480\n");
    reopen();
    GameDisplay::GetPreferences(&read, nullptr);
    EXPECT_EQ(read.height, 480);
    EXPECT_EQ(read.width, 800);
    // The display's store is shared by the process, so it is detached again for the tests that
    // follow.
    GameDisplay::SetPreferenceStore(nullptr);
}

}  // namespace
