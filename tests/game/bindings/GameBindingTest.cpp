/*
 * Puts two test template kinds and a table of console commands for them into a running engine, so
 * that tests can try the binding rules with plain console lines. The rows find their target
 * through whatever template or object is active when a line runs. The table is static and shared
 * by all tests, while each fixture builds its own mTestCommands from it. The constructor registers
 * the class server before the template names that refer to its class ids.
 */
#include "tests/game/bindings/GameBindingTest.h"

#include "core/ConsoleObjects.h"
#include "core/RefCounted.h"
#include "game/bindings/BindingRules.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/template/BaseTemplateCommands.h"

namespace tarvos::test {

namespace {

using namespace console;
using quor::gw::bindings::shownAs;
using K = TestKindTemplate;

class TestKinds final : public RefCounted<IClassServer> {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override {
        classes.emplace_back(CID_TestKindTemplate, "tests.ObjectTemplate.TestKind", &TestKindTemplate::create);
        classes.emplace_back(CID_TestChildKindTemplate, "tests.ObjectTemplate.TestChildKind",
            &TestChildKindTemplate::create);
    }
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
};

// Looked up at each call. The lambdas in the static table capture nothing, so they cannot hold on
// to a template of an earlier test's engine.
K* kind() { return activeTemplateOf<K, CID_TestKindTemplate>(); }
template <class R>
ConsoleRow onKind(const R& row) {
    return onActive<K, CID_TestKindTemplate>(row);
}
// The field is a template argument, so each setting row is tied to its member at compile time.
template <auto Field>
ConsoleRow setting(const char* name) {
    return templateField<K, CID_TestKindTemplate, Field>(name);
}
ConsoleRow onChild(const ConsoleRow& row) { return onActive<TestChildKindTemplate, CID_TestChildKindTemplate>(row); }

// The table binds these two by address, so they must live as long as it does. Their values outlast
// a test, which is why the constructor sets them back.
float gWalkFactor = 1.0f;
float gShakeFactor = 0.5f;

// Rows of every target rule and argument type, as a family's table has them.
const ConsoleTable& testCommands() {
    // SetConsoleClassDefaults gives the class name and access level for the rows after it, so
    // moving a row can change both: testWalkFactor has level 2 and testShakeFactor level 1. The
    // order within each whoAnswers pair matters too. setTestPair weights its arguments to reveal a
    // swap: 3 and 4 give 34, swapped 43.
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        setting<&K::flag>("testFlag"),
        setting<&K::value>("testValue"),
        shownAs(setting<&K::count>("testCount"), "U32"),
        setting<&K::label>("testLabel"),
        shownAs(setting<&K::offset>("testOffset"), "Math::Vec3"),
        setting<&K::spread>("testSpread"),
        setting<&K::kit>("testKit"),
        setting<&K::shake>("testShake"),
        onKind(method("addToTestMask", [](AsmFlags flag) { kind()->mask |= flag; })),
        onKind(readProperty("testMask", [] { return kind()->mask; })),
        onKind(method("setTestBar", [](AmmoBar bar) { kind()->bar = bar; })),
        onKind(readProperty("testBar", [] { return static_cast<int>(kind()->bar); })),
        onKind(method("setTestInput", [](io::PlayerInputMap id) { kind()->input = id; })),
        onKind(readProperty("testInput", [] { return kind()->input; })),
        onKind(method("setTestPair", [](int a, int b) { kind()->value = static_cast<float>(a * 10 + b); })),
        // One name for two classes: the first row that applies serves.
        onKind(readProperty("whoAnswers", [] { return std::string("base row"); })),
        onChild(readProperty("whoAnswers", [] { return std::string("child row"); })),
        onChild(readProperty("whoAnswersFirst", [] { return std::string("child row"); })),
        onKind(readProperty("whoAnswersFirst", [] { return std::string("base row"); })),
        // A command named like the property's getter, for the child class only.
        onChild(method("getTestValue", [] { kind()->label = "getter command ran"; })),
        onChild(readProperty("childOnly", [] { return 1; })),

        SetConsoleClassDefaults("Object", 2),
        onActiveObject<Bundle, CID_TestKindTemplate>(readProperty("testTemplateName",
            [] { return activeObjectOf<Bundle, CID_TestKindTemplate>()->getTemplate()->getName(); })),

        SetConsoleClassDefaults("objectiveManager", 2),
        method("testSetDefender", on(&objectiveManager, &IObjectiveManager::setDefender)).dynamic(),
        property("testAttackerLoses", on(&objectiveManager, &IObjectiveManager::getAttackerLoseTicketsOnDeath),
            on(&objectiveManager, &IObjectiveManager::setAttackerLoseTicketsOnDeath))
            .dynamic(),

        SetConsoleClassDefaults("Soldier", 2),
        property("testWalkFactor", &gWalkFactor),
        SetConsoleClassDefaults("Soldier", 1),
        property("testShakeFactor", &gShakeFactor),
    };
    return table;
}

}  // namespace

GameBindingTest::GameBindingTest() : mTestCommands(testCommands().objects()) {
    gWalkFactor = 1.0f;
    gShakeFactor = 0.5f;
    // A constructor cannot use gtest's ASSERT macros, so the failure is recorded and construction
    // goes on.
    if (!engine.started())
        ADD_FAILURE() << "the engine did not start";
    SmartPtr<TestKinds> kinds(new TestKinds());
    classManager->registerServer(kinds);
    objectTemplateManager->registerTemplateClass(CID_TestKindTemplate, "TestKind");
    objectTemplateManager->registerTemplateClass(CID_TestChildKindTemplate, "TestChildKind");
}

// Access is the caller's level, so a test can send the same line with different rights. The result
// stays empty if the console writes no reply.
std::string GameBindingTest::run(const std::string& line, int access) {
    std::string result;
    engine.console().handleCommand(line, result, access);
    return result;
}

}  // namespace tarvos::test
