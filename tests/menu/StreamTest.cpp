/*
 * Checks the menu's binary streams in memory. Values go into a byte vector through one stream and
 * come back through another, or the bytes are laid out by hand to pin the format and to feed in
 * damaged counts. Later cases chain streams, so that what one reader consumes is copied into a
 * cache and replayed from there. The last two look at how clearing tells owned objects from named
 * ones, and at which class a typed reference asks for.
 */
#include <gtest/gtest.h>

#include "menu/CachedIStream.h"
#include "menu/ClearStream.h"
#include "menu/Data.h"
#include "menu/Effect.h"
#include "menu/Event.h"
#include "menu/Function.h"
#include "menu/MenuClasses.h"
#include "menu/Node.h"
#include "menu/ProxyOStream.h"
#include "menu/Style.h"
#include "tests/support/menu/FileWriter.h"
#include "tests/support/menu/RecordingSystem.h"

namespace quor::vyne::test {
namespace {

class Streams : public ::testing::Test {
protected:
    // Runs once before the first case, as objects are later created from their class.
    static void SetUpTestSuite() {
        registerMenuClasses();
        registerTestClasses();
    }
    RecordingSystem system;
    Bytes bytes;
};

TEST_F(Streams, ScalarsAreLittleEndian) {
    VectorOStream out(bytes);
    int one = 1;
    float unit = 1.0f;
    ASSERT_TRUE(out.streamInt(one, "Int"));
    ASSERT_TRUE(out.streamFloat(unit, "Float"));
    // 1.0f is 0x3f800000, so with the lowest byte first it ends in 0x80, 0x3f.
    EXPECT_EQ(bytes, (Bytes{1, 0, 0, 0, 0, 0, 0x80, 0x3f}));
    MemoryIStream in(bytes);
    int back = 0;
    float backFloat = 0;
    ASSERT_TRUE(in.streamInt(back, "Int"));
    ASSERT_TRUE(in.streamFloat(backFloat, "Float"));
    EXPECT_EQ(back, 1);
    EXPECT_EQ(backFloat, 1.0f);
    // All eight bytes are consumed, so one more read has to fail.
    EXPECT_FALSE(in.streamInt(back, "Int"));
}

TEST_F(Streams, NullAndEmptyStringsReadBackNull) {
    VectorOStream out(bytes);
    char* none = nullptr;
    // An empty string comes back as null, so a reader can't tell it from a string that was null
    // when written.
    char* empty = Memory::stringDuplicate("");
    wchar_t* wide = Memory::wstringDuplicate(L"h\u00e9");
    ASSERT_TRUE(out.streamString(none, "S") && out.streamString(empty, "S") && out.streamWstring(wide, "W"));
    Memory::stringDelete(empty);
    MemoryIStream in(bytes);
    // Starts with text to show that reading a null string replaces the old pointer. Nothing here
    // deletes that text afterwards, so releasing it falls to the read.
    char* a = Memory::stringDuplicate("old");
    char* b = nullptr;
    wchar_t* w = nullptr;
    ASSERT_TRUE(in.streamString(a, "S") && in.streamString(b, "S") && in.streamWstring(w, "W"));
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(b, nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(std::wstring(w), std::wstring(wide));
    Memory::wstringDelete(w);
    Memory::wstringDelete(wide);
}

TEST_F(Streams, DamagedStringCountsFailBeforeAllocating) {
    struct Case {
        std::uint32_t count;
        bool wide;
    };
    // Four bytes follow each count. 0xfffffffb is -5 as a signed number, and 0x80000000 doubled
    // wraps to 0 in 32 bits, so a size computed carelessly could look small enough. 5 is one more
    // than the bytes left, and 3 wide characters need at least 6.
    const Case cases[] = {{0xfffffffbu, false}, {0x80000000u, false}, {5, false}, {0xfffffffbu, true},
        {0x80000000u, true}, {3, true}};
    for (const Case& c : cases) {
        Bytes file{static_cast<unsigned char>(c.count), static_cast<unsigned char>(c.count >> 8),
            static_cast<unsigned char>(c.count >> 16), static_cast<unsigned char>(c.count >> 24), 'a', 'b', 'c', 'd'};
        MemoryIStream in(file);
        char* text = nullptr;
        wchar_t* wide = nullptr;
        EXPECT_FALSE(c.wide ? in.streamWstring(wide, "W") : in.streamString(text, "S")) << c.count;
        EXPECT_EQ(text, nullptr);
        EXPECT_EQ(wide, nullptr);
    }
}

TEST_F(Streams, StaticStringsNeedRoomForTheTerminator) {
    // 63 characters and the terminator fill the buffer of 64 exactly; 64 characters leave the
    // terminator no place.
    for (int length : {63, 64}) {
        FileWriter w;
        w.plain(std::string(static_cast<std::size_t>(length), 'n'));
        MemoryIStream in(w.bytes);
        char buffer[64];
        EXPECT_EQ(in.streamStaticString(system, buffer, sizeof buffer, "S"), length == 63) << length;
    }
}

TEST_F(Streams, MemoryOStreamCutsAtItsCapacity) {
    MemoryOStream out(8);
    for (std::uint8_t i = 0; i < 8; ++i)
        EXPECT_TRUE(out.streamUbyte(i, "B"));
    std::uint8_t more = 9;
    EXPECT_FALSE(out.streamUbyte(more, "B"));
    // writeBuffer answers with the number of bytes written, not with a bool.
    EXPECT_EQ(out.writeBuffer(&more, 1), 0);
    // Positions run from 0 to 7, so even the place just behind the last byte is refused.
    EXPECT_FALSE(out.setPosition(8));
    EXPECT_TRUE(out.setPosition(7));
    // The refused 9 has overwritten nothing.
    EXPECT_EQ(out.buffer()[7], 7);
}

TEST_F(Streams, AnOutputProxyCopiesConsumedBytesNotSkippedOnes) {
    Bytes cache;
    VectorOStream copy(cache);
    {
        Bytes source{1, 0, 0, 0, 0xaa, 0xbb, 2, 0, 0, 0};
        // The copy stream and its cache live outside this block, because they are read after the
        // tee is gone.
        OutputIStream tee(new MemoryIStream(source), &copy);
        int value = 0;
        ASSERT_TRUE(tee.streamInt(value, "Int"));
        EXPECT_EQ(tee.skip(2), 2);
        ASSERT_TRUE(tee.streamInt(value, "Int"));
        EXPECT_EQ(value, 2);
    }
    // The skipped 0xaa and 0xbb are missing, so a replay can't move through the cache by the same
    // distances as the source.
    EXPECT_EQ(cache, (Bytes{1, 0, 0, 0, 2, 0, 0, 0}));

    MemoryIStream cached(cache);
    CachedIStream replay(&cached);
    int value = 0;
    ASSERT_TRUE(replay.streamInt(value, "Int"));
    // The skip moves the replay's own position from 4 to 16 and leaves the cache at byte 4, where
    // the second integer lies. Skipping in the cache as well would run past its 8 bytes.
    EXPECT_EQ(replay.skip(12), 12);
    EXPECT_EQ(replay.position(), 16);
    ASSERT_TRUE(replay.streamInt(value, "Int"));
    EXPECT_EQ(value, 2);
    EXPECT_EQ(cached.position(), 8);
}

TEST_F(Streams, ClearingDestroysWhatIsOwnedAndDropsWhatIsNamed) {
    auto* named = new TestNode();
    named->setName("Shared");
    ASSERT_TRUE(system.registerObject(named, nullptr));
    Object* holder = nullptr;
    ASSERT_TRUE(Object::create(system, holder, TestPlain::absoluteClass()));
    auto* plain = static_cast<TestPlain*>(holder);
    Object* inner = nullptr;
    ASSERT_TRUE(Object::create(system, inner, TestNode::absoluteClass()));
    static_cast<TestNode*>(inner)->child = named;
    plain->child = inner;
    // Counts both the named node and the inner one. Clearing follows holder to inner to named and
    // may destroy just the inner one, which has no name.
    const int nodes = TestNode::absoluteClass()->classInstanceCount();
    Object::clear(system, holder);
    EXPECT_EQ(holder, nullptr);
    EXPECT_EQ(TestNode::absoluteClass()->classInstanceCount(), nodes - 1);
    EXPECT_EQ(system.findNamedObject("Shared"), named);
}

// The class each reference asks for.
class Kinds : public Stream {
public:
    // Leaves the object untouched and answers true, so the null pointers below are enough and no
    // instances have to be made.
    bool streamObject(System&, Object*&, const char*, RuntimeClass* kind) override {
        asked.push_back(kind);
        return true;
    }
    std::vector<RuntimeClass*> asked;
};

TEST_F(Streams, TypedReferencesAskForTheirKindUnlessGivenAClass) {
    RecordingSystem system;
    Kinds kinds;
    Node* node = nullptr;
    Data* data = nullptr;
    Event* event = nullptr;
    Effect* effect = nullptr;
    Style* style = nullptr;
    Function* function = nullptr;
    kinds.streamNode(system, node, "n", nullptr);
    kinds.streamChildNode(system, node, "c", nullptr);
    kinds.streamNextNode(system, node, "x", nullptr);
    kinds.streamData(system, data, "d", nullptr);
    kinds.streamEvent(system, event, "e", nullptr);
    kinds.streamEffect(system, effect, "f", nullptr);
    kinds.streamStyle(system, style, "s", nullptr);
    kinds.streamFunction(system, function, "u", nullptr);
    // A class passed by the caller takes the place of the general Event.
    kinds.streamEvent(system, event, "t", TypeEvent::absoluteClass());
    EXPECT_EQ(kinds.asked,
        (std::vector<RuntimeClass*>{Node::absoluteClass(), Node::absoluteClass(), Node::absoluteClass(),
            Data::absoluteClass(), Event::absoluteClass(), Effect::absoluteClass(), Style::absoluteClass(),
            Function::absoluteClass(), TypeEvent::absoluteClass()}));
}

}  // namespace
}  // namespace quor::vyne::test
