/*
 * Pins the text the profiler writes: the header with frame, process and thread figures, the tree
 * of call paths, the table per timer, and the files these go to. A clock moved by hand makes the
 * times exact, so whole lines can be compared with their padding. The tests run a frame between
 * startGlobalTimer and stopGlobalTimer, with the other timers started and stopped inside it, and
 * then read the report. The second fixture adds a file manager over an in-memory disk.
 */
#include "core/Profiler.h"

#include "tests/core/ManualProfilerClock.h"
#include <gtest/gtest.h>

#include <string>

namespace quor::tal2 {
namespace {

// A profiler with one frame of 100 ms: A 50 ms holding B 20 ms, then C 10 ms, then B alone 5 ms.
class ProfilerReport : public ::testing::Test {
protected:
    static void at(std::uint64_t ticks) { test::ManualProfilerClock::at(ticks); }

    // Declared before p, so the clock is in place while the profiler is constructed and outlives
    // it.
    test::ManualProfilerClock mClock;
    // Runs one timer for to - from ticks. The id comes by reference because startTimer fills it in
    // on first use; the second run of B in frame() then counts for the same timer.
    void run(const char* name, unsigned& id, std::uint64_t from, std::uint64_t to) {
        at(from);
        p.startTimer(id, name);
        at(to);
        p.stopTimer(id);
    }
    // Time moves forward through the calls, so their order is the nesting: B's first run falls
    // inside A, its second directly under the global timer.
    void frame() {
        at(0);
        p.startGlobalTimer();
        p.startTimer(a, "A");
        run("B", b, 10, 30);
        at(50);
        p.stopTimer(a);
        run("C", c, 50, 60);
        run("B", b, 60, 65);
        at(100);
        p.stopGlobalTimer();
    }
    // Cuts the report down to the tree, which begins after the blank line before the global timer,
    // so that the header does not matter to the comparisons.
    std::string tree(const std::string& report) const { return report.substr(report.find("\n\n0   Global timer") + 2); }

    // Enabled from construction, so the very first startGlobalTimer opens a frame that counts.
    Profiler p{true};
    // Ids are given out at the first start, so frame() makes A 1, B 2 and C 3, the numbers that
    // lead the expected lines.
    unsigned a = Profiler::kNoId, b = Profiler::kNoId, c = Profiler::kNoId;

    const std::string global = "0   Global timer                         100.0000 ms/f,  100.0000%\n\n";
    const std::string lineA = "1   A                                    50.0000 ms/f [ 50.0000,  50.0000]  1.00 c/f 50.00% (50.00%) \n";
    // The first percentage is the share of the parent, the one in brackets the share of the frame:
    // 20 of A's 50 ms is 40%, 20 of 100 ms is 20%.
    const std::string lineAB = "2   | B                                    20.0000 ms/f [ 20.0000,  20.0000]  1.00 c/f 40.00% (20.00%) \n";
    // A sum line tells how much of a timer its children cover: here B alone, 40% of A.
    const std::string sumA = "1   A                                                  40.00% (sum)\n";
    const std::string lineC = "3   C                                    10.0000 ms/f [ 10.0000,  10.0000]  1.00 c/f 10.00% (10.00%) \n";
    const std::string lineB = "2   B                                    5.0000 ms/f [ 5.0000,  5.0000]  1.00 c/f 5.00% (5.00%) \n";
    // A, C and the outer B: 50 + 10 + 5 of 100 ms. The B inside A is already part of A.
    const std::string sum65 = "0   Global timer                                     65.00% (sum)\n";
};

TEST_F(ProfilerReport, WithOnlyTheGlobalTimerRun) {
    p.registerThread(1, 0x1a, "MainThread");
    at(0);
    p.startGlobalTimer();
    at(20);
    p.stopGlobalTimer();
    // One frame of 20 ms is 1000 / 20 = 50 fps. The thread id 0x1a is printed in hexadecimal, and
    // the thread's minimum still shows its large starting value above a maximum of 0. Without
    // child timers the sum is 0%.
    EXPECT_EQ(p.report(0.0f, 16, true),
        "Frames:           1\n"
        "Seconds:          0.02\n"
        "------------------\n"
        "Average fps:      50\n"
        "Min     fps:      50\n"
        "Max     fps:      50\n"
        "------------------\n"
        "Average ms/frame: 20\n"
        "Min     ms/frame: 20\n"
        "Max     ms/frame: 20\n"
        "------------------\n"
        "Process                    0: userTime/f =  0.00ms [ 0.00,  0.00], kernelTime/f =  0.00ms  [ 0.00,  0.00]\n\n"
        "Threads:\n"
        "MainThread                1a: userTime/f =  0.00ms [1000000.00,  0.00], kernelTime/f =  0.00ms  [1000000.00,  0.00]\n"
        "\n"
        "0   Global timer                         20.0000 ms/f,  100.0000%\n\n"
        "0   Global timer                                     0.00% (sum)\n");
}

TEST_F(ProfilerReport, TheTreeListsEachCallPathLargestFirst) {
    frame();
    // C, 10 ms, comes before the outer B, 5 ms, although B has the lower id.
    EXPECT_EQ(tree(p.report(0.0f, 16, true)), global + lineA + lineAB + sumA + lineC + lineB + sum65);
    // This table merges the paths and goes by id: B has 2 calls and 20 + 5 = 25 ms.
    EXPECT_EQ(p.reportPerTimer(),
        "    Global time                     100.0000 ms/f  1.00 c/f\n"
        "1   A                               1.00 c/f  50.0000 ms/f (50.00%)\n"
        "2   B                               2.00 c/f  25.0000 ms/f (25.00%)\n"
        "3   C                               1.00 c/f  10.0000 ms/f (10.00%)\n");
}

TEST_F(ProfilerReport, ThresholdDepthAndDisabledTimersPruneTheTree) {
    frame();
    // Below the threshold: not listed, but still counted in the sums.
    EXPECT_EQ(tree(p.report(15.0f, 16, true)), global + lineA + lineAB + sumA + sum65);
    // At depth 1 only direct children of the global timer are listed, and A's own sum line goes
    // with its child.
    EXPECT_EQ(tree(p.report(0.0f, 1, true)), global + lineA + lineC + lineB + sum65);
    // Unlike a timer below the threshold, a disabled one also leaves the sums: 65 - 5 = 60%.
    p.disableTimer(b);
    EXPECT_EQ(tree(p.report(0.0f, 16, true)), global + lineA + lineC +
        "0   Global timer                                     60.00% (sum)\n");
    EXPECT_NE(p.reportPerTimer().find("2   B "), std::string::npos);
}

TEST_F(ProfilerReport, PerSecondValuesUseTheGlobalTime) {
    frame();
    // The frame lasted 0.1 s, so totals and calls are multiplied by 10: A has 500 ms and 10 calls
    // per second. The minimum and maximum in square brackets stay as they were.
    std::string report = tree(p.report(0.0f, 1, false));
    EXPECT_EQ(report.substr(0, report.find('\n')), "0   Global timer                         1000.0000 ms/s,  100.0000%");
    EXPECT_NE(report.find("1   A                                    500.0000 ms/s [ 50.0000,  50.0000]  10.00 c/s 50.00% (50.00%) \n"),
        std::string::npos);
}

TEST_F(ProfilerReport, OfChildrenWithEqualTotalsOnlyTheHighestIdIsListed) {
    at(0);
    p.startGlobalTimer();
    run("First", a, 0, 10);
    run("Second", b, 10, 20);
    at(40);
    p.stopGlobalTimer();
    std::string t = tree(p.report(0.0f, 16, true));
    EXPECT_EQ(t.find("First"), std::string::npos);
    EXPECT_NE(t.find("2   Second "), std::string::npos);
    // Both children ran 10 of 40 ms; the sum takes in only the one that is listed.
    EXPECT_NE(t.find("25.00% (sum)"), std::string::npos);
}

TEST_F(ProfilerReport, UnknownThreadsAreListedAfterTheNamedOnesUnlessTheirIdWasListed) {
    p.registerThread(1, 7, "UnknownThread");
    p.registerThread(2, 7, "Net");
    // Id 9 has no named thread, so this one is listed, but after Resolver, whose handle is higher.
    // The unknown thread with id 7 is left out because Net has that id.
    p.registerThread(3, 9, "UnknownThread");
    p.registerThread(4, 8, "Resolver");
    at(0);
    p.startGlobalTimer();
    at(10);
    p.stopGlobalTimer();
    std::string report = p.report(0.0f, 16, true);
    std::string threads = report.substr(report.find("Threads:\n"));
    threads = threads.substr(0, threads.find("\n\n"));
    EXPECT_EQ(threads,
        "Threads:\n"
        "Net                        7: userTime/f =  0.00ms [1000000.00,  0.00], kernelTime/f =  0.00ms  [1000000.00,  0.00]\n"
        "Resolver                   8: userTime/f =  0.00ms [1000000.00,  0.00], kernelTime/f =  0.00ms  [1000000.00,  0.00]\n"
        "UnknownThread              9: userTime/f =  0.00ms [1000000.00,  0.00], kernelTime/f =  0.00ms  [1000000.00,  0.00]");
}

TEST_F(ProfilerReport, WindowsAverageTheFrameMinimumAndMaximum) {
    // Thirty frames, alternately 10 and 40 ms long, fill one window. The pauses between them are
    // outside the global timer and do not count.
    for (std::uint64_t f = 0; f < 30; ++f) {
        at(1000 * f);
        p.startGlobalTimer();
        at(1000 * f + (f % 2 ? 40 : 10));
        p.stopGlobalTimer();
    }
    std::string report = p.report(0.0f, 16, true);
    // The longest frame gives the lowest rate: 1000 / 40 = 25 and 1000 / 10 = 100.
    EXPECT_NE(report.find("Min     fps:      25\nMax     fps:      100\n"), std::string::npos);
    EXPECT_NE(report.find("Min     ms/frame: 10\nMax     ms/frame: 40\n"), std::string::npos);
}

}  // namespace
}  // namespace quor::tal2

#include "io/file/FileManager.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/support/GamePaths.h"
#include "tests/support/ScopedSlot.h"

namespace quor::tal2 {
namespace {

using tarvos::test::WritableDisk;

// Puts its own file manager into io::fileManager for one test. The slot is restored in the
// destructor's body, which runs before the members are destroyed, so fm is still alive then.
class ProfilerReportFile : public ProfilerReport {
protected:
    ProfilerReportFile() { fm->setBaseSystem(disk); }
    ~ProfilerReportFile() override { fileSlot.restore(); }
    // A file manager over an in-memory disk that keeps what is written to it.
    SmartPtr<io::FileManager> fm{new io::FileManager()};
    SmartPtr<WritableDisk> disk{new WritableDisk()};
    // Initialised from fm and therefore declared after it.
    tarvos::test::ScopedSlot<io::IFileManager*> fileSlot{io::fileManager, fm};
};

TEST_F(ProfilerReportFile, ReportsGoToTheFirstFreeNumberedFile) {
    frame();
    // Taken before the files are written; that both files match it also shows that reporting
    // leaves the measurements unchanged.
    std::string expected = p.report(0.0f, 16, true) + "\n\n" + p.reportPerTimer();
    EXPECT_TRUE(p.reportFile(0.0f, 16, true));
    EXPECT_TRUE(p.reportFile(0.0f, 16, true));
    EXPECT_EQ(disk->content("Profile01.txt"), expected);
    EXPECT_EQ(disk->content("Profile02.txt"), expected);
    // With 01 and 02 written above and 03 and 04 put here, the next free number is 05.
    disk->add("Profile03.txt", "old");
    disk->add("Profile04.txt", "old");
    EXPECT_TRUE(p.reportFile(50.0f, 1, false));
    EXPECT_EQ(disk->content("Profile05.txt"), p.report(50.0f, 1, false) + "\n\n" + p.reportPerTimer());
}

TEST_F(ProfilerReportFile, ANamedReportReplacesTheFile) {
    disk->add("frame.txt", "old");
    EXPECT_TRUE(p.reportFile(tarvos::test::gamePath("frame.txt"), 0.0f, 16, true));
    // No frame has run, so the tree is replaced by one line; its line break and the two of the
    // separator make three.
    EXPECT_EQ(disk->content("frame.txt"), "No profiling data available\n\n\n" + p.reportPerTimer());
    // Without a base system the file can't be written, and further down there is no file manager
    // at all; both must be reported as false.
    fm->setBaseSystem(nullptr);
    EXPECT_FALSE(p.reportFile(tarvos::test::gamePath("frame.txt"), 0.0f, 16, true));
    fileSlot.set(nullptr);
    EXPECT_FALSE(p.reportFile(0.0f, 16, true));
}

}  // namespace
}  // namespace quor::tal2
