// The registry's look-up as the table grows: bindings come in many lists (one per module), and every
// list may grow the table.
#include "core/ConsoleBinding.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace quor::tal2 {
namespace {

// Read by the first binding's activeWhen condition in the growth test. It outlives that test,
// which therefore sets it back to true at its end.
bool gFirstActive = true;

// Members are destroyed in reverse order of declaration: the registry first, then the bindings,
// then the name texts. So the registry never outlives a binding it points to, and no binding
// outlives its name.
class ConsoleRegistry : public ::testing::Test {
protected:
    // A list of count methods of the object, named member0, member1, ...
    ConsoleObjectList add(const char* object, int count) {
        // method() is given only the member name; bindings built while this object is in scope get
        // their object name from it.
        SetConsoleClassDefaults defaults(object, 2);
        ConsoleObjectList list;
        for (int i = 0; i < count; ++i) {
            // The reference stays good because a deque does not move its elements when it grows at
            // the end. In a vector, a short name would move with the string and leave the
            // binding's pointer dangling.
            const std::string& name = mNames.emplace_back("member" + std::to_string(i));
            list.push_back(keep(console::method(name.c_str(), [] { return 0; })));
        }
        mRegistry.registerConsoleObjects(list);
        return list;
    }
    // Ownership stays with the fixture; the registry and the tests work with the plain pointer,
    // which is also what look-ups are compared with.
    ConsoleObject* keep(const console::ConsoleRow& row) {
        mOwned.emplace_back(row.binding());
        return row.binding();
    }

    std::deque<std::string> mNames;  // bindings keep their names as pointers
    std::vector<std::unique_ptr<ConsoleObject>> mOwned;
    ConsoleObjects mRegistry;
};

TEST_F(ConsoleRegistry, EveryBindingStaysReachableInAnyCaseAsTheTableGrows) {
    std::vector<std::pair<std::string, ConsoleObjectList>> lists;
    // The lists hold 40, 70, ... up to 370 methods, 2460 bindings in all, so early lists have to
    // survive the growth caused by later ones.
    for (int i = 0; i < 12; ++i) {
        std::string object = "Module" + std::to_string(i);
        // The object name is stored in mNames too, since the local string ends with this pass of
        // the loop while the bindings go on pointing to the text.
        lists.emplace_back(object, add(mNames.emplace_back(object).c_str(), 40 + 30 * i));
    }
    for (auto& [object, list] : lists) {
        std::string upper = object, lower = object;
        for (char& c : upper)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        for (char& c : lower)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string member = "MEMBER" + std::to_string(i);
            ASSERT_EQ(mRegistry.getConsoleObject(upper, member), list[i]) << object << "." << member;
            ASSERT_EQ(mRegistry.getConsoleObject(lower, "member" + std::to_string(i)), list[i]);
        }
        // One past the last member: Module0 has member0 to member39, so member40 must not be
        // found.
        EXPECT_EQ(mRegistry.getConsoleObject(object, "member" + std::to_string(list.size())), nullptr);
    }
    EXPECT_EQ(mRegistry.getConsoleObject("Module1", "member"), nullptr);
    // Object and member are joined into one key, so "Module" + "1member0" and "Module1" +
    // "member0" both give the same text and reach the same binding.
    EXPECT_EQ(mRegistry.getConsoleObject("Module", "1member0"), mRegistry.getConsoleObject("Module1", "member0"));
}

// "ab" + "c" and "A" + "BC" form the same key once case is ignored. The two bindings are
// registered with thousands of others between and after them, so their order has to survive the
// growth.
TEST_F(ConsoleRegistry, TheFirstRegisteredActiveBindingAnswersAcrossGrowth) {
    ConsoleObject* first;
    ConsoleObject* samePair;
    {
        SetConsoleClassDefaults defaults("ab", 2);
        first = keep(console::method("c", [] { return 1; }).activeWhen([] { return gFirstActive; }));
    }
    mRegistry.registerConsoleObjects({first});
    add("Filler", 3000);  // grows the table past its first sizes
    {
        SetConsoleClassDefaults defaults("A", 2);
        samePair = keep(console::method("BC", [] { return 2; }));
    }
    mRegistry.registerConsoleObjects({samePair});
    add("More", 500);

    gFirstActive = true;
    EXPECT_EQ(mRegistry.getConsoleObject("a", "bc"), first);
    // This look-up takes the joined key directly instead of an object and a member.
    EXPECT_EQ(mRegistry.findInMultiMap("ABC"), first);
    // Nothing is registered again here: the condition is asked at look-up time, so flipping the
    // flag is enough to pass the key on to the second binding.
    gFirstActive = false;
    EXPECT_EQ(mRegistry.getConsoleObject("AB", "C"), samePair);
    gFirstActive = true;
}

TEST_F(ConsoleRegistry, PropertyFormsNeedThreeLettersAndTheRightKind) {
    // Static, so that the lambda below can read it without a capture, which leaves it a plain
    // function without state.
    static int value = 0;
    ConsoleObject* readOnly;
    ConsoleObject* readWrite;
    {
        SetConsoleClassDefaults defaults("Props", 2);
        readOnly = keep(console::readProperty("level", [] { return value; }));
        readWrite = keep(console::property("speed", &value));
    }
    mRegistry.registerConsoleObjects({readOnly, readWrite});
    add("Filler", 100);
    EXPECT_EQ(mRegistry.getConsoleObject("props", "GETLEVEL"), readOnly);
    // The name matches, but a read-only property has no set form, so the look-up fails instead of
    // returning the binding.
    EXPECT_EQ(mRegistry.getConsoleObject("props", "setLevel"), nullptr);
    EXPECT_EQ(mRegistry.getConsoleObject("props", "SetSpeed"), readWrite);
    EXPECT_EQ(mRegistry.getConsoleObject("props", "getspeed"), readWrite);
    // "ge" is too short to hold a prefix, and "get" leaves no property name behind it; neither may
    // match.
    EXPECT_EQ(mRegistry.getConsoleObject("props", "ge"), nullptr);
    EXPECT_EQ(mRegistry.getConsoleObject("props", "get"), nullptr);
    EXPECT_EQ(ConsoleObjects().getConsoleObject("props", "speed"), nullptr);  // an empty registry
}

// A module's close takes out what its init put in, so an engine started again (a relaunch, the next test)
// finds the registry as the first start did; a binding registered twice stays once.
TEST_F(ConsoleRegistry, UnregisteringTakesOutTheLatestRegistrationOfEachBinding) {
    ConsoleObjectList kept = add("Kept", 50);
    ConsoleObjectList module = add("Module", 200);
    // The snapshot holds 250 entries, 50 kept and 200 of the module, and is compared as a whole,
    // so a change of order would show as well as a lost entry.
    const ConsoleObjectList before = mRegistry.getConsoleObjects();
    for (int start = 0; start < 10; ++start) {
        // The module's bindings are already in, so each pass adds a second registration of them,
        // and unregistering has to remove that one and leave the first in place.
        mRegistry.registerConsoleObjects(module);
        ASSERT_TRUE(mRegistry.unregisterConsoleObjects(module));
        ASSERT_EQ(mRegistry.getConsoleObjects(), before) << "start " << start;
    }
    EXPECT_EQ(mRegistry.getConsoleObject("module", "member7"), module[7]);

    // This takes out the registration made by add(), the last one left, so the names stop
    // answering and a further attempt returns false.
    ASSERT_TRUE(mRegistry.unregisterConsoleObjects(module));
    EXPECT_EQ(mRegistry.getConsoleObject("Module", "member7"), nullptr);
    EXPECT_EQ(mRegistry.getConsoleObject("Kept", "member49"), kept[49]);
    EXPECT_EQ(mRegistry.getConsoleObjects(), ConsoleObjectList(kept));
    EXPECT_FALSE(mRegistry.unregisterConsoleObjects(module));

    // Registered again after leaving, a binding answers again, behind the bindings of its key that stayed.
    ConsoleObject* shadow;
    {
        SetConsoleClassDefaults defaults("Kept", 2);
        shadow = keep(console::method("member3", [] { return 1; }));
    }
    mRegistry.registerConsoleObjects({shadow});
    mRegistry.registerConsoleObjects(module);
    EXPECT_EQ(mRegistry.getConsoleObject("Module", "member7"), module[7]);
    EXPECT_EQ(mRegistry.getConsoleObject("Kept", "member3"), kept[3]);
    // With the earlier binding gone, the one registered behind it under the same key takes over.
    mRegistry.unregisterConsoleObjects({kept[3]});
    EXPECT_EQ(mRegistry.getConsoleObject("Kept", "member3"), shadow);
}

}  // namespace
}  // namespace quor::tal2
