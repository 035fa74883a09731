#include "platform/host/Process.h"
#include "platform/host/System.h"
#include "platform/mac/PSL.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <thread>
#include <vector>

namespace {

// Work of a fixed amount (tens of milliseconds), however loaded the machine is.
void spin() {
    std::atomic<unsigned> sink{0};
    for (unsigned i = 0; i < 100'000'000u; ++i)
        sink.fetch_add(i, std::memory_order_relaxed);
}

// The benches read the server's cost from it while its receive thread works: another thread's time counts,
// also once that thread has ended.
TEST(HostProcessCpu, CountsTheTimeOfAnotherThreadThatHasEnded) {
    double before = 0.0;
    ASSERT_TRUE(tarvos::host::processCpuSeconds(before));
    std::thread worker(spin);
    worker.join();
    double after = 0.0;
    ASSERT_TRUE(tarvos::host::processCpuSeconds(after));
    EXPECT_GT(after - before, 0.01);
}

// The joined-server bench tells the transport's receive thread by its id appearing with the transport.
TEST(HostProcessCpu, ANewThreadIsListedAndItsOwnTimeRead) {
    const std::vector<int> before = tarvos::host::threadIds();
    ASSERT_FALSE(before.empty());
    std::atomic<bool> spun{false}, done{false};
    std::thread worker([&] {
        spin();
        spun = true;
        while (!done)
            std::this_thread::yield();
    });
    while (!spun)
        std::this_thread::yield();
    std::vector<int> added;
    const std::vector<int> after = tarvos::host::threadIds();
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
    double seconds = 0.0;
    const bool read = added.size() == 1 && tarvos::host::threadCpuSeconds(added[0], seconds);
    done = true;
    worker.join();
    ASSERT_EQ(added.size(), 1u);
    EXPECT_TRUE(read);
    EXPECT_GT(seconds, 0.01);
    EXPECT_FALSE(tarvos::host::threadCpuSeconds(-1, seconds));
}

}  // namespace

namespace {

// What a second server asks of the process a data folder's process-id file names: only a live process of this
// program counts, never this process itself, one that has ended or another program that took its id.
TEST(RunningProcesses, OnlyAnotherLiveProcessOfThisProgramCounts) {
    EXPECT_FALSE(PSL::ProcessRunsThisProgram(int(tarvos::host::processId())));
    EXPECT_FALSE(PSL::ProcessRunsThisProgram(1)) << "another program";
    EXPECT_FALSE(PSL::ProcessRunsThisProgram(0));
    EXPECT_FALSE(PSL::ProcessRunsThisProgram(-1)) << "the file during a relaunch";
    const pid_t child = fork();
    if (child == 0) {
        pause();
        _exit(0);
    }
    ASSERT_GT(child, 0);
    EXPECT_TRUE(PSL::ProcessRunsThisProgram(child));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_FALSE(PSL::ProcessRunsThisProgram(child)) << "ended";
}

}  // namespace
