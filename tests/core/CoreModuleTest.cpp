/*
 * Runs the core module from init to close and uses its console commands the way a typed line
 * would. The fixture gives each test a module registered with a class manager of its own, while
 * the commands land in the process-wide mainConsoleObjects. Tests call them through run(), which
 * finds the binding, checks the argument count and executes it. The profilers, debug filters and
 * allocator flags are also shared by the process, so a test that changes one that outlives the
 * module puts it back.
 */
#include "core/ClassManager.h"
#include "core/ConsoleObject.h"
#include "core/ConsoleObjects.h"
#include "core/Debug.h"
#include "core/MemoryAllocator.h"
#include "core/MemoryPool.h"
#include "core/CoreModules.h"
#include "core/MainThread.h"
#include "core/CoreCommands.h"
#include "core/Profiler.h"
#include "core/SmallObjectPools.h"
#include "io/file/FileManager.h"

#include "tests/core/ManualProfilerClock.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace quor::tal2 {
namespace {

// The core module registered with a registry of the test's own and initialised; closed at the end.
class CoreModule : public ::testing::Test {
protected:
    // The chunk count has to be read before init(), which may build pools. The global class
    // manager already points to mManager here, because the slot is filled when the fixture is
    // constructed.
    void SetUp() override {
        mChunksBeforeInit = smallObjectPools.chunkCount();
        mManager->registerServer(mModule);
        ASSERT_TRUE(mModule->init());
    }
    // The order matters: the module closes while its class manager is still the global one, and
    // the global is put back before mManager lets go of the manager. EXPECT rather than ASSERT
    // lets the remaining steps run even when close() fails.
    void TearDown() override {
        EXPECT_TRUE(mModule->close());
        mModule.reset();
        mClassSlot.restore();
        mManager.reset();
    }
    // Searches the process-wide registry, since that is where init() puts the module's commands.
    static ConsoleObject* find(const char* object, const char* member) {
        return mainConsoleObjects.getConsoleObject(object, member);
    }
    // Runs a command the way a console line reaches it: "(none)" when no active binding answers,
    // "(refused)" for an argument count the binding does not accept.
    static std::string run(const char* object, const char* member, std::vector<std::string> args = {}) {
        ConsoleObject* binding = find(object, member);
        if (!binding)
            return "(none)";
        int count = int(args.size());
        // Both bounds are inclusive. The check is made here, before execute(), so a refused call
        // has no effect at all.
        if (count < binding->getMinNoArgs() || count > binding->getMaxNoArgs())
            return "(refused)";
        // args is this call's own copy, so the binding works on strings that no caller shares.
        return binding->execute(args.data(), count);
    }

    // Declared before the slot, whose initialiser uses it, and before the module, which is thus
    // created with this manager already in the global.
    SmartPtr<ClassManager> mManager{new ClassManager()};
    tarvos::test::ScopedSlot<IClassManager*> mClassSlot{classManager, mManager};
    SmartPtr<IModule> mModule{newCoreModule()};
    int mChunksBeforeInit = 0;  // what other tests of the process built
};

// Uses no fixture, so no module is initialised. It also depends on the fixture's TearDown:
// commands left behind by an earlier test would be found here.
TEST(CoreModuleBeforeInit, NoCoreCommandIsFoundAndNoPoolClassIsKnown) {
    EXPECT_EQ(mainConsoleObjects.getConsoleObject("Memory", "info"), nullptr);
    EXPECT_EQ(mainConsoleObjects.getConsoleObject("ConsoleProfiler", "report"), nullptr);
    SmartPtr<ClassManager> manager(new ClassManager());
    EXPECT_EQ(manager->createInstance(CID_MemoryPoolNull, IID_IMemoryPool, nullptr), nullptr);
}

TEST_F(CoreModule, InitRegistersTheCoreObjectsAndBuildsItsServices) {
    // The object names vary in case because look-ups ignore it. Only the first entry spells out
    // its type; the bare braces after it are converted to that same pair of const char*.
    for (auto [object, member] : {std::pair{"Debug", "turnOnAllDebug"}, {"debug", "resetLoadStats"},
             {"Memory", "info"}, {"memory", "systemMemoryReportById"}, {"Profiler", "report"}, {"profiler", "listTimers"},
             {"ConsoleProfiler", "startTimer"}})
        EXPECT_NE(find(object, member), nullptr) << object << "." << member;
    // Access belongs to the binding, not to the member name: "report" has 1 under Profiler and 2
    // under ConsoleProfiler.
    EXPECT_EQ(find("Memory", "info")->getAccess(), 2u);
    EXPECT_EQ(find("Profiler", "report")->getAccess(), 1u);
    EXPECT_EQ(find("ConsoleProfiler", "report")->getAccess(), 2u);

    // ASSERT, because the pointer is dereferenced in both branches below.
    ASSERT_NE(profiler, nullptr);
    if (tarvos::test::kServerBuild) {
        // The server keeps no main thread and builds no pools: all its memory comes from the heap.
        EXPECT_TRUE(profiler->threadInfos().empty());
        EXPECT_EQ(g_mainThreadId, 0u);
        // Compared with the count taken before init(), as other tests in the process may have
        // built chunks already.
        EXPECT_EQ(smallObjectPools.chunkCount(), mChunksBeforeInit);
    } else {
        ASSERT_EQ(profiler->threadInfos().size(), 1u);
        EXPECT_EQ(profiler->threadInfos().begin()->second.name, "MainThread");
        EXPECT_NE(g_mainThreadId, 0u);
        // An absolute count, unlike the server's: 8 chunks must stand after init() whatever was
        // there before it.
        EXPECT_EQ(smallObjectPools.chunkCount(), 8);
    }

    SmartPtr<IBase> pool(mManager->createInstance(CID_MemoryPoolNull, IID_IMemoryPool, nullptr));
    ASSERT_NE(pool, nullptr);
    // The cast shows that the class id led to the right class, not merely to some object.
    EXPECT_NE(dynamic_cast<MemoryPoolNull*>(pool.get()), nullptr);
    pool.reset();
    // One object serves both interfaces, so both queries must give back the module's own pointer.
    EXPECT_EQ(mModule->queryInterface(IID_IModule), mModule);
    EXPECT_EQ(mModule->queryInterface(IID_IClassServer), mModule);
}

// Closed, the module takes its commands out of the registry (an engine started again in the same process
// finds it as the first start did); started again, they are back.
TEST_F(CoreModule, CloseTakesOutTheModulesCommandsAndInitBringsThemBack) {
    // Counted with the module running, so the difference after close() must be exactly the
    // module's own commands, and bindings registered by others stay.
    const std::size_t registered = mainConsoleObjects.getConsoleObjects().size();
    ASSERT_TRUE(mModule->close());
    EXPECT_EQ(profiler, nullptr);
    EXPECT_EQ(find("Profiler", "report"), nullptr);
    EXPECT_EQ(find("ConsoleProfiler", "report"), nullptr);
    EXPECT_EQ(find("Debug", "turnOffAllDebug"), nullptr);
    EXPECT_EQ(mainConsoleObjects.getConsoleObjects().size(), registered - coreCommands().objects().size());
    // Needed for the clean-up as well: TearDown expects close() to succeed, so the module has to
    // be running again by the end.
    ASSERT_TRUE(mModule->init());
    EXPECT_NE(find("profiler", "enable"), nullptr);
    EXPECT_NE(find("Debug", "turnOffAllDebug"), nullptr);
    EXPECT_EQ(mainConsoleObjects.getConsoleObjects().size(), registered);
}

// The argument "4" selects the Error channel. Turning everything off holds back the first record,
// and naming "net" then lets that directory through. Turning everything on starts afresh, after
// which "net" is excluded while a record without a path still passes.
TEST_F(CoreModule, DebugCommandsFilterTheChannels) {
    tarvos::test::DebugCapture capture;
    run("Debug", "turnOffAllDebug", {"4"});
    Debug(DebugType::Error) << "held back";
    run("Debug", "turnOnDebug", {"4", "net"});
    Debug(DebugType::Error, "src\\net\\Socket.cpp") << "let through";
    run("Debug", "turnOnAllDebug", {"4"});
    run("Debug", "turnOffDebug", {"4", "net"});
    Debug(DebugType::Error, "src\\net\\Socket.cpp") << "held back again";
    Debug(DebugType::Error) << "delivered";
    // Clears the exclusion of "net", which would otherwise stay in force for later tests.
    run("Debug", "turnOnAllDebug", {"4"});
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{"let through", "delivered"}));
}

TEST_F(CoreModule, MemoryCommandsAnswerWithoutAnInstrumentedAllocator) {
    EXPECT_EQ(run("Memory", "listAllocations"), "No allocations.");
    EXPECT_EQ(run("Memory", "listDiffAllocations", {"5"}), "No allocations.");
    EXPECT_EQ(run("Memory", "resetDiffAllocations"), "");
    // The empty text above comes from a command without a return value, not from a report that
    // happened to be empty.
    EXPECT_FALSE(find("Memory", "resetDiffAllocations")->hasReturnValue());
    EXPECT_NE(run("Memory", "info").find("Num new allocations:           0\n"), std::string::npos);
    run("Memory", "traceAllocations", {"4", "1"});
    // The command is accepted, yet it must leave every trace flag off here.
    for (bool on : MemoryAllocator::m_traceAllocations)
        EXPECT_FALSE(on);
    // Called without an argument the command reads the flag, and with one it sets it. The get form
    // below reads the same flag.
    EXPECT_EQ(run("Memory", "newEnableBounderyChecking"), "0");
    run("Memory", "newEnableBounderyChecking", {"1"});
    EXPECT_EQ(run("Memory", "getNewEnableBounderyChecking"), "1");
    EXPECT_TRUE(MemoryAllocator::m_newEnableBounderyChecking);
    // The flag is static and closing the module is not relied on to reset it, so the test does.
    MemoryAllocator::m_newEnableBounderyChecking = false;
    EXPECT_NE(run("Memory", "systemMemoryReport").find("Total memory:"), std::string::npos);
    EXPECT_EQ(run("Memory", "systemMemoryReportById", {"5000"}), "");
    // The refusal comes from run(): "info" accepts no argument, so the command itself is never
    // entered.
    EXPECT_EQ(run("Memory", "info", {"extra"}), "(refused)");
}

// The clock is moved by hand, so every figure is exact. "Load level" runs from 2 to 12 and from 12
// to 17: 10 + 5 = 15 ms in 2 calls, which is 37.5% of the 40 ms frame. "Spawn" runs from 12 to 15
// inside it: 3 ms, 20% of its parent and 7.5% of the frame.
TEST_F(CoreModule, ScriptsTimeTheirSectionsWithTheConsoleProfiler) {
    test::ManualProfilerClock clock;
    // The console profiler is shared by the process, so the test starts from a known state and
    // switches it off and clears its timers at the end.
    consoleProfiler.setEnable(false);
    run("ConsoleProfiler", "enable", {"1"});
    EXPECT_EQ(run("ConsoleProfiler", "enable"), "0");  // switched on at the next frame start
    run("ConsoleProfiler", "startGlobalTimer");
    EXPECT_EQ(run("ConsoleProfiler", "getEnable"), "1");
    clock.at(2);
    EXPECT_EQ(run("ConsoleProfiler", "startTimer", {"Load level"}), "1");
    clock.at(12);
    run("ConsoleProfiler", "stopTimer", {"7"});  // any enabled id stops the innermost
    // The same name gets the same id again, so the second run adds to the first timer instead of
    // opening a new one.
    EXPECT_EQ(run("ConsoleProfiler", "startTimer", {"Load level"}), "1");
    // Started while "Load level" is running, so it is reported as its child, one level deeper.
    EXPECT_EQ(run("ConsoleProfiler", "startTimer", {"Spawn"}), "2");
    clock.at(15);
    run("ConsoleProfiler", "stopTimer", {"2"});
    clock.at(17);
    run("ConsoleProfiler", "stopTimer", {"1"});
    clock.at(40);
    run("ConsoleProfiler", "stopGlobalTimer");

    std::string expected = consoleProfiler.report(0.0f, 16, true);
    // Without arguments the command must use the values passed above: no lower limit, 16 and true.
    EXPECT_EQ(run("ConsoleProfiler", "report"), expected);
    EXPECT_NE(expected.find("Frames:           1\n"), std::string::npos);
    EXPECT_NE(expected.find("1   Load level                           15.0000 ms/f [ 5.0000,  10.0000]  2.00 c/f "
                            "37.50% (37.50%) \n"
                            "2   | Spawn                                3.0000 ms/f [ 3.0000,  3.0000]  1.00 c/f "
                            "20.00% (7.50%) \n"
                            "1   Load level                                         20.00% (sum)\n"),
        std::string::npos)
        << expected;
    // Only timers taking at least 30 % of the global time.
    EXPECT_EQ(run("ConsoleProfiler", "report", {"30", "1"}), consoleProfiler.report(30.0f, 1, true));
    EXPECT_EQ(run("ConsoleProfiler", "report", {"1", "2", "3"}), "(refused)");
    consoleProfiler.setEnable(false);
    consoleProfiler.clearTimers();
}

// Enabling takes effect only when a frame starts, and none does here, so the profiler still reads
// "0" after being enabled. The timer settings can be changed all the same. Nothing is restored at
// the end, because close() clears the global profiler.
TEST_F(CoreModule, TheMainProfilerWaitsForAFrameNothingStarts) {
    EXPECT_EQ(run("Profiler", "report"), "No profiling data available\n");
    run("Profiler", "enable", {"1"});
    EXPECT_EQ(run("profiler", "enable"), "0");
    EXPECT_EQ(run("Profiler", "report"), profiler->report(0.0f, 16, true));
    EXPECT_EQ(run("Profiler", "listTimers"), "0   GlobalTimer                    enable(true), VTune(false)\n");
    run("Profiler", "enableVTune", {"1"});
    EXPECT_TRUE(profiler->getEnableVTune());
    run("Profiler", "disableTimer", {"0"});
    EXPECT_FALSE(profiler->timerInfo(0).enabled);
    run("Profiler", "enableAllTimers");
    EXPECT_TRUE(profiler->timerInfo(0).enabled);
    // "global" reaches the entry called GlobalTimer, so neither the case nor the full name is
    // needed.
    run("Profiler", "enableVTuneForTimerFromName", {"global"});
    EXPECT_TRUE(profiler->timerInfo(0).vtune);
    run("Profiler", "disableTimer", {"-1"});  // no such entry
    // Timer 0 must be untouched: an index of -1 may not fall back to the first entry.
    EXPECT_TRUE(profiler->timerInfo(0).enabled);
}

// The two calls write Profile01.txt and Profile02.txt, so a second report does not replace the
// first. The arguments are report settings and not a file name.
TEST_F(CoreModule, ReportFilesAreNumberedAndTakeAtMostThreeArguments) {
    SmartPtr<tarvos::test::WritableDisk> disk(new tarvos::test::WritableDisk());
    SmartPtr<io::FileManager> fm(new io::FileManager());
    fm->setBaseSystem(disk);
    tarvos::test::ScopedSlot<io::IFileManager*> fileSlot(io::fileManager, fm);
    EXPECT_EQ(run("Profiler", "reportFile"), "1");
    EXPECT_EQ(run("Profiler", "reportFile", {"5", "2"}), "1");
    EXPECT_TRUE(disk->has("Profile01.txt"));
    EXPECT_TRUE(disk->has("Profile02.txt"));
    EXPECT_EQ(find("Profiler", "reportFile")->getMaxNoArgs(), 3);
    // Four arguments exceed the maximum of three, so run() refuses the call and no file is
    // written.
    EXPECT_EQ(run("Profiler", "reportFile", {"name.txt", "0", "16", "1"}), "(refused)");
    EXPECT_FALSE(disk->has("name.txt"));
    // Puts the previous file manager back while fm is still alive, so the global never points to a
    // released one.
    fileSlot.restore();
}

}  // namespace
}  // namespace quor::tal2
