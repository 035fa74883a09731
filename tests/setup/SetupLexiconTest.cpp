// The setup tool's texts (the key when the lexicon lacks it) and the official map names.
#include "setup/SetupLexicon.h"

#include "core/SmartItf.h"
#include "io/file/FileManager.h"
#include "io/file/Win32FileSystem.h"
#include "tests/platform/TempFolderTest.h"
#include "tests/support/ScopedSlot.h"
#include "tools/content/LexiconWriter.h"

#include <gtest/gtest.h>

namespace tarvos::setup {
namespace {

using quor::tal2::tool::LexiconWriter;
namespace io = quor::tal2::io;

class SetupTexts : public InTempFolder {
protected:
    // Runs after the member initialisers, so files and disk already exist here.
    SetupTexts() { files->setBaseSystem(disk); }
    quor::tal2::SmartPtr<io::FileManager> files{new io::FileManager()};
    quor::tal2::SmartPtr<io::Win32FileSystem> disk{new io::Win32FileSystem()};
    // Declared after files and before lexicon: the global slot holds the manager for the lexicon's
    // whole life, and is given up before files lets go of it.
    tarvos::test::ScopedSlot<io::IFileManager*> slot{io::fileManager, files.get()};
    SetupLexicon lexicon;
};

TEST_F(SetupTexts, KeysMatchInAnyCaseAndMissingOnesShowAsThemselves) {
    // The first row names the columns, and load picks the column whose heading is the language.
    // The last row is written as UTF-16 literals because its text has a character above U+00FF.
    mDir.write("lexiconDS.dat", LexiconWriter({LexiconWriter::row({"Key", "English"}),
                                                  LexiconWriter::row({"TABTITLE_GENERAL", "General"}),
                                                  {u"WIDE", u"\u0141\u00e9"}})
                                    .bytes());
    ASSERT_TRUE(lexicon.load("lexiconDS.dat", "English"));
    EXPECT_EQ(lexicon.text("TABTITLE_general"), "General");
    EXPECT_EQ(lexicon.text("BUTTON_QUIT"), "BUTTON_QUIT");
    // The result is one byte per character, not UTF-8: U+0141 becomes 0x41, the letter A, and
    // U+00E9 stays 0xE9.
    EXPECT_EQ(lexicon.text("wide"), "\x41\xe9");  // U+0141 keeps its low 8 bits
}

TEST_F(SetupTexts, WithoutTheLanguageEveryTextIsItsKey) {
    mDir.write("lexiconDS.dat", LexiconWriter({LexiconWriter::row({"Key", "German"}),
                                                  LexiconWriter::row({"TABTITLE_GENERAL", "Allgemein"})})
                                    .bytes());
    // The file is there but has no English column, so load fails and the German text is not used
    // in its place.
    EXPECT_FALSE(lexicon.load("lexiconDS.dat", "English"));
    EXPECT_EQ(lexicon.text("TABTITLE_GENERAL"), "TABTITLE_GENERAL");
    EXPECT_FALSE(lexicon.load("missing.dat", "English"));
    EXPECT_EQ(lexicon.text("TABTITLE_GENERAL"), "TABTITLE_GENERAL");
}

TEST(StatsIdentifiers, OfficialMapsAreFoundInAnyCase) {
    const quor::matchmaking::StatsIdentifiers& ids = quor::matchmaking::statsIdents();
    struct Case {
        const char* name;
        int id;
    };
    // The whole name must match: a known name with "_000" after it gives -1, as the empty name
    // does.
    for (const Case& c : {Case{"Capital_City", 7}, Case{"atoll", 1}, Case{"desert_raid", 36},
             Case{"capital_city_000", -1}, Case{"", -1}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ids.translateMap(c.name), c.id);
    }
    EXPECT_EQ(ids.weaponId("Sturmtiger"), 43);
    // "tiger" is also the tail of "Sturmtiger", yet each has its own id.
    EXPECT_EQ(ids.weaponId("tiger"), 117);
    // Not an upper bound for weaponId, which has just returned 117.
    EXPECT_EQ(ids.weaponEndId(), 94);
}

}  // namespace
}  // namespace tarvos::setup
