/*
 * Builds object graphs, saves them to files held in memory, loads them into fresh systems and
 * compares objects, bytes and messages. A named owner gets a file of its own, while other objects
 * are written as nested records inside the file of the owner that reaches them. Some tests write
 * files by hand to reach cases a normal save does not give: an unknown class and very deep
 * nesting. Others pin the limits of the format, namely the size of a file body, the depth of
 * records and a node that contains itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "menu/ClassIStream.h"
#include "menu/MenuClasses.h"
#include "tests/support/menu/FileWriter.h"
#include "tests/support/menu/RecordingSystem.h"

namespace quor::vyne::test {
namespace {

class RoundTrip : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        registerMenuClasses();
        registerTestClasses();
    }
    // Makes an object and registers it under its path: a null path leaves the bare name "Menu",
    // while "Pages" and "Sub" give "Pages/Sub".
    template <class T>
    static T* named(RecordingSystem& system, const std::string& name, const char* path) {
        auto* object = new T();
        object->setName(name.c_str());
        EXPECT_TRUE(system.registerObject(object, path));
        return object;
    }
    // Menu (its own file) -> an unnamed node -> Pages/Sub (its own file) -> a shared node with a
    // 255-character name -> Menu again.
    static void buildMenus(RecordingSystem& system) {
        auto* menu = named<TestOwner>(system, "Menu", nullptr);
        auto* sub = named<TestOwner>(system, "Sub", "Pages");
        auto* shared = named<TestNode>(system, std::string(248, 's'), "Shared");
        Object* inner = nullptr;
        // Created without a name, so it can only be stored inside the file of the menu that holds
        // it.
        ASSERT_TRUE(Object::create(system, inner, TestNode::absoluteClass()));
        auto* node = static_cast<TestNode*>(inner);
        node->text = Memory::stringDuplicate("hello");
        node->value = 2.5f;
        node->picture = system.pictureHandle("buttons.tga");
        node->child = sub;
        menu->child = node;
        sub->child = shared;
        // This closes the ring. It can still be saved because the ring passes through owners,
        // which are stored in files of their own and not nested again.
        shared->child = menu;
        shared->value = -1;
    }
    static std::string longName() { return "Shared/" + std::string(248, 's'); }
};

TEST_F(RoundTrip, SavedMenusLoadAndSaveAgainToTheSameBytes)
{
    ASSERT_EQ(longName().size(), 255u);
    RecordingSystem first;
    buildMenus(first);
    ASSERT_TRUE(first.saveNamedObjects());
    ASSERT_EQ(first.files.count("Menu"), 1u);
    ASSERT_EQ(first.files.count("Pages/Sub"), 1u);

    RecordingSystem second;
    // Only the files are handed over, so whatever the second system finds must come from loading
    // them.
    second.files = first.files;
    ASSERT_TRUE(second.load("Menu", nullptr));
    auto* menu = classCast<TestOwner>(second.findNamedObject("Menu"));
    ASSERT_NE(menu, nullptr);
    auto* node = classCast<TestNode>(menu->child);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->name(), nullptr);
    EXPECT_STREQ(node->text, "hello");
    EXPECT_EQ(node->value, 2.5f);
    EXPECT_STREQ(second.pictureName(node->picture), "buttons.tga");
    auto* sub = classCast<TestOwner>(node->child);
    ASSERT_NE(sub, nullptr);
    // Same address, not just equal content: loading Menu brought in Pages/Sub too, and the
    // reference leads to the one registered object.
    EXPECT_EQ(sub, second.findNamedObject("Pages/Sub"));
    auto* shared = classCast<TestNode>(sub->child);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared, second.findNamedObject(longName().c_str()));
    EXPECT_EQ(shared->child, menu);

    const auto saved = first.files;
    // The files are emptied so that one the save fails to write shows up as missing, not as an old
    // copy that matches.
    second.files.clear();
    ASSERT_TRUE(second.saveNamedObjects());
    EXPECT_EQ(second.files, saved);
}

TEST_F(RoundTrip, ObjectsOfOneClassShareOneTableIndex)
{
    RecordingSystem system;
    auto* owner = named<TestOwner>(system, "Menu", nullptr);
    Object* made[3] = {};
    for (Object*& m : made)
        ASSERT_TRUE(Object::create(system, m, TestNode::absoluteClass()));
    owner->child = made[0];
    static_cast<TestNode*>(made[0])->child = made[1];
    static_cast<TestNode*>(made[1])->child = made[2];
    ASSERT_TRUE(system.saveNamedObjects());
    const Bytes& file = system.files["Menu"];
    const std::string text(file.begin(), file.end());
    const std::string node = "quor::vyne::test::TestNode";
    // If the first and the last match are at the same place, the class name is not repeated in the
    // file.
    EXPECT_EQ(text.find(node), text.rfind(node));
    // The three records follow one another, each the first field of the one before.
    ClassIStream reader(new MemoryIStream(file));
    ASSERT_TRUE(reader.streamStart(system));
    char name[64];
    ASSERT_TRUE(reader.streamStaticString(system, name, sizeof name, "Class name"));
    EXPECT_STREQ(name, "quor::vyne::test::TestOwner");
    std::uint16_t first = 0;
    for (int i = 0; i < 3; ++i) {
        std::uint32_t length = 0;
        // The name starts at 9 so that the 0 expected below must have been read from the stream.
        std::uint16_t objectName = 9, className = 0;
        // The length is read but not used to skip: the next read lands on the record's first
        // field, which is the child's record.
        ASSERT_TRUE(reader.streamUlong(length, "Ulong") && reader.streamUshort(objectName, "Object name")
            && reader.streamUshort(className, "Class name"));
        EXPECT_EQ(objectName, 0);
        EXPECT_NE(className, 0);
        if (i == 0)
            first = className;
        EXPECT_EQ(className, first) << i;
    }
}

TEST_F(RoundTrip, ACacheReplaysTheLoadWithoutOpeningObjectFiles)
{
    RecordingSystem writer;
    buildMenus(writer);
    ASSERT_TRUE(writer.saveNamedObjects());
    // An unknown class in the last record of a file: its bytes are skipped, not cached.
    {
        FileWriter w;
        // Class indices count from 1 in the header's order, and 0 marks a null record. The root is
        // therefore a TestPlain with value 3, and its three child records follow.
        w.header({"quor::vyne::test::TestPlain", "Gone::Away"}).u16(1).u32(3);
        // A record's length is known only at its end, so begin returns its place and end takes
        // that place to complete it.
        const std::size_t a = w.begin();
        w.u16(0).u16(0).end(a);
        const std::size_t b = w.begin();
        w.u16(0).u16(0).end(b);
        const std::size_t c = w.begin();
        // Class 2 is the unknown one. Its three numbers are 12 bytes the loader can only pass over
        // by means of the record's length.
        w.u16(0).u16(2).u32(1).u32(2).u32(3).end(c);
        writer.files["Plain"] = w.bytes;
    }

    RecordingSystem recorder;
    recorder.files = writer.files;
    // Loading with a cache name while no such cache exists reads the object files and writes the
    // cache alongside.
    ASSERT_TRUE(recorder.load("Menu", "menus.cache"));
    ASSERT_TRUE(recorder.load("Plain", "plain.cache"));
    EXPECT_TRUE(recorder.printedContains("Vyne: Creating cache file 'menus.cache'"));
    const auto files = recorder.files;

    RecordingSystem replay;
    // The object files are left out, so a replay that needed one would fail and not quietly read
    // it.
    replay.files = {{"menus.cache", files.at("menus.cache")}, {"plain.cache", files.at("plain.cache")}};
    ASSERT_TRUE(replay.load("Menu", "menus.cache"));
    ASSERT_TRUE(replay.load("Plain", "plain.cache"));
    EXPECT_EQ(replay.opened, 2);  // the two caches, no object file
    // Both runs must print the same lines except for the one about the cache. Its prefix is 26
    // characters long, so the rest is the quoted name, which is put into the wording used for a
    // replay.
    auto asReplayed = recorder.lines();
    for (std::string& line : asReplayed)
        if (line.rfind("Vyne: Creating cache file ", 0) == 0)
            line = "Vyne: Using cache file " + line.substr(26, line.size() - 26) + " for loading";
    EXPECT_EQ(replay.lines(), asReplayed);
    EXPECT_TRUE(replay.printedContains("Vyne: Using cache file 'menus.cache' for loading"));
    // The skipped record is not in the cache, yet its error is reported again on replay.
    EXPECT_TRUE(replay.printedContains("Vyne: Error: Loading: Unknown class: Gone::Away"));
    auto* shared = classCast<TestNode>(replay.findNamedObject(longName().c_str()));
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->child, replay.findNamedObject("Menu"));
    EXPECT_EQ(shared->value, -1);

    RecordingSystem none;
    // With neither the cache nor the object file to read, the load fails.
    EXPECT_FALSE(none.load("Menu", "x/none.cache"));
}

TEST_F(RoundTrip, SaveFailsWhenARecordEndsExactlyAtTheBodysEnd)
{
    RecordingSystem system;
    // A node's record: length (4), name (2), class (2), its child's null record (8), the text (4 + n),
    // the value (4) and the picture (1).
    const int fixed = 4 + 2 + 2 + 8 + 4 + 4 + 1;
    for (int extra : {-1, 0}) {
        Object* node = nullptr;
        ASSERT_TRUE(Object::create(system, node, TestNode::absoluteClass()));
        const std::string text(static_cast<std::size_t>(kFileBodyLimit - fixed + extra), 't');
        static_cast<TestNode*>(node)->text = Memory::stringDuplicate(text.c_str());
        Bytes bytes;
        ClassOStream out(new VectorOStream(bytes));
        EXPECT_EQ(Object::save(system, node, out), extra < 0) << extra;
        Object::clear(system, node);
    }
}

TEST_F(RoundTrip, NestingIsBoundedWithoutExhaustingTheStack)
{
    // The greatest depth that loads and the first that does not. At 4096 there are 4095 nested
    // objects and the null record that ends the chain.
    for (int depth : {4096, 4097}) {
        RecordingSystem system;
        FileWriter w;
        w.header({"quor::vyne::test::TestPlain"}).u16(1).u32(0);
        std::vector<std::size_t> open;
        // depth records in all: depth - 1 objects, each the child of the one before, then a null one.
        for (int i = 0; i < depth - 1; ++i) {
            // The starts are kept because an outer record can only be ended once all the records
            // inside it are written.
            open.push_back(w.begin());
            w.u16(0).u16(1).u32(static_cast<std::uint32_t>(i));
        }
        const std::size_t last = w.begin();
        w.u16(0).u16(0).end(last);
        // Works from the innermost record outwards. Each object has three children, and the chain
        // used the first, so two null records must come before its end.
        while (!open.empty()) {
            for (int i = 0; i < 2; ++i) {
                const std::size_t empty = w.begin();
                w.u16(0).u16(0).end(empty);
            }
            w.end(open.back());
            open.pop_back();
        }
        // The root has no record of its own to end, but its second and third children must still
        // be written.
        for (int i = 0; i < 2; ++i) {
            const std::size_t empty = w.begin();
            w.u16(0).u16(0).end(empty);
        }
        system.files["Deep"] = w.bytes;
        Object* root = nullptr;
        EXPECT_EQ(Object::loadNewStream(system, root, "Deep"), depth == 4096) << depth;
        EXPECT_EQ(system.printedContains("Vyne: Error: Reading from istream \"quor::vyne::test::TestPlain\""),
            depth > 4096)
            << depth;
        Object::clear(system, root);
    }
}

TEST_F(RoundTrip, ANamedObjectHoldingItselfFailsToSaveInsteadOfRecursingForEver) {
    RecordingSystem system;
    auto* owner = named<TestOwner>(system, "Menu", nullptr);
    auto* loop = named<TestNode>(system, "Loop", nullptr);
    owner->child = loop;
    // This node is not an owner with its own file, so it is nested in Menu's file, and writing its
    // child means writing the node again. The save has to give up and return false.
    loop->child = loop;
    EXPECT_FALSE(system.saveNamedObjects());
    EXPECT_TRUE(system.printedContains("Vyne: Error: Writing to stream \"Menu\""));
}

}  // namespace
}  // namespace quor::vyne::test
