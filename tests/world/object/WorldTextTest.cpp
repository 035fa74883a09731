// The console text forms of templates, objects, players and vectors, read and written the way
// command arguments and results are.
#include "tests/world/object/WorldTest.h"

#include "core/ConsoleValue.h"
#include "core/VectorConsole.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/support/ScopedSlot.h"
#include "world/api/IPlayer.h"
#include "world/object/WorldConsoleTypes.h"

#include <map>

namespace tarvos::test {
namespace {

using console::Text;

// T has to be named for pointers: deduced from a PlayerObjectTemplate* it would be that class, not
// the interface pointer whose text form is under test.
template <class T>
std::string written(const T& value) {
    std::ostringstream out;
    Text<T>::write(out, value);
    return out.str();
}

// Success and value are checked apart: a name that finds nothing is still a good read whose value
// is null, so the lookups below keep expectRead true and compare with nullptr. Only malformed
// numbers and vectors pass false. A mismatch is recorded and the test goes on.
template <class T>
T readBack(const std::string& text, bool expectRead = true) {
    T value{};
    EXPECT_EQ(Text<T>::read(text, value), expectRead) << text;
    return value;
}

class WorldTextTest : public WorldTest {};

TEST_F(WorldTextTest, TemplatesAreWrittenAndReadByName) {
    PlayerObjectTemplate* crate = makeTemplate("crate");
    EXPECT_EQ(written<const IObjectTemplate*>(crate), "crate");
    EXPECT_EQ(written<IObjectTemplate*>(crate), "crate");
    EXPECT_EQ(written<const IObjectTemplate*>(nullptr), "NoObjectTemplate");
    // Names match without regard to case.
    EXPECT_EQ(readBack<const IObjectTemplate*>("CRATE"), crate);
    EXPECT_EQ(readBack<const IObjectTemplate*>("barrel"), nullptr);
    // An argument is the whole name, blanks and all; empty names nothing.
    PlayerObjectTemplate* tank = makeTemplate("my tank");
    EXPECT_EQ(readBack<const IObjectTemplate*>("my tank"), tank);
    EXPECT_EQ(readBack<const IObjectTemplate*>("crate rest"), nullptr);
    EXPECT_EQ(readBack<const IObjectTemplate*>(""), nullptr);
    // Unlike the argument form above, extraction skips the leading blanks and stops at the next
    // one, so "rest" stays in the stream.
    std::istringstream words("  crate rest");
    const IObjectTemplate* first = nullptr;
    words >> first;
    EXPECT_EQ(first, crate);  // the stream reader takes one word
    // Emptied last, since the reads above need the manager. Without one, even a known name reads
    // as null.
    ScopedSlot noTemplates(objectTemplateManager, nullptr);
    EXPECT_EQ(readBack<const IObjectTemplate*>("crate"), nullptr);
}

TEST_F(WorldTextTest, ObjectsAreWrittenByNameOrIdAndReadBackAsIdOrName) {
    PlayerObjectTemplate* box = makeTemplate("box");
    PlayerObject* unnamed = makeObject(box);
    PlayerObject* idle = makeObject(box);
    PlayerObject* ghost = makeObject(box);  // named, in the grid without collision
    // The impostor's name can only be chosen once the unnamed object exists, because it is built
    // from that object's mId.
    PlayerObject* impostor = makeObject(box);  // named like the unnamed one's id
    const std::string unnamedId = "id" + std::to_string(unnamed->mId);
    const std::string ghostId = "id" + std::to_string(ghost->mId);
    idle->setName("idle");
    ghost->setName("ghost");
    impostor->setName(unnamedId);
    // These three get both flags the id form asks for. The ghost below gets only the grid flag, so
    // its name finds it and its id does not.
    for (PlayerObject* o : {unnamed, idle, impostor})
        o->updateFlags(OFHasCollision | OFIsInGrid, 0);
    ghost->updateFlags(OFIsInGrid, 0);

    EXPECT_EQ(written<const IObject*>(nullptr), "NoObject");
    EXPECT_EQ(written<IObject*>(unnamed), unnamedId);
    EXPECT_EQ(written<IObject*>(idle), "idle");

    struct Case {
        std::string text;
        IObject* expected;
    };
    // If the unnamed object had id 5, "id5" and "ID5" would find it although the impostor bears
    // that name, and "Id5 more" would find nothing, as the whole text must fit. The twenty nines
    // exceed even 64 bits and must give null, not a wrapped id.
    const Case cases[] = {
        {unnamedId, unnamed},  // the id, not the object of that name
        {"ID" + std::to_string(unnamed->mId), unnamed},
        {"Id" + std::to_string(unnamed->mId) + " more", nullptr},
        {"idle", idle},  // a name beginning with "id" is a name
        {"IDLE", idle},
        {"ghost", ghost},
        {ghostId, nullptr},  // the id form finds only colliding objects in the grid
        {"id" + std::to_string(impostor->mId + 100), nullptr},
        {"id99999999999999999999", nullptr},
        {"id", nullptr},       // no digits: a name nobody has
        {"id-5", nullptr},
        {"nobody", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readBack<IObject*>(c.text), c.expected) << c.text;
    EXPECT_EQ(readBack<IObject*>(""), nullptr);
    // Made after the table, to show that a blank inside a name does not cut the lookup short.
    PlayerObject* spaced = makeObject(box);
    spaced->setName("big box");
    EXPECT_EQ(readBack<IObject*>("big box"), spaced);
}

TEST_F(WorldTextTest, PlayersAreWrittenAndReadByName) {
    FakePlayer alice("Alice");
    FakePlayerManager players;
    players.add(alice);
    EXPECT_EQ(written<IPlayer*>(&alice), "Alice");
    EXPECT_EQ(written<IPlayer*>(nullptr), "NoPlayer");
    // The slot is still empty here, so this read never reaches the fake and leaves no entry in
    // lookedUp.
    EXPECT_EQ(readBack<IPlayer*>("Alice"), nullptr);  // no player manager
    ScopedSlot playerSlot(playerManager, &players);
    EXPECT_EQ(readBack<IPlayer*>("Alice"), &alice);
    EXPECT_EQ(readBack<IPlayer*>("Alice and Bob"), nullptr);
    EXPECT_EQ(readBack<IPlayer*>(""), nullptr);
    EXPECT_EQ(readBack<IPlayer*>("Bob"), nullptr);
    // Five reads, three lookups: the one without a manager and the empty text ask nothing. "Alice
    // and Bob" is looked up once as a whole, not word by word.
    EXPECT_EQ(players.lookedUp, (std::vector<std::string>{"Alice", "Alice and Bob", "Bob"}));
}

// Plain values need no managers, hence no fixture.
TEST(WorldValueText, VectorsAndNumbers) {
    EXPECT_EQ(written(Vec3(1, 2.5f, -3)), "1/2.5/-3");
    EXPECT_EQ(written(Pos3(10, 20, 30)), "10/20/30");
    EXPECT_EQ(written(Vec2(0.25f, 4)), "0.25/4");
    EXPECT_EQ(written(true), "1");
    EXPECT_EQ(written(0.5f), "0.5");
    // Floats as every console result prints them: six significant digits (scripts write them exactly).
    EXPECT_EQ(written(1234.5678f), "1234.57");
    // A third is cut to six digits, and 1e6 turns to exponent form because its exponent, 6,
    // reaches the precision.
    EXPECT_EQ(written(Vec3(0.1f, 1.0f / 3.0f, 1e6f)), "0.1/0.333333/1e+06");
    // A float cannot hold 16777217; it is already 16777216 before it is printed.
    EXPECT_EQ(written(16777217.0f), "1.67772e+07");
    EXPECT_EQ(written(-1e-20f), "-1e-20");

    const Vec3 spaced = readBack<Vec3>(" 1 , 2 ;3");  // blanks skipped, any separator
    EXPECT_EQ(spaced, Vec3(1, 2, 3));
    EXPECT_EQ(readBack<Pos3>("-1/0.5/1e2"), Pos3(-1, 0.5f, 100));
    EXPECT_EQ(readBack<Vec2>("3/4"), Vec2(3, 4));
    // Too few components, an empty one, no numbers, and no text at all.
    for (const char* bad : {"1/2", "1//2/3", "a/b/c", ""})
        readBack<Vec3>(bad, false);
    EXPECT_EQ(readBack<bool>("1"), true);
    EXPECT_EQ(readBack<bool>("0"), false);
    // Only the digits 0 and 1 are booleans; other numbers and words are refused.
    for (const char* bad : {"2", "yes", "-1", ""})
        readBack<bool>(bad, false);
    EXPECT_EQ(readBack<int>(" -12 "), -12);
    EXPECT_EQ(readBack<unsigned int>("4294967295"), 4294967295u);
    for (const char* bad : {"12abc", "1.5", "0x10", ""})
        readBack<int>(bad, false);
    // Any sign is refused, even on zero and after a blank. The last value is one more than the
    // 4294967295 accepted above.
    for (const char* bad : {"-1", "+1", " -0", "4294967296"})
        readBack<unsigned int>(bad, false);
    for (const char* bad : {"x", "1.5f", "2e"})
        readBack<float>(bad, false);
    // The whole text must be used up: neither a stray letter nor a component too many is ignored.
    readBack<Vec3>("1/2/3x", false);
    readBack<Vec2>("1/2/3", false);
}

}  // namespace
}  // namespace tarvos::test
