// A program a test runs ends with the test: a test killed at its timeout must not leave a server behind,
// holding its port and a core for the rest of the machine's run.
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace tarvos::test {
namespace {

// Gone, or a zombie waiting for the reaper: either way it no longer runs.
bool stillRuns(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pidText, name, state;
    if (!(stat >> pidText >> name >> state))
        return false;
    return state != "Z" && state != "X";
}

TEST(ChildProcessEnd, AChildDiesWithTheTestThatStartedIt) {
    TempDir work;
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t test = fork();
    ASSERT_GE(test, 0);
    if (test == 0) {
        // The dying test: starts a long child, says its number, and is killed as a timeout would kill it.
        close(pipeFds[0]);
        ChildProcess child = ChildProcess::withOutputTo((work.path() / "out.txt").string(), "/bin/sleep", {"60"}, {});
        const pid_t pid = child.pid();
        if (write(pipeFds[1], &pid, sizeof pid) != sizeof pid)
            _exit(1);
        pause();
        _exit(0);
    }
    close(pipeFds[1]);
    pid_t child = -1;
    ASSERT_EQ(read(pipeFds[0], &child, sizeof child), static_cast<ssize_t>(sizeof child));
    close(pipeFds[0]);
    ASSERT_GT(child, 0);
    EXPECT_TRUE(stillRuns(child));
    kill(test, SIGKILL);
    waitpid(test, nullptr, 0);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (stillRuns(child) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const bool orphanRuns = stillRuns(child);
    if (orphanRuns)
        kill(child, SIGKILL);
    EXPECT_FALSE(orphanRuns);
}

}  // namespace
}  // namespace tarvos::test
