/*
 * Checks how texts are looked up in lexicon files, in which order several lexicons answer, and
 * what happens to them when the language changes. The fixture writes real lexicon files to a
 * temporary folder and puts its own class registry and file manager into the global slots that
 * loading depends on. A Locale then needs a language before it can load anything, since the
 * language picks the column to read.
 */
#include "core/Locale.h"

#include "core/SmartItf.h"
#include "io/file/FileManager.h"
#include "io/file/Win32FileSystem.h"
#include "tests/platform/TempFolderTest.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/GamePaths.h"
#include "tools/content/LexiconWriter.h"
#include "tests/support/ScopedSlot.h"
#include "tools/api/ToolModules.h"

#include <gtest/gtest.h>

namespace quor::tal2 {
namespace {

using quor::tal2::tool::LexiconWriter;

// Lexicon files of two mods and a level, each with English, German and French texts, read through a
// file manager over the disk (the working folder); the lexicon class comes from the tool module, in a
// registry of the test's own.
class LocaleTest : public InTempFolder {
protected:
    // Runs after all members are initialised, so the lexicon files are already written. Both calls
    // must come before the first loadLexicon(), which needs the lexicon class and a disk to read
    // from.
    LocaleTest() {
        mClasses->registerServer(mTools);
        mFiles->setBaseSystem(mDisk);
    }

    // Writes one file with a column for each language and returns its game path. The entry
    // {"TITLE", "A title"} becomes "A title en", "A title de" and "A title fr", so a result shows
    // both its file and its language.
    io::GamePath lexicon(const std::string& name, std::initializer_list<std::pair<std::string, std::string>> entries) {
        std::vector<LexiconWriter::Row> rows{LexiconWriter::row({"Key", "English", "German", "French"})};
        for (const auto& [key, text] : entries)
            rows.push_back(LexiconWriter::row({key, text + " en", text + " de", text + " fr"}));
        mDir.write(name + "/lexiconAll.dat", LexiconWriter(rows).bytes());
        return tarvos::test::gamePath(name + "/lexiconAll.dat");
    }

    SmartPtr<IClassManager> mClasses{new ClassManager()};
    // Declared after the registry it points to, and so destroyed before it: the global is restored
    // while the registry still exists. The file slot below follows the same order.
    tarvos::test::ScopedSlot<IClassManager*> mClassSlot{classManager, mClasses.get()};
    SmartPtr<IModule> mTools{tool::newToolModule()};
    SmartPtr<io::FileManager> mFiles{new io::FileManager()};
    SmartPtr<io::Win32FileSystem> mDisk{new io::Win32FileSystem()};
    tarvos::test::ScopedSlot<io::IFileManager*> mFileSlot{io::fileManager, mFiles.get()};
    // These initialisers already write to disk through mDir, which works because the base class is
    // constructed before any member.
    io::GamePath modA = lexicon("modA", {{"TITLE", "A title"}, {"ONLY_A", "A only"}});
    io::GamePath modB = lexicon("modB", {{"TITLE", "B title"}, {"ONLY_B", "B only"}});
    io::GamePath level = lexicon("level", {{"title", "Level title"}});
    Locale l;
};

TEST_F(LocaleTest, UnknownKeysAreTheirOwnText) {
    l.setLocale(LocaleEnglish);
    EXPECT_EQ(l.getAnsiLocale("caf\xe9"), "caf\xe9");
    // Each byte becomes the character of the same number, so 0xe9 gives U+00E9. Bytes above 0x7f
    // must not be widened as negative values.
    EXPECT_EQ(l.getWideLocale("caf\xe9"), L"caf\u00e9");
    EXPECT_EQ(Locale::asciiToUnicode(std::string("\xff\x01", 2)), std::wstring(L"\u00ff\u0001"));
}

TEST_F(LocaleTest, ModsAnswerInTheirOrderAndALevelInFrontOfThem) {
    l.setLocale(LocaleEnglish);
    // With both flags false a lexicon goes behind those already loaded and is not remembered; with
    // both true it goes in front and is remembered.
    l.loadLexicon(modA, false, false);
    l.loadLexicon(modB, false, false);
    // Both mods have this key, and the one loaded first wins. The key is found although its case
    // differs from the file's.
    EXPECT_EQ(l.getAnsiLocale("Title"), "A title en");
    EXPECT_EQ(l.getWideLocale("ONLY_B"), L"B only en");
    l.loadLexicon(level, true, true);
    EXPECT_EQ(l.getAnsiLocale("TITLE"), "Level title en");
    EXPECT_EQ(l.getWideLocale("TITLE"), L"Level title en");
    // The level has no such key, so the search goes on to the mods behind it.
    EXPECT_EQ(l.getAnsiLocale("ONLY_A"), "A only en");
    EXPECT_EQ(l.rememberedFiles(), std::list<io::GamePath>{level});
}

TEST_F(LocaleTest, AChangeOfLanguageReloadsOnlyTheRememberedFiles) {
    l.setLocale(LocaleGerman);  // the first call only records the language
    l.loadLexicon(modA, false, false);
    l.loadLexicon(level, true, true);
    EXPECT_EQ(l.getAnsiLocale("TITLE"), "Level title de");
    EXPECT_EQ(l.getAnsiLocale("ONLY_A"), "A only de");
    // A real change of language drops what was loaded and reads the remembered files again, now
    // from the French column.
    l.setLocale(LocaleFrench);
    EXPECT_EQ(l.getLocale(), LocaleFrench);
    EXPECT_EQ(l.getAnsiLocale("TITLE"), "Level title fr");
    EXPECT_EQ(l.getAnsiLocale("ONLY_A"), "ONLY_A");  // the mod's lexicon was not remembered
}

TEST_F(LocaleTest, TheLatestLevelLexiconInFrontIsSearchedFirst) {
    io::GamePath second = lexicon("level2", {{"TITLE", "Second"}});
    l.setLocale(LocaleEnglish);
    l.loadLexicon(level, true, true);
    l.loadLexicon(second, true, true);
    EXPECT_EQ(l.getAnsiLocale("TITLE"), "Second en");
    // The list is in search order, the latest file first.
    EXPECT_EQ(l.rememberedFiles(), (std::list<io::GamePath>{second, level}));
    l.setLocale(LocaleGerman);
    // Reloading must keep that order. Were the files put in front one by one from the start of the
    // list, "Level title de" would answer.
    EXPECT_EQ(l.getAnsiLocale("TITLE"), "Second de");
    l.removeAllLexicon();
    EXPECT_EQ(l.getAnsiLocale("TITLE"), "TITLE");
    // Only the loaded texts are gone; the list of remembered files is untouched by the removal.
    EXPECT_EQ(l.rememberedFiles().size(), 2u);
}

TEST_F(LocaleTest, FilesThatCannotBeReadAreNeitherKeptNorRemembered) {
    tarvos::test::DebugCapture capture;
    // Without a language there is no column to choose, so the load stops with an error before
    // anything is kept.
    l.loadLexicon(modA, true, false);  // no language yet
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"No language set to load the lexicon " + modA.str()});
    l.setLocale(LocaleSwedish);
    // The file exists and can be opened, but lexicon() writes no Swedish column, so it counts as
    // unreadable just as the missing file below does.
    l.loadLexicon(modA, true, false);  // no Swedish column
    l.loadLexicon(tarvos::test::gamePath("nowhere/lexiconAll.dat"), true, true);
    EXPECT_TRUE(l.rememberedFiles().empty());
    EXPECT_EQ(l.getAnsiLocale("TITLE"), "TITLE");
    EXPECT_EQ(Locale::getLanguage(LocaleChinese), "Chinese");
    // The unset value has an empty name instead of failing.
    EXPECT_EQ(Locale::getLanguage(LocaleNotSet), "");
}

TEST_F(LocaleTest, WithoutTheLexiconClassNothingLoads) {
    SmartPtr<IClassManager> empty(new ClassManager());
    // Replaces the fixture's registry with one that has no servers, so the lexicon object cannot
    // be created although the file and the language are fine.
    mClassSlot.set(empty.get());
    tarvos::test::DebugCapture capture;
    l.setLocale(LocaleEnglish);
    l.loadLexicon(modA, true, false);
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"Unable to allocate memory"});
    EXPECT_TRUE(l.rememberedFiles().empty());
    EXPECT_EQ(l.getAnsiLocale("TITLE"), "TITLE");
}

}  // namespace
}  // namespace quor::tal2
