/*
 * Drives the start-up path from program arguments to a working data folder, then a few services
 * beside it. The fixture's build joins the arguments and the launch text into one command line,
 * and PSL::GetHDInfo later takes the data folder from that line or from the environment, so build
 * has to come first. Results are read from PSL's global buffers. Environment, working folder and
 * those buffers belong to the whole process, so the fixture resets the first two around each test.
 * The last tests cover the extension table and message boxes without a window.
 */
#include "platform/mac/PSL.h"
#include "platform/mac/WinUser.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Builds the command line from the arguments after the program's name, then appends the launch text.
class CommandLine : public testing::Test {
protected:
    // Variables inherited from the shell that runs the tests would otherwise change the results.
    void SetUp() override {
        unsetenv("TARVOS_LAUNCH_CMDLINE");
        unsetenv("TARVOS_DATA_DIR");
        mWorkingFolder = std::filesystem::current_path();
    }
    // Runs before the fixture's members are destroyed, so the process has left a temporary folder
    // by the time that folder object goes away.
    void TearDown() override {
        unsetenv("TARVOS_LAUNCH_CMDLINE");
        unsetenv("TARVOS_DATA_DIR");
        std::filesystem::current_path(mWorkingFolder);
    }

    // Runs the start-up calls in their order and returns false when the line is refused at any
    // step. The arguments are taken by value because the program's name is put in front of them.
    bool build(std::vector<std::string> arguments) {
        // The insertion comes before the pointers are collected, since it moves the strings they
        // point into.
        arguments.insert(arguments.begin(), "tarvos");
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        // The closing null follows the convention for argv and is not counted in the number passed
        // below.
        argv.push_back(nullptr);
        if (!PSL::BuildCommandLine(static_cast<int>(arguments.size()), argv.data()))
            return false;
        char text[PSL::kCommandLineSize];
        int result = PSL::WaitForCommandLine(60, text, sizeof text);
        if (result == PSL::kErrCommandLineTooLong)
            return false;
        // A result of 0 means that launch text arrived and has to be appended. Another result,
        // apart from the one for a long line, means there is nothing to append and counts as
        // success.
        return result != 0 || PSL::AppendLaunchText(text);
    }

    std::filesystem::path mWorkingFolder;
};

TEST_F(CommandLine, JoinsArgumentsAndLaunchTextWithSingleBlanks) {
    struct Case {
        std::vector<std::string> arguments;
        const char* launchText;  // in the environment; null for none
        const char* win32Part;
    };
    // The text of --cmdline goes to the end even when the option comes first: "--cmdline", "+game
    // Y", "a" gives "a +game Y". The option --data and its value are taken out of the Win32 part,
    // and empty launch text adds no trailing blank.
    const Case cases[] = {
        {{}, nullptr, ""},
        {{"a", "b c"}, nullptr, "a b c"},  // quoting is not kept
        {{"+game", "X"}, "+restart 1", "+game X +restart 1"},
        {{}, "+restart 1", "+restart 1"},
        {{"--cmdline", "+game Y", "a"}, "+game Z", "a +game Y"},  // the option's text wins
        {{"--data", "somewhere", "+password", "x"}, nullptr, "+password x"},
        {{"a"}, "", "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.win32Part);
        // A case without launch text does not unset the variable; it relies on the build before it
        // having removed it, which is checked below.
        if (c.launchText)
            setenv("TARVOS_LAUNCH_CMDLINE", c.launchText, 1);
        ASSERT_TRUE(build(c.arguments));
        EXPECT_STREQ(PSL::mWinMainCmdLine, c.win32Part);
        EXPECT_EQ(std::getenv("TARVOS_LAUNCH_CMDLINE"), nullptr);  // programs started later do not inherit it
        EXPECT_STREQ(PSL::mAppExePath, "tarvos");
        // The whole line is the quoted program and, when there is one, a blank and the Win32 part.
        std::string whole = PSL::mAppCmdLine;
        ASSERT_EQ(whole.front(), '"');
        std::string expectedTail = *c.win32Part ? std::string("\" ") + c.win32Part : "\"";
        EXPECT_TRUE(whole.ends_with(expectedTail)) << whole;
    }
}

TEST_F(CommandLine, TakesLongLinesWholeAndRefusesThoseThatDoNotFit) {
    const std::string launchText(2000, 'x');
    setenv("TARVOS_LAUNCH_CMDLINE", launchText.c_str(), 1);
    ASSERT_TRUE(build({"+game", "X"}));
    EXPECT_EQ(std::string(PSL::mWinMainCmdLine), "+game X " + launchText);

    // The size includes the terminator, so this is the longest line that fits. With no arguments
    // no blank is added and it must arrive whole.
    const std::string longest(PSL::kCommandLineSize - 1, 'y');
    setenv("TARVOS_LAUNCH_CMDLINE", longest.c_str(), 1);
    ASSERT_TRUE(build({}));
    EXPECT_EQ(std::string(PSL::mWinMainCmdLine), longest);

    struct Case {
        std::vector<std::string> arguments;
        std::string launchText;
    };
    // In the last case "+game X" and a blank add 8 bytes to text that already fills the line.
    const Case refused[] = {
        {{}, std::string(PSL::kCommandLineSize, 'y')}, {{std::string(PSL::kCommandLineSize, 'a')}, ""},
        {{"+game", "X"}, longest},  // each fits, together they do not
    };
    for (const Case& c : refused) {
        // The last argument lets each case overwrite a value that a refused build may have left
        // behind.
        setenv("TARVOS_LAUNCH_CMDLINE", c.launchText.c_str(), 1);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(build(c.arguments));
        EXPECT_NE(testing::internal::GetCapturedStderr().find("longer than 4095 bytes"), std::string::npos);
    }
}

TEST_F(CommandLine, AnOptionWithoutItsValueIsRefused) {
    testing::internal::CaptureStderr();
    // The option is the last argument, so nothing follows that could be its value.
    EXPECT_FALSE(build({"+game", "X", "--data"}));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("The option --data needs a value."), std::string::npos);
}

// Adds a temporary folder to the command line fixture, for tests that look for the data folder or
// end the process.
class DataFolder : public CommandLine {
protected:
    void SetUp() override {
        // The override replaces the base version, so it must be called here; without it TearDown
        // would have no folder to return to.
        CommandLine::SetUp();
        // In this style the child process starts the test program anew and runs the test from its
        // beginning, instead of going on from a fork.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
    tarvos::test::TempDir mDir;
};

TEST_F(DataFolder, TheOptionOrTheEnvironmentNamesTheWorkingFolder) {
    std::filesystem::create_directories(mDir.path() / "one" / "two");
    std::filesystem::current_path(mDir.path());
    ASSERT_TRUE(build({"--data", "one/../one/two"}));
    PSL::GetHDInfo();
    // The expected path starts from the canonical folder, because the temporary folder may be
    // reached through a link, and "one/../one/two" must come out reduced to "one/two".
    const std::string expected = (std::filesystem::canonical(mDir.path()) / "one" / "two").string();
    EXPECT_STREQ(PSL::mDataDirPath, expected.c_str());
    EXPECT_EQ(std::filesystem::current_path(), expected);
    PSL::GetHDInfo();  // again: the folder found stays, although the option was relative
    EXPECT_STREQ(PSL::mDataDirPath, expected.c_str());

    // A new command line without the option lets the environment decide, and the folder found
    // earlier no longer holds.
    setenv("TARVOS_DATA_DIR", (mDir.path() / "one").c_str(), 1);
    ASSERT_TRUE(build({"+game", "X"}));
    PSL::GetHDInfo();
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(mDir.path() / "one"));
}

TEST_F(DataFolder, AMissingFolderEndsTheProgramNamingItAndBothWaysToGiveOne) {
    const std::string missing = (mDir.path() / "nowhere").string();
    // The command line is built outside the death test, but the child repeats this step as it runs
    // the test again.
    ASSERT_TRUE(build({"--data", missing}));
    // The death test's process makes its own temporary folder.
    EXPECT_EXIT(PSL::GetHDInfo(), testing::ExitedWithCode(EXIT_FAILURE),
        "The data folder \"/.*/nowhere\" was not found.\n.*--data DIR.*TARVOS_DATA_DIR");

    // Without either, "Data" beside the program: the test program has none.
    ASSERT_TRUE(build({}));
    EXPECT_EXIT(PSL::GetHDInfo(), testing::ExitedWithCode(EXIT_FAILURE),
        "The data folder \"/.*/Data\" was not found.\n.*--data DIR.*TARVOS_DATA_DIR");
}

TEST_F(DataFolder, ASlowProcessorIsReportedAndStartUpGoesOn) {
    std::filesystem::current_path(mDir.path());
    ASSERT_TRUE(build({"--data", "."}));
    // The speed is a global, so it is put back for later tests. The 400 lies below the 500 that
    // the message names.
    const unsigned speed = PSL::mGestaltCPUSpeed;
    PSL::mGestaltCPUSpeed = 400;
    testing::internal::CaptureStderr();
    PSL::CheckConfig();
    PSL::mGestaltCPUSpeed = speed;
    EXPECT_NE(testing::internal::GetCapturedStderr().find("at least 500 MHz"), std::string::npos);
    EXPECT_GT(PSL::mPhysicalRAM, 0u);
}

TEST_F(CommandLine, ARelaunchThatCannotStartReturnsToTheCaller) {
    ASSERT_TRUE(build({"+game", "X"}));
    testing::internal::CaptureStderr();
    PSL::RelaunchProcess("+restart 1");  // the data folder is not known yet
    EXPECT_NE(testing::internal::GetCapturedStderr().find("could not start again"), std::string::npos);

    testing::internal::CaptureStderr();
    // One byte more than a line can hold, so the text is refused for its length.
    PSL::RelaunchProcess(std::string(PSL::kCommandLineSize, 'x').c_str());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("longer than 4095 bytes"), std::string::npos);
}

TEST(ExtensionTable, ReplacesCodesWithoutRegardToCaseAndRemovesWithTwoZeros) {
    // Both start at 1 so that a looked-up 0 can be told from a value that was not written.
    unsigned long creator = 1;
    unsigned long type = 1;
    PSL::RegisterFilenameExtension(".tga", PSL::FourCharCode("prvw"), PSL::FourCharCode("TPIC"));
    PSL::RegisterFilenameExtension(".con", PSL::FourCharCode("TRVS"), 0);
    PSL::MapExtensionToCreatorAndType(".TGA", &creator, &type);
    // The first character lands in the highest byte: 'p', 'r', 'v', 'w' are 70, 72, 76, 77.
    EXPECT_EQ(creator, 0x70727677u);
    EXPECT_EQ(type, 0x54504943u);

    // A zero type beside a creator is still a record; it takes both zeros to remove one.
    PSL::RegisterFilenameExtension(".TGA", PSL::FourCharCode("TRVS"), 0);
    PSL::MapExtensionToCreatorAndType(".tga", &creator, &type);
    EXPECT_EQ(creator, PSL::FourCharCode("TRVS"));
    EXPECT_EQ(type, 0u);

    PSL::RegisterFilenameExtension(".Tga", 0, 0);
    PSL::MapExtensionToCreatorAndType(".tga", &creator, &type);
    EXPECT_EQ(creator, 0u);
    EXPECT_EQ(type, 0u);
    PSL::MapExtensionToCreatorAndType(".con", &creator, &type);  // the other record stays
    EXPECT_EQ(creator, PSL::FourCharCode("TRVS"));
    // Removes the remaining record, so this test leaves neither of its extensions in the table.
    PSL::RegisterFilenameExtension(".con", 0, 0);
}

TEST(MessageBoxA, WithoutAWindowWritesToStandardErrorAndAnswersTheDefaultButton) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxA(nullptr, "Script error", "Tarvos", MB_OK), IDOK);
    EXPECT_EQ(MessageBoxA(nullptr, "Quit?", "Tarvos", MB_YESNO), IDYES);
    EXPECT_EQ(MessageBoxA(nullptr, nullptr, nullptr, MB_OKCANCEL), IDOK);
    // Without a caption the text stands alone.
    EXPECT_EQ(MessageBoxA(nullptr, "UDP 0.0.0.0:1 is in use", nullptr, MB_OK), IDOK);
    // The empty line between the two texts comes from the call with neither text nor caption,
    // which writes just its line end.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Tarvos: Script error\nTarvos: Quit?\n\nUDP 0.0.0.0:1 is in use\n");
}

}  // namespace
