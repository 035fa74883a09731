/*
 * Gives the console tests a console object named Test and the fixture steps around one console.
 * Some bindings write what they receive into testCalls() or testValue, which the whole process
 * shares, so each fixture starts by resetting both. A test then runs text through script, typed or
 * command and reads the output through printed, which returns just the lines added since its last
 * call.
 */
#include "tests/io/console/ConsoleTestSupport.h"

#include "core/ConsoleBinding.h"

namespace quor::tal2::io::test {

int testValue = 0;
namespace {
int gReadOnly = 42;
}  // namespace

std::vector<std::string>& testCalls() {
    static std::vector<std::string> calls;
    return calls;
}

void registerTestBindings() {
    using namespace console;
    // The 2 beside the class name is the access of each binding that sets none, such as add and
    // note.
    static const ConsoleTable table{
        SetConsoleClassDefaults("Test", 2),
        method("add", [](int a, int b) { return a + b; }),
        method("user", [](const std::string& s) { return "user:" + s; }).access(1),
        method("archived", [] { return std::string("archived ran"); }).access(4),
        method("join", [](const std::string& a, const std::string& b) { return a + "+" + b; }, std::string("none")),
        property("value", &testValue).access(3),
        readProperty("readOnly", [] { return gReadOnly; }),
        writeProperty("writeOnly", [](int v) { testCalls().push_back("writeOnly " + std::to_string(v)); }),
        method("note", [](const std::string& s) { testCalls().push_back(s); }),
    };
    // A static initialiser runs once, so the fixtures that follow do not register the objects a
    // second time.
    static const bool registered = mainConsoleObjects.registerConsoleObjects(table.objects());
    (void)registered;
}

ConsoleTest::ConsoleTest() {
    registerTestBindings();
    testCalls().clear();
    testValue = 0;
}

std::string ConsoleTest::printed() {
    const auto& history = mConsole->view().getOutputHistory();
    std::string out;
    for (std::size_t i = mSeen; i < history.size(); ++i)
        out += (out.empty() ? "" : "\n") + history[i];
    mSeen = history.size();
    return out;
}

std::string ConsoleTest::script(const std::string& text) {
    std::string result;
    mConsole->executeLine(text + "\n", result, false, false, false, false, true);
    return result;
}

std::string ConsoleTest::typed(const std::string& text) {
    std::string result;
    mConsole->executeLine(text + "\n", result, true, true, true, false, false);
    return result;
}

std::string ConsoleTest::command(const std::string& line, int access) {
    std::string result;
    int code = mConsole->handleCommand(line, result, access);
    return std::to_string(code) + "|" + result;
}

}  // namespace quor::tal2::io::test
