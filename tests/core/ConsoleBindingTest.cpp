/*
 * Runs C++ functions, members and variables as console bindings, with arguments and results passed
 * as text. A static table declares bindings of every kind, and the fixture registers them in a new
 * registry for each test, finds them by object and member name and executes them. The bindings act
 * on the globals below, which SetUp resets; a binding's own last result and error stay with the
 * shared table and can survive from one test to the next. Separate tests cover shared keys, nested
 * runs, type names and the class defaults.
 */
#include "core/ConsoleBinding.h"
#include "core/ConsoleManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace quor::tal2 {

// A type of the test's own, plugged into the console the way the math types are.
struct Pair2 {
    float a = 0, b = 0;
};
// "1/2.5" gives a = 1 and b = 2.5. For "1/" nothing is left to read into b, the stream fails, and
// the binding refuses the argument.
std::istream& operator>>(std::istream& in, Pair2& p) {
    char separator;
    return in >> p.a >> separator >> p.b;
}
std::ostream& operator<<(std::ostream& out, const Pair2& p) { return out << p.a << '/' << p.b; }
// Supplies the name shown for this type in signatures. The specialization has to be declared
// before the table below first uses the type.
template <>
struct console::TypeName<Pair2> {
    static constexpr const char* value = "Pair2";
};

namespace {

using namespace console;

// The objects the test bindings act on.
struct Stats {
    bool output = false;
    int resets = 0;
    bool getOutput() const { return output; }
    void setOutput(bool value) { output = value; }
    void reset() { ++resets; }
};
// The instance behind gStats, and also the target of "staticReset", which is bound to its address
// and so does not depend on gStats.
Stats gStatsObject;
Stats* gStats = nullptr;          // a global pointer: bindings on it are active while it is set
// Lets a binding find its instance through a function call, as the alternative to the address of a
// pointer.
Stats* activeStats() { return gStats; }

std::vector<std::string> gCalls;  // what the free-function bindings were called with
int gCounter = 0;
float gScale = 1.5f;
bool gEnabled = true;

int twice(int v) { return 2 * v; }

// Puts "|" between the entries, so one comparison checks the content, the number and the order of
// the calls.
std::string joined(const std::vector<std::string>& calls) {
    std::string all;
    for (const std::string& c : calls)
        all += (all.empty() ? "" : "|") + c;
    return all;
}

// The test module's table: two console objects, every kind of row.
const ConsoleTable& testTable() {
    // Built once and shared by the tests. A braced list is evaluated from left to right, so a
    // SetConsoleClassDefaults row gives object name and access to the rows after it, until the
    // next such row. It adds no binding of its own. Rows marked dynamic take the object name with
    // a lower case first letter, "debug" instead of "Debug".
    static const ConsoleTable table{
        SetConsoleClassDefaults("Debug", 2),
        method("turnOnAllDebug", [](int type) { gCalls.push_back("all " + std::to_string(type)); }),
        method("turnOnDebug",
               [](int type, const std::string& dir) { gCalls.push_back(std::to_string(type) + " [" + dir + "]"); }),
        property("outputLoadStats", on(&gStats, &Stats::getOutput), on(&gStats, &Stats::setOutput)).dynamic(),
        method("resetLoadStats", on(&gStats, &Stats::reset)).dynamic(),
        SetConsoleClassDefaults("Tool", 1),
        method("add", [](int a, unsigned int b, float c) { return static_cast<float>(a) + static_cast<float>(b) + c; },
               2u, 0.5f),
        method("isEven", [](int v) { return v % 2 == 0; }),
        method("echo", [](const std::string& text) { return "<" + text + ">"; }).access(7),
        property("scale", &gScale),
        readProperty("counter", [] { return gCounter; }),
        writeProperty("counterSet", [](int v) { gCounter = v; }),
        readProperty("enabledName", [] { return std::string("on"); }).activeWhen([] { return gEnabled; }),
        method("swap", [](Pair2 p) { return Pair2{p.b, p.a}; }),
        method("staticReset", on(&gStatsObject, &Stats::reset)),
        method("activeReset", on(activeStats, &Stats::reset)).dynamic(),
        method("position", [] { return 1.0f; }).returnType("Pos3").argType(0, "unused"),
        method("twice", &twice),
        method("addTo", [counter = &gCounter](int v) { *counter += v; }),
    };
    return table;
}

class ConsoleBindingTest : public ::testing::Test {
protected:
    // Clearing gStats makes the bindings on it inactive, so a test that wants them sets the
    // pointer itself.
    void SetUp() override {
        gCalls.clear();
        gStats = nullptr;
        gStatsObject = Stats();
        gCounter = 0;
        gScale = 1.5f;
        gEnabled = true;
        // The registry is new for each test, but the bindings it is given are the same static
        // ones.
        mRegistry.registerConsoleObjects(testTable().objects());
    }
    ConsoleObject* find(const char* object, const char* member) { return mRegistry.getConsoleObject(object, member); }
    // Looks the binding up and runs it with the given argument texts.
    std::string run(const char* object, const char* member, std::vector<std::string> args = {}) {
        // A missing binding fails the test but is not dereferenced; the caller goes on with
        // "(none)".
        ConsoleObject* binding = find(object, member);
        EXPECT_NE(binding, nullptr) << object << "." << member;
        return binding ? binding->execute(args.data(), static_cast<int>(args.size())) : "(none)";
    }

    ConsoleObjects mRegistry;
};

TEST_F(ConsoleBindingTest, RowsCarryEveryField) {
    // Needed for the rows bound through gStats, because every row is expected to be active below.
    gStats = &gStatsObject;
    struct Expected {
        const char* object;
        const char* member;
        // In the rows 0 is a method, 1 a property that reads and writes, 2 one that only reads and
        // 3 one that only writes.
        int kind;
        unsigned int access;
        // Two defaults on the three parameters of "add" give 1 to 3. A readable and writable
        // property takes 0 to read or 1 to write.
        int minArgs, maxArgs;
        const char* result;
        // These are the declared names, not a count: "position" takes no arguments but still shows
        // the "unused" that argType set.
        std::vector<const char*> args;
        bool dynamic;
    };
    const Expected rows[] = {
        {"Debug", "turnOnAllDebug", 0, 2, 1, 1, "void", {"int"}, false},
        {"Debug", "turnOnDebug", 0, 2, 2, 2, "void", {"int", "std::string"}, false},
        {"debug", "outputLoadStats", 1, 2, 0, 1, "bool", {"bool"}, true},
        {"debug", "resetLoadStats", 0, 2, 0, 0, "void", {}, true},
        {"Tool", "add", 0, 1, 1, 3, "float", {"int", "uint", "float"}, false},
        {"Tool", "isEven", 0, 1, 1, 1, "bool", {"int"}, false},
        {"Tool", "echo", 0, 7, 1, 1, "std::string", {"std::string"}, false},
        {"Tool", "scale", 1, 1, 0, 1, "float", {"float"}, false},
        {"Tool", "counter", 2, 1, 0, 0, "int", {}, false},
        {"Tool", "counterSet", 3, 1, 1, 1, "void", {"int"}, false},
        {"Tool", "enabledName", 2, 1, 0, 0, "std::string", {}, false},
        {"Tool", "swap", 0, 1, 1, 1, "Pair2", {"Pair2"}, false},
        {"Tool", "staticReset", 0, 1, 0, 0, "void", {}, false},
        {"tool", "activeReset", 0, 1, 0, 0, "void", {}, true},
        {"Tool", "position", 0, 1, 0, 0, "Pos3", {"unused"}, false},
        {"Tool", "twice", 0, 1, 1, 1, "int", {"int"}, false},
        {"Tool", "addTo", 0, 1, 1, 1, "void", {"int"}, false},
    };
    const ConsoleObjectList& all = mRegistry.getConsoleObjects();
    // Stops here on a mismatch, because the loop indexes both lists with the same i.
    ASSERT_EQ(all.size(), std::size(rows));
    for (std::size_t i = 0; i < all.size(); ++i) {
        const ConsoleObject& b = *all[i];
        const Expected& e = rows[i];
        SCOPED_TRACE(e.member);
        EXPECT_STREQ(b.getObjectName(), e.object);
        EXPECT_STREQ(b.getFunctionName(), e.member);
        EXPECT_EQ(b.getType(), e.kind);
        EXPECT_EQ(b.getAccess(), e.access);
        EXPECT_EQ(b.getMinNoArgs(), e.minArgs);
        EXPECT_EQ(b.getMaxNoArgs(), e.maxArgs);
        EXPECT_STREQ(b.getReturnType(), e.result);
        for (std::size_t a = 0; a < e.args.size(); ++a)
            EXPECT_STREQ(b.getArgType(static_cast<int>(a)), e.args[a]);
        // One past the last argument and a negative index both give an empty string rather than
        // null.
        EXPECT_STREQ(b.getArgType(static_cast<int>(e.args.size())), "");
        EXPECT_STREQ(b.getArgType(-1), "");
        EXPECT_EQ(b.isDynamic(), e.dynamic);
        EXPECT_EQ(b.getObject(), nullptr);
        EXPECT_TRUE(b.isActive());
        EXPECT_FALSE(b.hasRange());
        EXPECT_EQ(b.getRange(), (std::pair<double, double>(0.0, 0.0)));
        EXPECT_EQ(b.getRangeAsString(), (std::pair<std::string, std::string>()));
    }
    // A binding holds no result until it has run (the table's bindings may have run in earlier tests).
    std::unique_ptr<ConsoleObject> fresh;
    {
        // Set before the binding is made, because method() takes its object name and access from
        // the defaults in force.
        SetConsoleClassDefaults defaults("Fresh", 1);
        // This binding belongs to no table, so the unique_ptr takes ownership of it.
        fresh.reset(method("once", [] { return 1; }).binding());
    }
    EXPECT_FALSE(fresh->hasReturnValue());
}

TEST_F(ConsoleBindingTest, LookupIgnoresCase) {
    ConsoleObject* binding = find("Debug", "turnOnAllDebug");
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(find("DEBUG", "TURNONALLDEBUG"), binding);
    EXPECT_EQ(find("debug", "turnonalldebug"), binding);
    EXPECT_EQ(find("Debug", "turnOnAll"), nullptr);
    // Both pairs join to "debugturnonalldebug" once case is ignored, so the split between object
    // and member does not matter.
    EXPECT_EQ(find("Debugt", "urnOnAllDebug"), binding);  // one key: object and member joined
    EXPECT_EQ(createHashString("ab", "c"), "abc");
}

// A "get" prefix finds properties that can be read and a "set" prefix those that can be written.
// The plain name is found in either case. "get" alone has no member name left after the prefix.
TEST_F(ConsoleBindingTest, GetAndSetFormsFollowThePropertyKind) {
    const struct {
        const char* member;
        const char* finds;  // member name of the binding found, or null
    } cases[] = {
        {"scale", "scale"},        {"getScale", "scale"},     {"SETSCALE", "scale"},
        {"counter", "counter"},    {"getCounter", "counter"}, {"setCounter", nullptr},  // read-only
        {"counterSet", "counterSet"}, {"setCounterSet", "counterSet"}, {"getCounterSet", nullptr},
        {"getIsEven", nullptr},    {"setIsEven", nullptr},    // methods have no get/set forms
        {"get", nullptr},          {"ge", nullptr},           {"putScale", nullptr},
    };
    for (const auto& c : cases) {
        ConsoleObject* found = find("Tool", c.member);
        if (c.finds) {
            ASSERT_NE(found, nullptr) << c.member;
            EXPECT_STREQ(found->getFunctionName(), c.finds) << c.member;
        } else {
            EXPECT_EQ(found, nullptr) << c.member;
        }
    }
    // The prefix only helps to find the binding; the one argument is what makes this run a write,
    // and a write returns no text.
    EXPECT_EQ(run("Tool", "setScale", {"2.25"}), "");
    EXPECT_EQ(run("tool", "getScale"), "2.25");
    EXPECT_EQ(run("Tool", "getCounter"), "0");
    EXPECT_EQ(run("Tool", "setCounterSet", {"41"}), "");
    EXPECT_EQ(run("Tool", "counter"), "41");
}

TEST_F(ConsoleBindingTest, ArgumentsConvertFromTextAndStringsArriveWhole) {
    // Spaces around a number are skipped, but a string argument keeps its own, leading and
    // trailing ones included.
    EXPECT_EQ(run("Debug", "turnOnDebug", {" 12 ", "  two words "}), "");
    EXPECT_EQ(find("Debug", "turnOnDebug")->getExecuteError(), "");
    EXPECT_EQ(joined(gCalls), "12 [  two words ]");
    EXPECT_EQ(run("Tool", "echo", {"a b"}), "<a b>");
    // A bool result is printed as 1 or 0, not as a word.
    EXPECT_EQ(run("Tool", "isEven", {"4"}), "1");
    EXPECT_EQ(run("Tool", "isEven", {"7"}), "0");
    EXPECT_EQ(run("Tool", "swap", {"1/2.5"}), "2.5/1");
    EXPECT_EQ(run("Tool", "twice", {"-21"}), "-42");
    // The lambda captured the address of gCounter when the table was built, so the global itself
    // changes.
    run("Tool", "addTo", {"5"});
    EXPECT_EQ(gCounter, 5);
}

// A refused run calls nothing, returns an empty string, drops the earlier result and leaves a
// message with the number of the argument, counted from 1.
TEST_F(ConsoleBindingTest, ArgumentsThatDoNotReadRefuseTheRun) {
    // Registered in the global registry and not in mRegistry, because the message takes its type
    // names from there. The entry stays after this test.
    mainConsoleObjects.registerTypeConversion("Pair2", "pair");  // the message shows the console name
    struct Case {
        const char* object;
        const char* member;
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {"Debug", "turnOnAllDebug", {"x"}, "Wrong argument 1: \"x\" does not read as int!"},
        {"Debug", "turnOnAllDebug", {""}, "Wrong argument 1: \"\" does not read as int!"},
        {"Tool", "isEven", {"many"}, "Wrong argument 1: \"many\" does not read as int!"},
        {"Tool", "add", {"1", "-", "2"}, "Wrong argument 2: \"-\" does not read as uint!"},
        // A number reads whole, and an unsigned one has no sign.
        {"Debug", "turnOnAllDebug", {"12abc"}, "Wrong argument 1: \"12abc\" does not read as int!"},
        {"Tool", "add", {"1.5", "2"}, "Wrong argument 1: \"1.5\" does not read as int!"},
        {"Tool", "add", {"1", "-1"}, "Wrong argument 2: \"-1\" does not read as uint!"},
        {"Tool", "add", {"1", " +1"}, "Wrong argument 2: \" +1\" does not read as uint!"},
        {"Tool", "add", {"1", "2", "3x"}, "Wrong argument 3: \"3x\" does not read as float!"},
        {"Tool", "swap", {"1/"}, "Wrong argument 1: \"1/\" does not read as pair!"},
        {"Tool", "scale", {"big"}, "Wrong argument 1: \"big\" does not read as float!"},
        {"Tool", "counterSet", {"?"}, "Wrong argument 1: \"?\" does not read as int!"},
    };
    // A value other than the reset one, so a refused write that still stored zero would show.
    gCounter = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        ConsoleObject* binding = find(c.object, c.member);
        // A run with a result first, so a refused run shows that it clears it.
        if (binding == find("Tool", "scale"))
            run("Tool", "scale");
        EXPECT_EQ(run(c.object, c.member, c.args), "");
        EXPECT_EQ(binding->getExecuteError(), c.error);
        EXPECT_FALSE(binding->hasReturnValue());
    }
    // No recorded call and unchanged globals show that conversion is finished before the member is
    // entered.
    EXPECT_TRUE(gCalls.empty());
    EXPECT_EQ(gScale, 1.5f);
    EXPECT_EQ(gCounter, 3);
    // The next good run clears the error.
    EXPECT_EQ(run("Tool", "isEven", {"2"}), "1");
    // The error text describes the latest run only and is empty after a good one.
    EXPECT_EQ(find("Tool", "isEven")->getExecuteError(), "");
}

TEST_F(ConsoleBindingTest, OmittedTrailingArgumentsTakeDefaults) {
    EXPECT_EQ(run("Tool", "add", {"1", "1", "1"}), "3");
    // The missing third argument is 0.5, so 1 + 1 + 0.5 gives 2.5. With only the first given, 1 +
    // 2 + 0.5 gives 3.5.
    EXPECT_EQ(run("Tool", "add", {"1", "1"}), "2.5");
    EXPECT_EQ(run("Tool", "add", {"1"}), "3.5");
    // A count the member was not declared for runs nothing and keeps the last result.
    EXPECT_EQ(run("Tool", "add", {}), "3.5");
    EXPECT_EQ(run("Tool", "add", {"1", "2", "3", "4"}), "3.5");
    // A void method clears the result.
    ConsoleObject* echo = find("Tool", "echo");
    // The temporary vector lives until the end of the full expression, which is long enough for
    // execute to read its strings.
    echo->execute(std::vector<std::string>{"x"}.data(), 1);
    EXPECT_TRUE(echo->hasReturnValue());
    EXPECT_EQ(run("Debug", "turnOnAllDebug", {"1"}), "");
    // Each binding keeps its own result, so the void method has none while echo still holds its
    // text.
    EXPECT_FALSE(find("Debug", "turnOnAllDebug")->hasReturnValue());
}

TEST_F(ConsoleBindingTest, PropertiesReadWithNoArgumentAndWriteWithOne) {
    ConsoleObject* scale = find("Tool", "scale");
    EXPECT_EQ(run("Tool", "scale"), "1.5");
    EXPECT_TRUE(scale->hasReturnValue());
    EXPECT_EQ(run("Tool", "scale", {"3"}), "");
    // A write clears the result of the read before it, which is why the refused run with two
    // arguments below gives an empty string.
    EXPECT_FALSE(scale->hasReturnValue());
    EXPECT_EQ(gScale, 3.0f);
    EXPECT_EQ(run("Tool", "scale", {"4", "5"}), "");  // not a count a property takes
    EXPECT_EQ(gScale, 3.0f);
    // Read-only and write-only properties ignore the other direction.
    // A count the binding does not take runs nothing and leaves the last result standing.
    gCounter = 5;
    EXPECT_EQ(run("Tool", "counter"), "5");
    // The text is the kept result of the line before and not a new read; the argument 9 is not
    // stored.
    EXPECT_EQ(run("Tool", "counter", {"9"}), "5");
    EXPECT_EQ(gCounter, 5);
    EXPECT_EQ(run("Tool", "counterSet", {}), "");
    EXPECT_EQ(gCounter, 5);
}

TEST_F(ConsoleBindingTest, BindingsOnInstancesAreActiveWhileTheInstanceExists) {
    // An inactive binding is not found by name, although it is still in the registry's list.
    EXPECT_EQ(find("Debug", "outputLoadStats"), nullptr);
    EXPECT_EQ(find("Tool", "activeReset"), nullptr);
    // Taken by position, since a lookup skips it. Index 3 is "resetLoadStats": the
    // SetConsoleClassDefaults row takes no place in the list.
    ConsoleObject* inactive = mRegistry.getConsoleObjects()[3];
    EXPECT_FALSE(inactive->isActive());
    EXPECT_EQ(inactive->execute(nullptr, 0), "");  // run directly while inactive: nothing happens

    gStats = &gStatsObject;
    EXPECT_EQ(run("Debug", "outputLoadStats", {"1"}), "");
    EXPECT_TRUE(gStatsObject.output);
    EXPECT_EQ(run("debug", "getOutputLoadStats"), "1");
    run("Debug", "resetLoadStats");
    run("Tool", "activeReset");
    run("Tool", "staticReset");
    // One reset came through the global pointer, one through activeStats() and one through the
    // fixed address, all on the same object.
    EXPECT_EQ(gStatsObject.resets, 3);

    gEnabled = false;
    // activeWhen ties a binding to any condition, so a binding without an instance can disappear
    // as well.
    EXPECT_EQ(find("Tool", "enabledName"), nullptr);
}

TEST_F(ConsoleBindingTest, SharedKeysAnswerTheFirstActiveBinding) {
    // Static storage lets the lambda without captures read it, and it stays valid for as long as
    // the static table does.
    static bool firstActive = false;
    // The three bindings share the key "abc". The first active one in table order answers, so "BC"
    // with its 3 is not reached while "bc" is active.
    static const ConsoleTable shared{
        SetConsoleClassDefaults("ab", 2),
        method("c", [] { return 1; }).activeWhen([] { return firstActive; }),
        SetConsoleClassDefaults("a", 2),
        method("bc", [] { return 2; }),
        method("BC", [] { return 3; }),
    };
    ConsoleObjects registry;
    registry.registerConsoleObjects(shared.objects());
    auto answer = [&](const char* object, const char* member) {
        ConsoleObject* found = registry.getConsoleObject(object, member);
        return found ? found->execute(nullptr, 0) : "none";
    };
    // The flag is static and the test ends with it set, so it is cleared again in case the test is
    // repeated.
    firstActive = false;
    EXPECT_EQ(answer("ab", "c"), "2");
    EXPECT_EQ(answer("a", "bc"), "2");
    firstActive = true;
    // Asked for as "a" and "bc", yet the binding declared as "ab" and "c" answers, because only
    // the joined key counts.
    EXPECT_EQ(answer("a", "bc"), "1");
    EXPECT_EQ(registry.findInMultiMap("ABC"), shared.objects()[0]);
}

TEST_F(ConsoleBindingTest, TooManyArgumentsAreNotStoredPastTheArgumentRoom) {
    // Far more than the single argument echo takes, so the count has to be rejected before the
    // texts are converted.
    std::vector<std::string> args(14, "1");
    EXPECT_EQ(run("Tool", "echo", {"x"}), "<x>");
    EXPECT_EQ(find("Tool", "echo")->execute(args.data(), 14), "<x>");  // not run: the last result stands
}

// A member may run a console line that calls its own binding again (a script running a script): the
// inner run converts into the same holders, and the outer call still acts on its own values.
ConsoleObject* gNested = nullptr;
// Entries are added after the nested run returns, so the inner call comes first in the list.
std::vector<std::string> gNestedCalls;
double gNestedValue = 0.0;

// Takes the arguments by value, so this call owns the strings for as long as the inner run needs
// them.
void runNested(std::vector<std::string> args) { gNested->execute(args.data(), static_cast<int>(args.size())); }

TEST(ConsoleBindingNesting, AnInnerRunLeavesTheOuterCallsValues) {
    static const ConsoleTable table{
        SetConsoleClassDefaults("Nest", 2),
        method("call",
            [](int depth, double scale, const std::string& name) {
                // The inner run is given depth 0, which ends the recursion after one level.
                if (depth > 0)
                    runNested({"0", "9.5", "inner"});
                gNestedCalls.push_back(std::to_string(depth) + " " + std::to_string(scale) + " " + name);
                return scale;
            }),
        property("value", [] { return gNestedValue; },
            [](double value) {
                // The inner run writes -1, which is not above zero and so does not nest again.
                if (value > 0)
                    runNested({"-1"});
                gNestedCalls.push_back(std::to_string(value));
                gNestedValue = value;
            }),
    };
    ConsoleObject* call = table.objects()[0];
    ConsoleObject* value = table.objects()[1];
    // Has to point at the binding under test before it is executed, since the lambdas call
    // whatever is set here.
    gNested = call;
    std::vector<std::string> outer{"1", "0.25", "outer"};
    EXPECT_EQ(call->execute(outer.data(), 3), "0.25");
    // The outer entry still shows 1, 0.25 and "outer" after the inner run converted 0, 9.5 and
    // "inner". std::to_string prints six decimals, hence 0.250000.
    EXPECT_EQ(joined(gNestedCalls), "0 9.500000 inner|1 0.250000 outer");

    gNestedCalls.clear();
    gNested = value;
    std::vector<std::string> write{"2"};
    EXPECT_EQ(value->execute(write.data(), 1), "");
    EXPECT_EQ(joined(gNestedCalls), "-1.000000|2.000000");
    // The outer write finishes last, so 2 replaces the -1 stored by the inner one.
    EXPECT_EQ(value->execute(nullptr, 0), "2");
    EXPECT_STREQ(value->getReturnType(), "double");
}

// The first name registered for a type stays and a second attempt returns false. A type without an
// entry is shown under its own name.
TEST(ConsoleObjectsRegistry, TypeConversions) {
    ConsoleObjects registry;
    EXPECT_EQ(registry.typeAsString("std::string"), "std::string");
    EXPECT_TRUE(registry.registerTypeConversion("std::string", "string"));
    EXPECT_FALSE(registry.registerTypeConversion("std::string", "text"));
    EXPECT_EQ(registry.typeAsString("std::string"), "string");
    EXPECT_EQ(registry.typeAsString("Vec3"), "Vec3");
}

TEST(ConsoleClassDefaults, NamesOfAnyLengthAndTheirDynamicForm) {
    const char* name31 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcde";
    // Guards the literal itself, so that the name really has the length the variable claims.
    ASSERT_EQ(std::strlen(name31), 31u);
    SetConsoleClassDefaults defaults(name31, 4);
    EXPECT_EQ(ConsoleObject::mDefaultStaticObjectName, name31);
    EXPECT_STREQ(ConsoleObject::mDefaultDynamicObjectName, "aBCDEFGHIJKLMNOPQRSTUVWXYZabcde");
    EXPECT_EQ(ConsoleObject::mDefaultAccess, 4u);

    const std::string name45 = "LongConsoleObjectNameOfFortyFiveCharactersXYZ";
    // Static, so the characters outlive the defaults that are given a pointer to them.
    static const std::string kept = name45;
    SetConsoleClassDefaults longer(kept.c_str(), 2);
    // Only the first letter changes; the other 44 characters stay as they are, whatever their
    // case.
    EXPECT_EQ(std::string(ConsoleObject::mDefaultDynamicObjectName), "l" + name45.substr(1));

    const struct {
        const char* name;
        const char* dynamic;
    } cases[] = {{"lower", "lower"}, {"_Under", "_Under"}, {"", ""}, {"X", "x"}};
    // A first character without a lower case form stays as it is, and an empty name gives an empty
    // name.
    for (const auto& c : cases) {
        SetConsoleClassDefaults set(c.name, 1);
        EXPECT_STREQ(ConsoleObject::mDefaultDynamicObjectName, c.dynamic);
    }
}

// Both property lookups answer null, even for a type that has just been given a console name.
TEST(ConsoleManager, PropertiesAreNeverFound) {
    console::manager->registerNameForType("Vec3", "Vector3");
    EXPECT_EQ(console::manager->getObjectProperty("Vec3"), nullptr);
    EXPECT_EQ(console::manager->getFunctionObjectProperty("anything"), nullptr);
    EXPECT_EQ(getValueForArgType("std::string"), 0);
    EXPECT_EQ(getValueForArgType("Vec3"), -1);
}

}  // namespace
}  // namespace quor::tal2
