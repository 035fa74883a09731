/*
 * Builds the core's table of console bindings, which turns script commands into calls on the debug
 * switches, load statistics, memory services and profilers. A binding row pairs a member name with
 * the code or variable behind it, and takes its object name and access mask from the nearest
 * SetConsoleClassDefaults row above it. The core module supplies the table's objects for
 * registration, and the registry asks a binding whether it is active before returning it. Rows for
 * the main profiler can therefore be in the table while no profiler exists.
 */
#include "core/CoreCommands.h"

#include "core/ConsoleBinding.h"
#include "core/Debug.h"
#include "core/LoadStat.h"
#include "core/MemoryAllocator.h"
#include "core/MemoryInfoCenter.h"
#include "core/Profiler.h"
#include "io/api/GamePathConsole.h"

namespace quor::tal2 {

namespace {

// The answer changes during a run: the core module's init creates the profiler, and its close
// deletes it and nulls the pointer. Lambdas below that dereference profiler carry this predicate
// through activeWhen, since nothing inside them tests the pointer.
bool profilerExists() { return profiler != nullptr; }
bool loadStatExists() { return loadStat != nullptr; }

}  // namespace

// The table is built on the first call and later calls return the same one, so unregistering,
// which matches bindings by pointer, finds the very objects that were registered.
const ConsoleTable& coreCommands() {
    using namespace console;
    // A braced initializer list is evaluated left to right, so each defaults row takes effect
    // before the bindings after it are constructed. Moving a binding across a defaults row changes
    // its identity: one taken from the Profiler block into the Memory block would get Memory's
    // name and access mask 2 instead of 1.
    static const ConsoleTable table{
        SetConsoleClassDefaults("Debug", 2),
        method("turnOnAllDebug", [](int type) { turnOnAllDebug(DebugType(type)); }),
        method("turnOffAllDebug", [](int type) { turnOffAllDebug(DebugType(type)); }),
        method("turnOnDebug", [](int type, const std::string& directory) { turnOnDebug(DebugType(type), directory); }),
        method("turnOffDebug",
            [](int type, const std::string& directory) { turnOffDebug(DebugType(type), directory); }),
        property("outputLoadStats", [] { return loadStat->mOutputLoadStats; },
            [](bool on) { loadStat->mOutputLoadStats = on; })
            .dynamic()
            .activeWhen(loadStatExists),
        method("resetLoadStats", on(&loadStat, &LoadStat::resetLoadStats)).dynamic(),

        SetConsoleClassDefaults("Memory", 2),
        method("info", [] { return MemoryAllocator::memoryInfoText(); }),
        method("listAllocations", [](int count) { return MemoryAllocator::listAllocations(count); }, 1000000),
        method("listDiffAllocations", [](int count) { return MemoryAllocator::listDiffAllocations(count, false); },
            1000000),
        // Takes a new baseline; the declared text result is never set.
        method("resetDiffAllocations", [] { MemoryAllocator::listDiffAllocations(0, true); })
            .returnType("std::string"),
        method("systemMemoryReport", [] { return MemoryInfoCenter::getSystemMemoryReport(10001); }),
        method("systemMemoryReportById", [](int selector) { return MemoryInfoCenter::getSystemMemoryReport(selector); }),
        method("traceAllocations", [](int index, bool on) { MemoryAllocator::setTraceAllocations(index, on); }),
        method("startTrace", [](unsigned int id) { MemoryAllocator::startTrace(id); }),
        method("stopTrace", [](unsigned int id) { MemoryAllocator::stopTrace(id); }),
        property("newEnableBounderyChecking", &MemoryAllocator::m_newEnableBounderyChecking),
        property("quorNewEnableBounderyChecking", &MemoryAllocator::m_quorNewEnableBounderyChecking),

        // Bound to the main profiler: active while it exists.
        SetConsoleClassDefaults("Profiler", 1),
        property("enable", on(&profiler, &Profiler::getEnable), on(&profiler, &Profiler::setEnable)).dynamic(),
        method("report", [](float threshold, int depth, bool perFrame) {
            return profiler->report(threshold, unsigned(depth), perFrame);
        }, 0.0f, 16, true).dynamic().activeWhen(profilerExists),
        // Two forms under one name: a command line always reaches the first.
        method("reportFile", [](float threshold, int depth, bool perFrame) {
            return profiler->reportFile(threshold, unsigned(depth), perFrame);
        }, 0.0f, 16, true).dynamic().activeWhen(profilerExists),
        method("reportFile", [](const io::GamePath& fileName, float threshold, int depth, bool perFrame) {
            // This row has the same key and the same predicate as the one before it, so whenever
            // it is active the earlier one is too, and the registry's find returns the first match
            // without looking at argument count or types. Swapping the two rows would change which
            // signature scripts reach.
            return profiler->reportFile(fileName, threshold, unsigned(depth), perFrame);
        }, 0.0f, 16, true).dynamic().activeWhen(profilerExists),
        method("reset", on(&profiler, &Profiler::clearTimers)).dynamic(),
        property("enableVTune", on(&profiler, &Profiler::getEnableVTune), on(&profiler, &Profiler::setEnableVTune))
            .dynamic(),
        method("enableAllTimers", on(&profiler, &Profiler::enableAllTimers)).dynamic(),
        method("disableAllTimers", on(&profiler, &Profiler::disableAllTimers)).dynamic(),
        method("enableTimer", [](int id) { profiler->enableTimer(unsigned(id)); }).dynamic().activeWhen(profilerExists),
        method("disableTimer", [](int id) { profiler->disableTimer(unsigned(id)); }).dynamic().activeWhen(profilerExists),
        method("enableVTuneForTimer", [](int id) { profiler->enableVTuneForTimer(unsigned(id)); })
            .dynamic()
            .activeWhen(profilerExists),
        method("disableVTuneForTimer", [](int id) { profiler->disableVTuneForTimer(unsigned(id)); })
            .dynamic()
            .activeWhen(profilerExists),
        method("enableGraphForTimer", [](int id, float scale, float c0, float c1, float c2) {
            profiler->enableGraphForTimer(unsigned(id), scale, c0, c1, c2);
        }).dynamic().activeWhen(profilerExists),
        method("disableGraphForTimer", [](int id) { profiler->disableGraphForTimer(unsigned(id)); })
            .dynamic()
            .activeWhen(profilerExists),
        method("enableTimerFromName", on(&profiler, &Profiler::enableTimerFromName)).dynamic(),
        method("disableTimerFromName", on(&profiler, &Profiler::disableTimerFromName)).dynamic(),
        method("enableVTuneForTimerFromName", on(&profiler, &Profiler::enableVTuneForTimerFromName)).dynamic(),
        method("disableVTuneForTimerFromName", on(&profiler, &Profiler::disableVTuneForTimerFromName)).dynamic(),
        method("listTimers", on(&profiler, &Profiler::listTimers)).dynamic(),
        method("reportPerTimer", on(&profiler, &Profiler::reportPerTimer)).dynamic(),

        // Scripts time their own sections with the console profiler.
        SetConsoleClassDefaults("ConsoleProfiler", 2),
        property("enable", on(&consoleProfiler, &Profiler::getEnable), on(&consoleProfiler, &Profiler::setEnable)),
        method("report", [](float threshold, int depth) { return consoleProfiler.report(threshold, unsigned(depth), true); },
            0.0f, 16),
        method("startGlobalTimer", on(&consoleProfiler, &Profiler::startGlobalTimer)),
        method("stopGlobalTimer", on(&consoleProfiler, &Profiler::stopGlobalTimer)),
        method("startTimer", [](const std::string& name) {
            // The id has to be a fresh local: if it were kept between calls, the id found for one
            // name would be passed along with the next name.
            unsigned int id = Profiler::kNoId;  // looked up (or added) on every call
            // consoleProfiler is used as an object, not through a pointer that may be null, so the
            // rows of this block need no activeWhen.
            consoleProfiler.startTimer(id, name.c_str());
            return id;
        }),
        method("stopTimer", on(&consoleProfiler, &Profiler::stopTimer)),
    };
    return table;
}

}  // namespace quor::tal2
