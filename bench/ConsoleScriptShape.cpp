/*
 * Generates the bindings, script texts and console that the script benchmarks run. The shape table
 * ties them together: a member is bound to the setter of its shape, and the generators later write
 * arguments of that same shape for it. Running a script makes the setters fill the global sink,
 * whose call counter the runners compare with the number of commands. The Registry owns the
 * bindings and their names, so it has to stay alive while scripts run.
 */
#include "bench/ConsoleScriptShape.h"

#include "core/SmallObjectPools.h"
#include "core/VectorConsole.h"
#include "platform/mac/Kernel.h"

#include <random>

namespace tarvos::bench {

using namespace quor::tal2;
using console::ConsoleRow;

Sink sink;

namespace {

enum Type { Int, Uint, Float, Bool, Text, Vector };
using Shape = std::vector<Type>;

// The setter shapes members are bound with: every type alone, then mixes of two to four arguments.
const Shape kShapes[] = {{Int}, {Uint}, {Float}, {Bool}, {Text}, {Vector}, {Int, Float}, {Text, Int}, {Vector, Float},
    {Bool, Uint}, {Float, Float, Float}, {Text, Vector, Int}, {Int, Bool, Uint}, {Int, Int, Float, Text},
    {Vector, Vector, Float, Bool}, {Uint, Text, Float, Int}};
// Sixteen shapes. The index is also the case number in bindShape, so both must change together: a
// seventeenth shape would fall into the default there and be bound with the parameters of the last
// one.
constexpr int kShapeCount = int(std::size(kShapes));

// The lambda's parameter types must match kShapes[shape] in order. Each setter adds exactly one to
// sink.calls, so a clean command script ends with as many calls as lines.
ConsoleRow bindShape(int shape, const char* member) {
    using console::method;
    using S = const std::string&;
    switch (shape) {
    case 0:
        return method(member, [](int a) { sink.i = a, ++sink.calls; });
    case 1:
        return method(member, [](unsigned int a) { sink.u = a, ++sink.calls; });
    case 2:
        return method(member, [](float a) { sink.f = a, ++sink.calls; });
    case 3:
        return method(member, [](bool a) { sink.b = a, ++sink.calls; });
    case 4:
        return method(member, [](S a) { sink.s = a, ++sink.calls; });
    case 5:
        return method(member, [](const Vec3& a) { sink.v = a, ++sink.calls; });
    case 6:
        return method(member, [](int a, float b) { sink.i = a, sink.f = b, ++sink.calls; });
    case 7:
        return method(member, [](S a, int b) { sink.s = a, sink.i = b, ++sink.calls; });
    case 8:
        return method(member, [](const Vec3& a, float b) { sink.v = a, sink.f = b, ++sink.calls; });
    case 9:
        return method(member, [](bool a, unsigned int b) { sink.b = a, sink.u = b, ++sink.calls; });
    case 10:
        // The sink has one float, so the sum makes the stored value depend on all three arguments.
        return method(member, [](float a, float b, float c) { sink.f = a + b + c, ++sink.calls; });
    case 11:
        return method(member, [](S a, const Vec3& b, int c) { sink.s = a, sink.v = b, sink.i = c, ++sink.calls; });
    case 12:
        return method(member, [](int a, bool b, unsigned int c) { sink.i = a, sink.b = b, sink.u = c, ++sink.calls; });
    case 13:
        return method(member, [](int a, int b, float c, S d) { sink.i = a + b, sink.f = c, sink.s = d, ++sink.calls; });
    case 14:
        return method(member, [](const Vec3& a, const Vec3& b, float c, bool d) {
            sink.v = a + b, sink.f = c, sink.b = d, ++sink.calls;
        });
    default:
        return method(member,
            [](unsigned int a, S b, float c, int d) { sink.u = a, sink.s = b, sink.f = c, sink.i = d, ++sink.calls; });
    }
}

}  // namespace

// About two thousand bindings, as in the game: the two objects level scripts use most, and others.
Registry::Registry() {
    // These 700 members are the ones scripts call; the 26 modules below add 1300 that only fill
    // the registry.
    const std::pair<const char*, int> objects[] = {{"ObjectTemplate", 400}, {"Object", 300}};
    for (auto [object, count] : objects)
        addObject(object, count, true);
    // A deque keeps references to its elements valid when it grows at the end, so this pointer
    // survives the names addObject appends.
    for (int i = 0; i < 26; ++i)
        addObject(names.emplace_back("Module" + std::to_string(i)).c_str(), 50, false);
    mainConsoleObjects.registerConsoleObjects(list);
}

void Registry::addObject(const char* object, int count, bool used) {
    SetConsoleClassDefaults defaults(object, 2);
    for (int m = 0; m < count; ++m) {
        // Shapes repeat every sixteen members: member 37 of Object is setObjectValue37 with shape
        // 5, a single vector.
        int shape = m % kShapeCount;
        const std::string& name = names.emplace_back("set" + std::string(object) + "Value" + std::to_string(m));
        ConsoleRow row = bindShape(shape, name.c_str());
        owned.emplace_back(row.binding());
        list.push_back(row.binding());
        if (used)
            members.push_back({object, &name, shape});
    }
}

namespace {

std::string valueText(Type type, std::mt19937& random) {
    // One draw per value, whatever the type, from 0 to 999.
    int n = int(random() % 1000);
    switch (type) {
    case Int:
        return std::to_string(n - 500);
    case Uint:
        return std::to_string(n);
    case Float:
        // The fraction is a multiple of an eighth, which a float holds exactly: 10 gives 10.375.
        return std::to_string(n) + "." + std::to_string(n % 7 * 125);
    case Bool:
        return n % 2 ? "1" : "0";
    case Text:
        // Every fourth number gives a text with spaces, quoted so that it stays one argument.
        return n % 4 ? "name_" + std::to_string(n) : "\"two words " + std::to_string(n) + "\"";
    default:
        // Three parts joined by slashes without spaces: 123 gives 3/0.5/-4.
        return std::to_string(n % 10) + "/" + std::to_string(n % 3) + ".5/-" + std::to_string(n % 17);
    }
}

}  // namespace

std::string commandScript(const Registry& registry, int lines) {
    // The fixed seed makes the text depend only on the registry and the line count, so the Tcl
    // form gets identical commands.
    std::mt19937 random(17);
    std::string text;
    for (int line = 0; line < lines; ++line) {
        const Member& member = registry.members[random() % registry.members.size()];
        std::string object = member.object;
        // About one line in four writes object for Object; the arithmetic needs a capital first
        // letter.
        if (random() % 4 == 0)
            object[0] = char(object[0] - 'A' + 'a');
        text += object + "." + *member.name;
        for (Type type : kShapes[member.shape])
            text += " " + valueText(type, random);
        text += '\n';
    }
    return text;
}

std::string variableScript(int lines) {
    std::string text = "var v_count = 0\nvar v_name\nvar v_total = 0\nvar v_flag = 0\n";
    for (int i = 0; i < 6; ++i)
        text += "var v_spare" + std::to_string(i) + " = " + std::to_string(i) + "\n";
    // The declarations above are ten lines and each pass adds ten, so 25 requested lines yield 20.
    for (int line = 10; line + 10 <= lines; line += 10) {
        // Stays within 0 to 96, so the c_Bench name below is among the 300 constants makeConsole
        // adds.
        int n = line % 97;
        text += "v_count = " + std::to_string(n) + "\n";
        text += "v_name = c_Bench" + std::to_string(n) + "\n";
        text += "if v_count == " + std::to_string(n) + "\n";
        text += "  v_total = v_count\n";
        // Nothing resets the flag, so the first block is entered on each pass and the second
        // skipped.
        text += "  v_flag = 1\n";
        text += "endIf\n";
        text += "if v_flag == 0\n";
        text += "  v_total = 0\n";
        text += "endIf\n";
        text += "v_total = v_name\n";
    }
    return text;
}

std::string tclCommandScript(const Registry& registry, int lines) {
    // Numbers are read as expr reads them, vectors split into their three parts.
    const auto keep = [](Type type, const std::string& arg) -> std::string {
        switch (type) {
        case Int:
            return "set ::i [expr {$" + arg + "}]";
        case Uint:
            return "set ::u [expr {$" + arg + "}]";
        case Float:
            return "set ::f [expr {double($" + arg + ")}]";
        case Bool:
            return "set ::b [expr {!!$" + arg + "}]";
        case Text:
            return "set ::s $" + arg;
        default:
            return "set ::v [split $" + arg + " /]";
        }
    };
    std::string text = "set ::calls 0\n";
    for (const Member& member : registry.members) {
        std::string params, body;
        int n = 0;
        for (Type type : kShapes[member.shape]) {
            const std::string arg = "a" + std::to_string(n++);
            params += (params.empty() ? "" : " ") + arg;
            body += "; " + keep(type, arg);
        }
        std::string lower = member.object;
        lower[0] = char(lower[0] - 'A' + 'a');
        // Tcl command names are case-sensitive, so each member needs a proc under both spellings.
        // Shape 6 gives parameters a0 and a1, stored in ::i and ::f.
        for (const std::string& object : {member.object, lower})
            text += "proc " + object + "." + *member.name + " {" + params + "} {incr ::calls" + body + "}\n";
    }
    return text + commandScript(registry, lines);
}

std::unique_ptr<io::OldConsole> makeConsole() {
    // Thread setup and pools come before the console is allocated. Benchmarks call this function
    // repeatedly in one process, so both steps must bear being repeated.
    MacPrepareMainThread();
    smallObjectPools.build();
    auto console = std::make_unique<io::OldConsole>(true);
    for (int i = 0; i < 300; ++i)
        console->addConstant("c_Bench" + std::to_string(i), std::to_string(i * 3));
    return console;
}

}  // namespace tarvos::bench
