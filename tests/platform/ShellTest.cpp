// The shell's language name, its command-line test and the documents folder.
#include "platform/mac/PSL.h"
#include "platform/mac/Paths.h"
#include "platform/mac/TarvosShell.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

namespace {

using tarvos::test::ScopedEnv;

// The two ways to ask for the language are checked against one expected name: the call that fills
// a caller's buffer and the lookup of the LANGUAGE string.
TEST(ShellLanguage, TheFirstLocaleVariableSetNamesTheLanguage) {
    struct Case {
        // Listed in order of rank: the row fr_FR, ja_JP, de_DE gives French, and without its first
        // entry the same row gives Japanese.
        std::optional<std::string> all, messages, lang;
        const char* language;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, "de_DE.UTF-8", "German"},
        {std::nullopt, std::nullopt, "fr_CA", "French"},
        {std::nullopt, std::nullopt, "it", "Italian"},
        {std::nullopt, std::nullopt, "es_ES", "Spanish"},
        {std::nullopt, std::nullopt, "ja_JP.eucJP", "Japanese"},
        {std::nullopt, std::nullopt, "ko_KR", "Korean"},
        {std::nullopt, std::nullopt, "zh_TW", "Chinese"},
        {std::nullopt, std::nullopt, "sv_SE", "English"},
        {std::nullopt, std::nullopt, "C", "English"},
        {std::nullopt, std::nullopt, std::nullopt, "English"},
        {std::nullopt, "ja_JP", "de_DE", "Japanese"},
        {"fr_FR", "ja_JP", "de_DE", "French"},
        // An empty variable counts as unset.
        {"", "", "ko_KR", "Korean"},
    };
    for (const Case& c : cases) {
        // The three variables are set again on each pass, so the locale of the machine that runs
        // the test can't decide a case. They hold until the end of the pass, which covers both
        // lookups.
        ScopedEnv all("LC_ALL", c.all), messages("LC_MESSAGES", c.messages), lang("LANG", c.lang);
        char buffer[40];
        EXPECT_STREQ(PSL::GetCurrentLanguageID(sizeof buffer, buffer), c.language) << c.lang.value_or("-");
        EXPECT_EQ(PSL::GetResString("LANGUAGE"), c.language);
    }
    ScopedEnv all("LC_ALL", "de");
    // Four bytes hold three letters and the terminator, so "German" is cut to "Ger" rather than
    // refused or written past the end.
    char small[4];
    EXPECT_STREQ(PSL::GetCurrentLanguageID(sizeof small, small), "Ger");
}

TEST(ShellCommandLine, OptionsAreFoundIgnoringCase) {
    const char* line = "+restart 1 +grjoin 10.0.0.1 +GRPlayerName Big Al";
    // The answer is a pointer into the line itself, not a copy: "+restart 1 " is 11 characters
    // long, so the option starts at line + 11.
    EXPECT_EQ(TARVOS::FindCommandLineArg(line, "+GRJoin"), line + 11);
    // The text looked for may run on past the option's name and include its value.
    EXPECT_EQ(TARVOS::FindCommandLineArg(line, "+RESTART 1"), line);
    // Sharing the start "+GR" with two options on the line is not enough for a match.
    EXPECT_EQ(TARVOS::FindCommandLineArg(line, "+GRHost"), nullptr);
    EXPECT_EQ(TARVOS::FindCommandLineArg(nullptr, "+GRHost"), nullptr);
    EXPECT_EQ(TARVOS::FindCommandLineArg(line, nullptr), nullptr);
    EXPECT_FALSE(TARVOS::gUnbindControlKey);
}

TEST(ShellDocumentsFolder, TheVariableReplacesTheHomeDocumentsAndEmptyMeansNone) {
    tarvos::test::TempDir folder;
    // Writing the file creates Docs too. The folder must exist before the first call below, which
    // passes FALSE and so asks for no folder to be made.
    folder.write("Docs/keep", "");
    char buffer[MAX_PATH];
    {
        ScopedEnv documents("TARVOS_DOCUMENTS_DIR", (folder.path() / "Docs").string());
        ASSERT_TRUE(SHGetSpecialFolderPathA(nullptr, buffer, 5, FALSE));
        std::string expected = (folder.path() / "Docs").string();
        // The path comes back with backslashes, so the expected host path is converted before the
        // two are compared.
        for (char& c : expected)
            c = c == '/' ? '\\' : c;
        EXPECT_EQ(std::string(buffer), expected);
        // Only the documents folder is known.
        EXPECT_FALSE(SHGetSpecialFolderPathA(nullptr, buffer, 6, FALSE));
    }
    {
        ScopedEnv documents("TARVOS_DOCUMENTS_DIR", std::string());
        // TRUE asks for a missing folder to be made, yet an empty variable still means there is no
        // folder to make.
        EXPECT_FALSE(SHGetSpecialFolderPathA(nullptr, buffer, 5, TRUE));
    }
    {
        // A missing folder is made only when asked.
        ScopedEnv documents("TARVOS_DOCUMENTS_DIR", (folder.path() / "New").string());
        EXPECT_FALSE(SHGetSpecialFolderPathA(nullptr, buffer, 5, FALSE));
        // This has to follow the FALSE call: once New exists, FALSE would succeed as it did for
        // Docs.
        EXPECT_TRUE(SHGetSpecialFolderPathA(nullptr, buffer, 5, TRUE));
        EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "New"));
    }
}

}  // namespace
