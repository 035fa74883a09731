/*
 * Writes menu files piece by piece with FileWriter, loads them through a RecordingSystem and
 * checks the resulting objects, the return value and the printed lines. A current-format file here
 * is a table of strings, the root's class index and the root's fields; each object reference is a
 * record with its length stored, which lets the reader pass over one it cannot use. An unknown
 * class or unread bytes in a record cost at most that object, while a false length or a root cut
 * short ends the load. Instance counts show whether rejected objects were released.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "menu/ClassIStream.h"
#include "menu/MenuClasses.h"
#include "tests/support/menu/DamagedMenuFiles.h"
#include "tests/support/menu/FileWriter.h"
#include "tests/support/menu/RecordingSystem.h"

namespace quor::vyne::test {
namespace {

const char* const kPlain = "quor::vyne::test::TestPlain";
const char* const kNode = "quor::vyne::test::TestNode";

class ObjectFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        registerMenuClasses();
        registerTestClasses();
    }
    // A TestPlain record in the current format: number, then the records the body writes, then a null node.
    static void plainRecord(FileWriter& w, std::uint16_t classIndex, int number, const std::function<void()>& refs,
        int delta = 0) {
        // begin remembers where the record starts and end fills in its length, so whatever refs
        // writes is counted. A delta makes the stored length differ from the true one by that many
        // bytes.
        const std::size_t at = w.begin();
        w.u16(0).u16(classIndex).u32(static_cast<std::uint32_t>(number));
        refs();
        nullRecord(w);
        w.end(at, delta);
    }
    // Index 0 for both name and class means no object, but the record still has its length, so a
    // null reference takes up space in the file.
    static void nullRecord(FileWriter& w) {
        const std::size_t at = w.begin();
        w.u16(0).u16(0).end(at);
    }
    // The root of a TestPlain file is unnamed: the fixture owns it.
    TestPlain* loadRoot(const char* name = "Menu") {
        if (!Object::loadNewStream(system, root, name))
            return nullptr;
        return classCast<TestPlain>(root);
    }
    void TearDown() override { Object::clear(system, root); }
    RecordingSystem system;
    Object* root = nullptr;
};

// A file whose object names the file itself as a field's object (the fuzz target's find): each stream opened
// inside a loading one takes kilobytes of stack, so past a bound the next is refused, not followed until the
// stack runs out.
TEST_F(ObjectFiles, AFileThatOpensItselfWhileItLoadsStopsAtTheBoundOfOpenedStreams) {
    // The length 53 is passed because the text holds zero bytes, which would end a plain C string
    // early. The literal is split before 9 and 8 because those digits would otherwise be read as
    // part of the hex escape before them.
    const std::string bytes = std::string("\x1bquor::vyne::test::TestPlain\x03\x00\x00\x00\x06\x00\x00\x00\x00\x00"
                                          "9\x00\x00\x00\x04Menu\x00\x01\x00"
                                          "8\x00\x00",
                                  53) +
                              std::string(43, 'b');
    // The key must match the name inside the bytes, or the file would not open itself.
    system.files["Menu"] = Bytes(bytes.begin(), bytes.end());
    Object::loadNewStream(system, root, "Menu");
    EXPECT_TRUE(system.printedContains("Vyne: Error: \"Menu\" is opened inside 64 streams that are loading"));
}

TEST_F(ObjectFiles, AnEmptyTableWithIndexZeroNamesNoClass) {
    FileWriter w;
    w.header({}).u16(0);
    system.files["Menu"] = w.bytes;
    EXPECT_EQ(loadRoot(), nullptr);
    EXPECT_TRUE(system.printedContains("Vyne: Error: Class '' not found"));
}

TEST_F(ObjectFiles, ARecordNamingAKnownObjectIsConsumedAndSharedReferencesGiveOneObject) {
    FileWriter w;
    // Table entries are numbered from 1: the TestPlain class is 1, Known 2, the TestNode class 3
    // and Fresh 4. The root has class 1 and number 7, and its child, other and node references
    // follow in that order.
    w.header({kPlain, "Known", kNode, "Fresh"}).u16(1).u32(7);
    auto named = [&](std::uint16_t name, std::uint16_t cls) {
        const std::size_t at = w.begin();
        w.u16(name).u16(cls);
        nullRecord(w);  // a TestNode's fields: no child, no text, a value and no picture
        w.u32(0).f32(0).u8(0);
        w.end(at);
    };
    named(2, 3);  // Known: already registered, consumed by its length
    named(4, 3);  // Fresh: created here
    {
        const std::size_t at = w.begin();
        // This record has no fields, so it can be resolved only through the object the record
        // before it created.
        w.u16(4).u16(3).end(at);  // Fresh again, by name only
    }
    auto* known = new TestNode();
    known->setName("Known");
    ASSERT_TRUE(system.registerObject(known, nullptr));
    system.files["Menu"] = w.bytes;
    // Counted after Known exists, so the expected rise of one is Fresh alone; a second Fresh or a
    // copy of Known would raise it further.
    const int nodes = TestNode::absoluteClass()->classInstanceCount();
    TestPlain* plain = loadRoot();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->number, 7);
    EXPECT_EQ(plain->child, known);
    ASSERT_NE(plain->other, nullptr);
    EXPECT_EQ(plain->other, system.findNamedObject("Fresh"));
    EXPECT_EQ(plain->node, plain->other);
    EXPECT_EQ(TestNode::absoluteClass()->classInstanceCount(), nodes + 1);
}

TEST_F(ObjectFiles, BadRecordsAreReportedAndTheNextOneLoads) {
    struct Case {
        const char* what;
        std::function<void(FileWriter&)> first;
        const char* message;
    };
    const Case cases[] = {
        {"an unknown class",
            [](FileWriter& w) {
                const std::size_t at = w.begin();
                w.u16(0).u16(2).u32(0xdeadbeef).end(at);
            },
            "Vyne: Error: Loading: Unknown class: Nowhere::Gone"},
        {"fields 4 bytes short of the length",
            [](FileWriter& w) {
                // The stored length is 4 above what the fields take and 4 bytes are appended to
                // match, so the reader finishes early and must move on to the record's end.
                plainRecord(
                    w, 1, 5, [&] { nullRecord(w), nullRecord(w); }, 4);
                w.bytes.insert(w.bytes.end(), {1, 2, 3, 4});
            },
            "Vyne: Warning: Reading differs from saved file \"quor::vyne::test::TestPlain\""},
    };
    for (const Case& c : cases) {
        RecordingSystem fresh;
        FileWriter w;
        w.header({kPlain, "Nowhere::Gone"}).u16(1).u32(1);
        // The bad record sits in the child field. The good one, number 42, goes into other, so it
        // loads only if the reader found the right position after the bad one.
        c.first(w);
        plainRecord(w, 1, 42, [&] { nullRecord(w), nullRecord(w); });
        nullRecord(w);
        fresh.files["Menu"] = w.bytes;
        Object* loaded = nullptr;
        ASSERT_TRUE(Object::loadNewStream(fresh, loaded, "Menu")) << c.what;
        auto* root = classCast<TestPlain>(loaded);
        ASSERT_NE(root, nullptr) << c.what;
        ASSERT_NE(classCast<TestPlain>(root->other), nullptr) << c.what;
        EXPECT_EQ(static_cast<TestPlain*>(root->other)->number, 42) << c.what;
        EXPECT_TRUE(fresh.printedContains(c.message)) << c.what;
        // The fixture's TearDown clears only its own root, so each case clears the object it
        // loaded.
        Object::clear(fresh, loaded);
    }
}

TEST_F(ObjectFiles, DamagedRecordLengthsAndCountsAreRefused) {
    struct Case {
        const char* what;
        std::uint32_t length;  // 0 keeps the true length
    };
    // Lengths shorter than the record's header (which would skip backwards), and past the end of the file.
    for (const Case& c :
        {Case{"shorter than its header", 6}, Case{"zero", 1}, Case{"past the end", 1000}, Case{"huge", 0xfffffff0u}}) {
        RecordingSystem fresh;
        FileWriter w;
        w.header({kPlain}).u16(1).u32(1);
        const std::size_t at = w.begin();
        w.u16(0).u16(1).u32(3);
        nullRecord(w), nullRecord(w), nullRecord(w);
        // Overwrites the true length. The entry 1 is turned into a stored 0, while 6, 1000 and
        // 0xfffffff0 are stored as given.
        w.end(at).length(at, c.length == 1 ? 0 : c.length);
        nullRecord(w), nullRecord(w);
        fresh.files["Menu"] = w.bytes;
        Object* loaded = nullptr;
        // Unlike an unknown class, a false length leaves no known place to continue from, so the
        // whole load fails.
        EXPECT_FALSE(Object::loadNewStream(fresh, loaded, "Menu")) << c.what;
        EXPECT_TRUE(fresh.printedContains("Vyne: Error: Reading from istream \"quor::vyne::test::TestPlain\""))
            << c.what;
        Object::clear(fresh, loaded);
    }
}

// An unnamed object made for a record that then fails is nobody's: the load releases it rather than leave it
// in the field it was read for (here a path node's next node, in a file that once leaked it).
TEST_F(ObjectFiles, AnUnnamedObjectWhoseRecordFailsIsReleased) {
    registerMenuClasses();
    RuntimeClass* kind = RuntimeClass::findClass("quor::vyne::StackPathNode");
    ASSERT_NE(kind, nullptr);
    const int before = kind->classInstanceCount();
    {
        RecordingSystem fresh;
        fresh.files["Menu"] = damagedPathNodeFile();
        EXPECT_FALSE(fresh.load("Menu", nullptr));
    }
    EXPECT_EQ(kind->classInstanceCount(), before);
}

TEST_F(ObjectFiles, AnObjectOfAnotherKindThanItsFieldIsNotKept) {
    FileWriter w;
    w.header({kPlain}).u16(1).u32(1);
    nullRecord(w), nullRecord(w);
    plainRecord(w, 1, 2, [&] { nullRecord(w), nullRecord(w); });  // a TestPlain where a TestNode belongs
    system.files["Menu"] = w.bytes;
    const int plains = TestPlain::absoluteClass()->classInstanceCount();
    TestPlain* plain = loadRoot();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->node, nullptr);
    // One more than before means only the root remains; the misplaced object is not left alive.
    EXPECT_EQ(TestPlain::absoluteClass()->classInstanceCount(), plains + 1);
    EXPECT_TRUE(system.printedContains(
        "Vyne: Error: Loading: class quor::vyne::test::TestPlain is not a kind of quor::vyne::test::TestNode"));
}

TEST_F(ObjectFiles, TheOldFormatLoadsThroughTheFallBack) {
    FileWriter w;
    w.plain(kPlain).u32(9);
    // One null reference for each of child, other and node. The old format spells name and class
    // out in the record instead of giving table indexes, so two empty strings mean no object.
    for (int i = 0; i < 3; ++i) {
        const std::size_t at = w.begin();
        w.plain("").plain("").end(at);
    }
    system.files["Old"] = w.bytes;
    TestPlain* plain = loadRoot("Old");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->number, 9);
    EXPECT_TRUE(system.printedContains("Vyne: Info: Trying old format \"Old\""));
}

TEST_F(ObjectFiles, EachFailureIsReportedWithItsOwnLines) {
    using Lines = std::vector<std::string>;
    const std::string node = "\"quor::vyne::test::TestNode\"";
    struct Case {
        const char* what;
        std::function<bool(RecordingSystem&)> run;
        Lines lines;
    };
    // Each case is compared with the full list of printed lines in order, so an extra message
    // fails as surely as an absent one.
    const Case cases[] = {
        {"a missing file", [](RecordingSystem& s) { return s.load("Nothing", nullptr); },
            {"Vyne: Error: Unable to open istream \"Nothing\""}},
        {"the old format",
            [](RecordingSystem& s) {
                FileWriter w;
                // The string is first taken for a file version and rejected, then read again as
                // the root's class in the old format, hence three lines.
                w.plain("Nowhere::Gone");
                s.files["Old"] = w.bytes;
                return s.load("Old", nullptr);
            },
            {"Vyne: Error: Wrong file version(Nowhere::Gone)", "Vyne: Info: Trying old format \"Old\"",
                "Vyne: Error: Class 'Nowhere::Gone' not found"}},
        {"a root that is no object",
            [](RecordingSystem& s) {
                FileWriter w;
                // IStream is a known class but no Object, so the class lookup works and the check
                // after it refuses the root.
                w.header({"quor::vyne::IStream"}).u16(1);
                s.files["Menu"] = w.bytes;
                return s.load("Menu", nullptr);
            },
            {"Vyne: Error: Loading class 'quor::vyne::IStream' need to be inherited from object"}},
        {"a root whose fields end early",
            [](RecordingSystem& s) {
                FileWriter w;
                // Only 2 of the 4 bytes of the root's number are present.
                w.header({kPlain}).u16(1).u16(0);
                s.files["Menu"] = w.bytes;
                return s.load("Menu", nullptr);
            },
            {"Vyne: Loading: Menu", "Vyne: Error: Reading from istream \"quor::vyne::test::TestPlain\"(Menu)"}},
        {"a named object whose fields fail, realigned",
            [](RecordingSystem& s) {
                FileWriter w;
                w.header({kPlain, "Broken", kNode}).u16(1).u32(1);
                const std::size_t at = w.begin();
                // Name 2 is Broken and class 3 is TestNode. Its text fails, yet the record's
                // length leads the reader to the two null references after it, so the load
                // succeeds.
                w.u16(2).u16(3);
                nullRecord(w);
                w.u32(100).u32(0);  // a text of 100 bytes where 4 are left in the record
                w.end(at);
                nullRecord(w), nullRecord(w);
                s.files["Menu"] = w.bytes;
                return s.load("Menu", nullptr);
            },
            {"Vyne: Loading: Menu", "Vyne: Error reading from istream " + node,
                "Vyne: Warning: reading differs from saved file " + node}},
        {"a stream that cannot be created",
            [](RecordingSystem& s) {
                auto* owner = new TestOwner();
                owner->setName("Menu");
                s.registerObject(owner, nullptr);
                s.refuseWrites = true;
                return s.saveNamedObjects();
            },
            {"Vyne: Error: Creating ostream \"Menu\""}},
        {"a body too big",
            [](RecordingSystem& s) {
                auto* owner = new TestOwner();
                owner->setName("Menu");
                s.registerObject(owner, nullptr);
                Object* inner = nullptr;
                Object::create(s, inner, TestNode::absoluteClass());
                owner->child = inner;
                // A text of kFileBodyLimit characters fills the limit by itself, and the other
                // fields push the body past it. The node needs its own copy because the temporary
                // string is gone after this statement.
                static_cast<TestNode*>(inner)->text = Memory::stringDuplicate(std::string(kFileBodyLimit, 'x').c_str());
                return s.saveNamedObjects();
            },
            {"Vyne: Error: Writing to ostream " + node, "Vyne: Error: Writing to stream \"Menu\""}},
        {"a cache that cannot be made",
            [](RecordingSystem& s) {
                // The cache failure alone does not end the load: reading goes on without one and
                // fails only because no file has that name.
                s.refuseWrites = true;
                return s.load("Nothing", "menus.cache");
            },
            {"Vyne: Cannot create cache file 'menus.cache', using standard reading",
                "Vyne: Error: Unable to open istream \"Nothing\""}},
    };
    for (const Case& c : cases) {
        RecordingSystem fresh;
        const bool ok = c.run(fresh);
        // Only the realigned case may return true. It is picked by its text, so rewording that
        // entry means changing this line too.
        EXPECT_EQ(ok, std::string(c.what) == "a named object whose fields fail, realigned") << c.what;
        EXPECT_EQ(fresh.lines(), c.lines) << c.what;
    }
}

}  // namespace
}  // namespace quor::vyne::test
