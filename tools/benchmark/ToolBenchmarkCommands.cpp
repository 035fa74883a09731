/*
 * Binds each command name to an IToolBenchmark method through the address of the toolBenchmark
 * pointer, not its value, so the table can be built before the singleton exists and follows the
 * pointer when it changes.
 */
#include "tools/benchmark/ToolBenchmarkCommands.h"

#include "core/VectorConsole.h"
#include "io/api/GamePathConsole.h"
#include "tools/api/IToolBenchmark.h"

namespace quor::tal2::tool {

const console::ConsoleTable& toolBenchmarkCommands() {
    using namespace console;
    using Benchmark = IToolBenchmark;
    // Built at the first call and kept for the life of the program, which lets callers hold the
    // returned reference.
    static const ConsoleTable table{
        SetConsoleClassDefaults("ToolBenchmark", 2),
        method("setActive", on(&toolBenchmark, &Benchmark::setActive)).dynamic(),
        method("addSplinePoint", on(&toolBenchmark, &Benchmark::addSplinePoint)).dynamic(),
        method("clearAllSplinePoints", on(&toolBenchmark, &Benchmark::clearAllSplinePoints)).dynamic(),
        method("buildSpline", on(&toolBenchmark, &Benchmark::buildSpline)).dynamic(),
        method("save", on(&toolBenchmark, &Benchmark::save)).dynamic(),
        method("start", on(&toolBenchmark, &Benchmark::start)).dynamic(),
        method("stop", on(&toolBenchmark, &Benchmark::stop)).dynamic(),
        method("setSpeed", on(&toolBenchmark, &Benchmark::setSpeed)).dynamic(),
        method("showSpline", on(&toolBenchmark, &Benchmark::showSpline)).dynamic(),
    };
    return table;
}

}  // namespace quor::tal2::tool
