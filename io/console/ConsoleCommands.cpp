/*
 * Builds the table that binds script names to members of Console. The table is made once, on the
 * first call, and every later call returns the same one. Its rows reach the console through
 * activeMethodConsole at the moment a command runs, which OldConsole sets just before it executes
 * a binding.
 */
#include "io/console/ConsoleCommands.h"

#include "core/ConsoleBinding.h"
#include "io/api/Console.h"
#include "io/console/ConsoleQueries.h"

namespace quor::tal2::io {

namespace {

// One character: code 1 when the script ran, code 0 when it could not be opened or read. The script's
// v_result is dropped.
std::string runScript(const std::string& name, const std::string& a1, const std::string& a2,
    const std::string& a3, const std::string& a4) {
    // Filled by run and then left unused; the caller learns only whether the script ran.
    std::string result;
    const std::string none;
    // Four arguments can be passed this way; the other four that run takes are handed over empty.
    bool ran = activeMethodConsole->run(name, a1, a2, a3, a4, none, none, none, none, result);
    // Built by count because a literal "\0" would convert to an empty string; the reply is one
    // character long even for code 0.
    return std::string(1, ran ? '\1' : '\0');
}

}  // namespace

// The reference stays valid after the call, since the table is a function-local static.
const console::ConsoleTable& consoleCommands() {
    using namespace console;
    using S = std::string;
    // The address of the pointer, not its value: the rows outlive this call and must follow
    // whichever console is active later.
    Console** const console = &activeMethodConsole;
    static const ConsoleTable table{
        SetConsoleClassDefaults("Console", 2),
        property("workingPath", on(console, &Console::getWorkingPath), on(console, &Console::setWorkingPath)),
        method("run", runScript, S(), S(), S(), S()),
        property("echo", on(console, &Console::getEcho), on(console, &Console::setEcho)),
        property("echoErrors", on(console, &Console::getEchoErrors), on(console, &Console::setEchoErrors)),
        method("listVariables", [](const S& prefix) { return activeMethodConsole->listVariables(prefix); }, S("v_")),
        method("listConstants", [](const S& prefix) { return activeMethodConsole->listConstants(prefix); }, S("c_")),
        method("bindKeyToConsoleScript", on(console, &Console::bindKeyToConsoleScript)),
        method("getArgumentTypes", Console_getArgumentTypes),
        method("getReturnType", Console_getReturnType),
        method("isDynamic", Console_isDynamic),
        method("getActiveMethods", Console_getActiveMethods),
        property("maxLineSize", on(console, &Console::getMaxLineSize), on(console, &Console::setMaxLineSize)),
        property("maxHistorySize", on(console, &Console::getMaxHistorySize), on(console, &Console::setMaxHistorySize)),
        property("maxCommandHistorySize", on(console, &Console::getMaxCommandHistorySize),
            on(console, &Console::setMaxCommandHistorySize)),
        property("useRelativePaths", on(console, &Console::getUseRelativePaths),
            on(console, &Console::setUseRelativePaths)),
    };
    return table;
}

}  // namespace quor::tal2::io
