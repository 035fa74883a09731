// The menus' locale: the widget lexicon read from files the project's writer makes (through a file manager
// over files in memory), the locale's lexicons newest first, string data resolving their keys while the
// locale is not valid, and the locale node that settles it.
#include <optional>
#include <string>

#include "game/menu/widgets/ExcelLexicon.h"
#include "game/menu/widgets/GwLocaleData.h"
#include "game/menu/widgets/GwLocaleNode.h"
#include "game/menu/widgets/GwLocaleStringData.h"
#include "io/api/GamePath.h"
#include "io/file/FileManager.h"
#include "menu/Mode.h"
#include "menu/ValueData.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"
#include "tools/content/LexiconWriter.h"

namespace quor::vyne::test {
namespace {

using tal2::tool::LexiconWriter;

// Writes lexicon files as bytes into an in-memory archive and loads them by path through the file
// manager that the fixture puts in the global slot. The loaded GwLocaleData then answers keys
// directly or through a GwLocaleStringData that reads one character at a time. The string, the
// locale and the locale node share one valid value: while it is 0 the string looks its key up, and
// the node sets it to 1 once the count of resolved keys stops changing. Loading a lexicon or
// setting a key puts it back to 0, so a text must be read again after either.
class Locale : public WidgetTest {
protected:
    Locale() { mFiles->setBaseSystem(mDisk); }

    // The confined path is dereferenced unchecked, so the name must be one that confine accepts.
    // The damaged cases add one name again and again and rely on the newest bytes being read.
    tal2::io::GamePath add(const std::string& name, const std::string& bytes) {
        mDisk->add(name, bytes);
        return *tal2::io::GamePath::confine(name);
    }
    // The rows HELLO and hello differ in case alone and serve as the repeated key. LINES holds a
    // backslash and an n as two characters, not a line feed. With the header that makes 5 rows of
    // 3 columns, which the damaged sizes below build on.
    static std::string base() {
        return LexiconWriter(
            {LexiconWriter::row({"Key", "English", "German"}), LexiconWriter::row({"HELLO", "Hello", "Hallo"}),
                LexiconWriter::row({"BYE", "Bye", "Tschuess"}), LexiconWriter::row({"hello", "second", "zweite"}),
                LexiconWriter::row({"LINES", "a\\n", "b\\n"})})
            .bytes();
    }
    std::wstring text(const GwLocaleData& locale, const char* key) {
        std::wstring found = L"<none>";
        locale.getString(key, found);
        return found;
    }
    // A string data over the locale, its key in "Test/Key" and the valid data in "Test/Valid".
    struct Strings {
        GwLocaleData locale;
        FloatData valid{0};
        StringData key;
        GwLocaleStringData string;
        // The members point at one another inside the struct, so it must stay where it was built;
        // a copy would still point into the first one.
        explicit Strings(const char* k) : key(k) {
            locale.valid = &valid;
            string.valid = &valid;
            string.stringId = &key;
            string.locale = &locale;
        }
    };
    // Reads from index 0 up to the 0 that marks the end, so a string data without text reads as an
    // empty string.
    std::wstring read(GwLocaleStringData& string) {
        std::wstring s;
        for (int i = 0, c; (c = string.character(system, i)) != 0; ++i)
            s += wchar_t(c);
        return s;
    }

    tal2::SmartPtr<tarvos::test::FakeArchive> mDisk{new tarvos::test::FakeArchive()};
    tal2::SmartPtr<tal2::io::FileManager> mFiles{new tal2::io::FileManager()};
    // Declared after mFiles because its initialiser takes that pointer, and so destroyed before
    // the manager is released.
    tarvos::test::ScopedSlot<tal2::io::IFileManager*> mSlot{tal2::io::fileManager, mFiles.get()};
};

TEST_F(Locale, TheHashLowerCasesAsciiAndCountsHighBytesBelowZero) {
    // Lower-cased first, then added up: 97 + 98 + 99 = 294.
    EXPECT_EQ(calculateHash("ABC"), 294);
    EXPECT_EQ(calculateHash("abc"), 294);
    // As a signed char 0xE9 is -23, which comes out as 1024 - 23 = 1001. Reading the byte as
    // unsigned would give 233.
    EXPECT_EQ(calculateHash("\xE9"), 1001);
}

TEST_F(Locale, KeysAreFoundWithoutRegardToCaseAndARepeatedKeyFindsItsFirstRow) {
    GwLocaleData locale;
    // The header spells the column "German", so the language is matched without regard to case as
    // well.
    ASSERT_TRUE(locale.load(system, add("base.dat", base()), "german"));
    EXPECT_EQ(text(locale, "hello"), L"Hallo");
    EXPECT_EQ(text(locale, "Hello"), L"Hallo");
    EXPECT_EQ(text(locale, "bye"), L"Tschuess");
    std::wstring unknown;
    EXPECT_FALSE(locale.getString("MISSING", unknown));
    // A miss returns false and still hands back the key, which is how an untranslated text shows
    // on screen.
    EXPECT_EQ(unknown, L"MISSING");
}

TEST_F(Locale, AModLexiconLoadedAfterTheBaseWinsAndAFileWithoutTheLanguageChangesNothing) {
    GwLocaleData locale;
    ASSERT_TRUE(locale.load(system, add("base.dat", base()), "English"));
    const std::string mod =
        LexiconWriter({LexiconWriter::row({"Key", "English"}), LexiconWriter::row({"HELLO", "Howdy"})}).bytes();
    ASSERT_TRUE(locale.load(system, add("mod.dat", mod), "English"));
    const std::string french =
        LexiconWriter({LexiconWriter::row({"Key", "French"}), LexiconWriter::row({"HELLO", "Salut"})}).bytes();
    EXPECT_FALSE(locale.load(system, add("french.dat", french), "English"));
    // The refused French file is not counted: the base and the mod make 2.
    EXPECT_EQ(locale.lexiconCount(), 2u);
    EXPECT_EQ(text(locale, "HELLO"), L"Howdy");
    // The mod has no BYE row, so the search goes on to the older base lexicon.
    EXPECT_EQ(text(locale, "BYE"), L"Bye");
}

// Damaged files are refused silently (the engine's reader logs them), and a refusal never allocates past the
// file: the size table's claim is held to the file's size.
TEST_F(Locale, DamagedLexiconsAreRefusedSilently) {
    const std::string whole = base();
    // The table closes the file with 4 bytes for each column. The cuts below are measured back
    // from the end with it.
    const std::size_t sizeTable = 12;  // three columns
    std::string manyColumns = whole;
    // The column count starts at byte 4, low byte first: 0x03E8 is 1,000.
    manyColumns[4] = char(0xE8), manyColumns[5] = char(0x03);  // 1,000 columns
    std::string manyRows = whole;
    // Byte 2 is the third byte of the row count, so 0x10 there adds 1,048,576 to the 5 real rows.
    manyRows[2] = char(0x10);  // 1,048,581 rows of 3 cells
    std::string hugeSizes = whole;
    // Each of the three sizes becomes 0x7F7F7F7F, over two thousand million. The cells themselves
    // stay whole, which is why this case still loads.
    for (std::size_t i = whole.size() - sizeTable; i < whole.size(); ++i)
        hugeSizes[i] = char(0x7F);
    struct Case {
        const char* what;
        std::string bytes;
        bool loads;
    };
    const Case cases[] = {
        {"cut in the header", whole.substr(0, 6), false},
        {"cut in a cell", whole.substr(0, whole.size() - sizeTable - 3), false},
        {"cut in the size table", whole.substr(0, whole.size() - 5), false},
        {"more columns than the file holds", manyColumns, false},
        {"more rows than the file holds", manyRows, false},
        {"a size table claiming far more than the file", hugeSizes, true},
        {"a text cell of 20,000 units",
            LexiconWriter({LexiconWriter::row({"Key", "English"}), {u"BIG", std::u16string(20000, u'x')}}).bytes(),
            false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tarvos::test::DebugCapture capture;
        // A new locale for each case, so the count can only be 0 or 1 and no earlier load hides a
        // refusal.
        GwLocaleData locale;
        EXPECT_EQ(locale.load(system, add("damaged.dat", c.bytes), "English"), c.loads);
        EXPECT_EQ(locale.lexiconCount(), c.loads ? 1u : 0u);
        EXPECT_TRUE(capture.errors().empty());
    }
}

TEST_F(Locale, ABackslashAndNReadAsLineFeedAndCarriageReturnAndTheTextKeepsItsLength) {
    Strings s("LINES");
    ASSERT_TRUE(s.locale.load(system, add("base.dat", base()), "English"));
    EXPECT_EQ(s.string.character(system, 0), 'a');
    EXPECT_EQ(s.string.character(system, 1), 10);
    // The two characters of the escape become two characters of text, 10 and then 13, so "a\n"
    // stays 3 long and a length taken from the raw text still holds.
    EXPECT_EQ(s.string.character(system, 2), 13);
    EXPECT_EQ(s.string.character(system, 3), 0);
    EXPECT_EQ(s.string.stringLength(system), 3);
    // Index 0 right after the line feed gives the character, not the pending return.
    EXPECT_EQ(s.string.character(system, 1), 10);
    EXPECT_EQ(s.string.character(system, 0), 'a');
}

TEST_F(Locale, TheLocaleNodeSetsValidOnceTheResolvedCountStaysTheSameOverTenUpdatesOfItsLife) {
    Strings s("HELLO");
    ASSERT_TRUE(s.locale.load(system, add("base.dat", base()), "English"));
    GwLocaleNode node;
    node.locale = &s.locale;
    Mode mode(Mode::NORMAL, Mode::NORMAL, false);
    Rectangle r;
    EXPECT_EQ(read(s.string), L"Hello");
    // Reading "Hello" took six character calls, the last one for the ending 0, yet the key counts
    // as resolved once.
    EXPECT_EQ(s.locale.resolvedCount(), 1);
    int updates = 0;
    // The limit of 50 ends the loop with a failed check, not a hang, should the node never settle.
    while (s.valid.value(system) == 0.0f && updates < 50) {
        node.onUpdate(system, mode, r, 0.1f);
        ++updates;
    }
    // The first update only takes the count; ten unchanged ones follow.
    EXPECT_EQ(updates, 11);
    EXPECT_EQ(node.stableFrames(), 10);

    // Valid: the text is kept, even when the lexicons change under it.
    ASSERT_TRUE(s.locale.load(system,
        add("mod.dat",
            LexiconWriter({LexiconWriter::row({"Key", "English"}), LexiconWriter::row({"HELLO", "Howdy"})}).bytes()),
        "English"));
    EXPECT_EQ(s.valid.value(system), 0.0f) << "a load makes the locale invalid";
    EXPECT_EQ(read(s.string), L"Howdy");
    // Stable frames are never reset: one unchanged update after the count was taken is enough now.
    node.onUpdate(system, mode, r, 0.1f);
    node.onUpdate(system, mode, r, 0.1f);
    EXPECT_EQ(s.valid.value(system), 1.0f);
    EXPECT_EQ(read(s.string), L"Howdy");
}

TEST_F(Locale, SettingAKeyOrFindingAnEmptyTextWhileValidMakesTheLocaleInvalid) {
    Strings s("HELLO");
    ASSERT_TRUE(s.locale.load(system, add("base.dat", base()), "English"));
    // Sets by hand what the locale node would set, to show that a new key undoes it.
    s.valid.set(system, 1.0f);
    EXPECT_TRUE(s.string.set(system, "BYE"));
    EXPECT_EQ(s.valid.value(system), 0.0f);
    EXPECT_EQ(read(s.string), L"Bye");

    Strings empty("HELLO");
    empty.valid.set(system, 1.0f);
    // Nothing has been looked up yet, so the first read gives the end mark and clears valid. The
    // next read then resolves the key.
    EXPECT_EQ(empty.string.character(system, 0), 0);  // valid with no text kept yet
    EXPECT_EQ(empty.valid.value(system), 0.0f);
    EXPECT_EQ(read(empty.string), L"HELLO") << "an unknown key shows itself";
}

TEST_F(Locale, WithoutStringIdOrValidThereIsNoTextAndSettingIsRefused) {
    Strings s("HELLO");
    s.string.stringId = nullptr;
    EXPECT_EQ(s.string.character(system, 0), 0);
    EXPECT_FALSE(s.string.set(system, "BYE"));
    Strings v("HELLO");
    v.string.valid = nullptr;
    EXPECT_EQ(v.string.character(system, 0), 0);
    EXPECT_FALSE(v.string.set(system, 2.0f));
    Strings n("HELLO");
    // The number is written into the key as text with seven decimals. No lexicon knows that key,
    // so it shows itself.
    EXPECT_TRUE(n.string.set(system, 2.5f));
    EXPECT_EQ(read(n.string), L"2.5000000");
}

}  // namespace
}  // namespace quor::vyne::test
