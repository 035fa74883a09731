/*
 * Runs the lexicon on real files: a test builds a table with LexiconWriter, writes it to a
 * temporary folder, loads one language's column and looks keys up. Reading goes through the global
 * file manager slot, which the fixture fills, so both plain files and packed archives are reached.
 * Captured error messages separate the failures that are silent from those that must be reported.
 * The last tests check the key hash and the interface without any file.
 */
#include "tools/admin/ExcelLexicon.h"

#include "core/SmartItf.h"
#include "io/file/FileManager.h"
#include "io/file/FlatArchiveHandler.h"
#include "io/file/Win32FileSystem.h"
#include "tests/platform/TempFolderTest.h"
#include "tests/support/ArchiveWriter.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/GamePaths.h"
#include "tools/content/LexiconWriter.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace quor::tal2::tool {
namespace {

// Lexicon files in a temporary folder (the working folder), read through a file manager over the disk that
// also mounts packed archives.
class ExcelLexiconTest : public InTempFolder {
protected:
    ExcelLexiconTest() {
        files->setBaseSystem(disk);
        files->addArchiveHandler(archives);
    }

    // Each call replaces lexicon.dat, so a test can load several tables one after the other
    // through the same path.
    io::GamePath write(const std::string& content) {
        mDir.write("lexicon.dat", content);
        return tarvos::test::gamePath("lexicon.dat");
    }
    io::GamePath write(const LexiconWriter& writer) { return write(writer.bytes()); }
    std::wstring wide(const std::string& key) {
        std::wstring text = L"<none>";
        lexicon->getString(key, text);
        return text;
    }
    std::string narrow(const std::string& key) {
        std::string text = "<none>";
        lexicon->getString(key, text);
        return text;
    }

    // The manager must be declared before the slot, whose initialiser takes its pointer; the slot
    // is then also destroyed before the manager.
    SmartPtr<io::FileManager> files{new io::FileManager()};
    SmartPtr<io::Win32FileSystem> disk{new io::Win32FileSystem()};
    SmartPtr<io::FlatArchiveHandler> archives{new io::FlatArchiveHandler()};
    tarvos::test::ScopedSlot<io::IFileManager*> fileSlot{io::fileManager, files.get()};
    tarvos::test::DebugCapture capture;
    SmartPtr<ExcelLexicon> lexicon{new ExcelLexicon()};
};

// The rows are picked for their edge cases: HELLO and hello differ in case alone, Empty has a key
// but no text, and Kanji has English characters that do not fit in 8 bits.
LexiconWriter languages() {
    return LexiconWriter({LexiconWriter::row({"Key", "English", "German", "French"}),
        {u"HELLO", u"Hello", u"Hallo", u"Bonjour"}, {u"Bye", u"Goodbye", u"Tsch\u00fcss", u"Au revoir"},
        {u"hello", u"Second hello", u"Zweites", u"Deuxi\u00e8me"}, {u"Empty", u"", u"", u""},
        {u"Kanji", u"\u65e5\u672c", u"x", u"y"}});
}

TEST_F(ExcelLexiconTest, LoadsOneLanguageAndLooksKeysUpIgnoringCase) {
    ASSERT_TRUE(lexicon->load(write(languages()), "german"));
    EXPECT_EQ(lexicon->language(), "german");
    EXPECT_EQ(wide("hello"), L"Hallo");  // of keys differing in case only, the earlier row
    EXPECT_EQ(wide("BYE"), L"Tsch\u00fcss");
    // The 8-bit lookup turns U+00FC into the single byte 0xFC.
    EXPECT_EQ(narrow("bye"), "Tsch\xfcss");
    EXPECT_EQ(wide("Empty"), L"");
    EXPECT_EQ(wide("Missing"), L"<none>");
    EXPECT_EQ(narrow("Missing"), "<none>");
    EXPECT_EQ(wide("Key"), L"<none>");  // the header row is no entry

    ASSERT_TRUE(lexicon->load(write(languages()), "English"));  // a second load replaces the first
    EXPECT_EQ(wide("Bye"), L"Goodbye");
    EXPECT_EQ(wide("Kanji"), L"\u65e5\u672c");
    // The characters in use come in rising order with a 0 at the end. The blank of "Second hello"
    // and the G of "Goodbye" lead, and the two Kanji come last.
    std::wstring used;
    lexicon->getUnicodes(used);
    EXPECT_EQ(used.back(), L'\0');
    EXPECT_EQ(used.substr(used.size() - 3), std::wstring(L"\u65e5\u672c") + L'\0');
    EXPECT_EQ(used.substr(0, 2), L" G");
}

TEST_F(ExcelLexiconTest, TheLanguageColumnDecidesWhatLoads) {
    const io::GamePath path = write(languages());
    EXPECT_FALSE(lexicon->load(path, "Swedish"));
    EXPECT_EQ(wide("Bye"), L"<none>");  // a failed load leaves it empty
    EXPECT_EQ(lexicon->language(), "");
    // Language names ignore case too, so "key" matches the header of column 0 and the load
    // succeeds.
    ASSERT_TRUE(lexicon->load(path, "key"));  // the key column: keys only, no entry
    EXPECT_EQ(wide("Bye"), L"<none>");

    // Two columns match "FRENCH" when case is ignored, and the first one wins.
    LexiconWriter twice({LexiconWriter::row({"Key", "French", "french"}), LexiconWriter::row({"a", "first", "second"})});
    ASSERT_TRUE(lexicon->load(write(twice), "FRENCH"));
    EXPECT_EQ(wide("a"), L"first");

    // A table without rows below its header loads even though it has no English column, and so
    // does a table without any row.
    EXPECT_TRUE(lexicon->load(write(LexiconWriter({LexiconWriter::row({"Key", "German"})})), "English"));
    EXPECT_TRUE(lexicon->load(write(LexiconWriter({})), "English"));
    EXPECT_FALSE(lexicon->load(tarvos::test::gamePath("missing.dat"), "English"));
    // Neither an absent language nor an absent file reports an error.
    EXPECT_TRUE(capture.errors().empty());
}

TEST_F(ExcelLexiconTest, ALexiconLoadsFromAPackedArchive) {
    const std::string table = languages().bytes();
    for (io::FACompression compression : {io::FAC_NONE, io::FAC_LZO}) {
        SCOPED_TRACE(compression);
        // Drops the archive of the previous round, so that this round reads the one packed with
        // its own compression.
        files->clearArchives();
        mDir.write("Archives/level.tpa", tarvos::test::packArchive({{"level/lexiconAll.dat", table}}, {compression}));
        ASSERT_TRUE(files->addArchive(mDir.path().string() + "/Archives", "level.tpa"));
        // The file was packed as lexiconAll.dat and is asked for as LexiconAll.dat, so the lookup
        // in the archive has to ignore case.
        ASSERT_TRUE(lexicon->load(tarvos::test::gamePath("level/LexiconAll.dat"), "French"));
        EXPECT_TRUE(io::FileManager::mOpenArchive);
        EXPECT_EQ(wide("bye"), L"Au revoir");
        EXPECT_EQ(wide("Kanji"), L"y");
    }
    EXPECT_FALSE(lexicon->load(tarvos::test::gamePath("level/missing.dat"), "French"));
    // The file is still written to the disk, so the load fails for want of a file manager and not
    // for want of a file.
    fileSlot.set(nullptr);  // nothing to read through
    EXPECT_FALSE(lexicon->load(write(languages()), "French"));
    EXPECT_TRUE(capture.errors().empty());
}

TEST_F(ExcelLexiconTest, EightBitTextsStopAtOneThousandAndTwentyThreeCharacters) {
    // One text lies exactly on the limit and one a character beyond it. The 8-bit lookup cuts the
    // longer one to 1023 characters, while the wide lookup returns all 1024.
    std::string exact(1023, 'e'), longer(1024, 'l');
    ASSERT_TRUE(lexicon->load(write(LexiconWriter({LexiconWriter::row({"Key", "English"}),
                                  LexiconWriter::row({"exact", exact}), LexiconWriter::row({"long", longer})})),
        "English"));
    EXPECT_EQ(narrow("exact"), exact);
    EXPECT_EQ(narrow("long"), longer.substr(0, 1023));
    EXPECT_EQ(wide("long").size(), 1024u);
}

// Damaged files: each is refused with the error named (a missing language alone is silent), and leaves the
// lexicon empty, also after a good load.
TEST_F(ExcelLexiconTest, DamagedAndCutOffFilesAreRefused) {
    LexiconWriter table({LexiconWriter::row({"Key", "English"}), LexiconWriter::row({"one", "1"}),
        LexiconWriter::row({"two", "2"})});
    const std::string whole = table.bytes();
    // The size table closes the file with four bytes for each column. The cuts below count back
    // from it: the last row, "two" and "2" with their closing 0 units, takes 8 + 4 = 12 bytes.
    const std::size_t sizeTable = 8;  // two columns
    std::string unterminated = whole;  // the last cell runs on into the size table, which has a 0 unit
    // Takes out the two bytes just before the size table, which are the 0 unit that closes the
    // last cell.
    unterminated.erase(whole.size() - sizeTable - 2, 2);
    std::string manyColumns = whole;
    // The column count is the second 32-bit number of the file, at byte 4.
    tarvos::test::putU32(manyColumns, 4, 1000);
    struct Case {
        const char* what;
        std::string bytes;
        const char* error;
    };
    // The cuts are sized to get past the earlier checks. Six cells need at least a 0 unit each, 12
    // bytes. Keeping 12 bytes in front leaves 4 after the 8 bytes of counts, so the cells do not
    // fit. Keeping 14 and adding 8 filler bytes leaves 14, which passes that check and fails
    // later, inside row 0. The last three cases use the limits themselves as lengths, one
    // character more than is taken.
    const Case cases[] = {
        {"size table too small for the texts", table.bytes(std::make_pair(1, 2)), "Lexicon memory failure 11 10"},
        {"cut off inside the last row", whole.substr(0, whole.size() - sizeTable - 3), "ends in row 2 of 3"},
        {"cut off after a row, before the size table",
            whole.substr(0, whole.size() - sizeTable - 12) + whole.substr(whole.size() - sizeTable),
            "ends in row 2 of 3"},
        {"cut off inside the header row",
            whole.substr(0, 14) + std::string(8, 'x') + whole.substr(whole.size() - sizeTable), "ends in row 0 of 3"},
        {"fewer bytes than the counts' cells take", whole.substr(0, 12) + whole.substr(whole.size() - sizeTable),
            "cells of 3 rows do not fit in the file"},
        {"a cell running into the size table", unterminated, "ends in row 2 of 3"},
        {"more columns than the file can hold a size table for", manyColumns, "size table of 1000 columns"},
        {"shorter than its counts", std::string("\x05\x00", 2), "shorter than its row and column counts"},
        {"empty", std::string(), "shorter than its row and column counts"},
        {"a text cell of 8,192 characters",
            LexiconWriter(
                {LexiconWriter::row({"Key", "English"}), {u"big", std::u16string(ExcelLexicon::kMaxTextUnits, u'x')}})
                .bytes(),
            "longer than 8191 characters"},
        {"a key of 16,384 characters",
            LexiconWriter(
                {LexiconWriter::row({"Key", "English"}), {std::u16string(ExcelLexicon::kMaxKeyUnits, u'k'), u"x"}})
                .bytes(),
            "longer than 16383 characters"},
        {"a language name of 16,384 characters",
            LexiconWriter({{u"Key", std::u16string(ExcelLexicon::kMaxKeyUnits, u'L'), u"English"}}).bytes(),
            "longer than 16383 characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A good load comes first, so that the empty lexicon checked below shows that the failed
        // load cleared it.
        ASSERT_TRUE(lexicon->load(write(whole), "English"));
        // Leaves just this case's message to be counted.
        capture.clear();
        EXPECT_FALSE(lexicon->load(write(c.bytes), "English"));
        // An ASSERT, because the next line reads the first error.
        ASSERT_EQ(capture.errors().size(), 1u);
        EXPECT_NE(capture.errors()[0].find(c.error), std::string::npos) << capture.errors()[0];
        EXPECT_EQ(wide("one"), L"<none>");
        EXPECT_EQ(lexicon->language(), "");
    }
}

// The longest cells the reader takes, and a size table that claims more than the file holds (held to the
// file's size, so nothing huge is allocated).
TEST_F(ExcelLexiconTest, CellsUpToTheLimitsAndGenerousSizeTablesLoad) {
    // One character below each constant, so 8191 for a text and 16383 for a key; the damaged cases
    // above use one more and are refused.
    std::u16string longest(ExcelLexicon::kMaxTextUnits - 1, u'x');
    std::string longestKey(ExcelLexicon::kMaxKeyUnits - 1, 'k');
    LexiconWriter table({LexiconWriter::row({"Key", "English"}), {u"big", longest},
        LexiconWriter::row({longestKey, "key"}), LexiconWriter::row({"two", "2"})});
    ASSERT_TRUE(lexicon->load(write(table), "English"));
    EXPECT_EQ(wide("big").size(), longest.size());
    EXPECT_EQ(wide(longestKey), L"key");
    ASSERT_TRUE(lexicon->load(write(table.bytes(std::make_pair(1, 0xfffffff0u))), "English"));
    EXPECT_EQ(wide("two"), L"2");
    EXPECT_TRUE(capture.errors().empty());
}

// The hash adds up the characters in lower case and keeps the low ten bits. Ten times 'z' is 1220,
// which becomes 196. A byte above 127 counts as negative: 0xe9 is -23, which becomes 1001.
TEST(LexiconHash, FoldsAsciiCaseAndKeepsTenBits) {
    EXPECT_EQ(calculateHash(""), 0);
    EXPECT_EQ(calculateHash("A"), 'a');
    EXPECT_EQ(calculateHash("Key"), calculateHash("kEY"));
    EXPECT_EQ(calculateHash("\xe9"), (0xe9 - 256) & 1023);
    EXPECT_EQ(calculateHash("zzzzzzzzzz"), (10 * 'z') & 1023);
}

// Counts references by hand, so it holds a raw pointer instead of a SmartPtr. That addRef returns
// 2 after the queries shows that they added none to the 1 from construction. The last release
// returns 0, after which the lexicon must not be used.
TEST(LexiconInterface, AnswersItsIdsWithoutAddingAReference) {
    auto* lexicon = new ExcelLexicon();
    EXPECT_EQ(lexicon->queryInterface(IID_ILexicon), static_cast<ILexicon*>(lexicon));
    EXPECT_EQ(lexicon->queryInterface(IID_IBase), static_cast<ILexicon*>(lexicon));
    EXPECT_EQ(lexicon->queryInterface(7), nullptr);
    EXPECT_EQ(lexicon->addRef(), 2);
    EXPECT_EQ(lexicon->release(), 1);
    std::wstring used = L"x";
    lexicon->getUnicodes(used);
    // A lexicon that has loaded nothing replaces the old text with the closing 0 alone.
    EXPECT_EQ(used, std::wstring(1, L'\0'));
    EXPECT_EQ(lexicon->release(), 0);
}

}  // namespace
}  // namespace quor::tal2::tool
