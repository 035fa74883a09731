// The server's lock on its data folder, held by the process itself: a relaunched server keeps its program's name
// and its lock, so a second start on its folder is refused with every log and the pid file as they were; a server
// killed with SIGKILL is named by the next start in one line, and the event log it left open is closed so an XML
// parser reads it.
#include "tests/server/DemoServerRun.h"

#include <csignal>

namespace tarvos::test {
namespace {

namespace fs = std::filesystem;

class FolderLock : public DemoServerRun {
protected:
    ChildProcess startServer(const fs::path& out) const {
        return ChildProcess::withOutputTo(out.string(), TARVOS_DED_PROGRAM, dataArguments(), environment());
    }
    bool hosts(ChildProcess& run, const fs::path& out) const {
        return run.started() && eventually([&] {
            return readFile(out).find("Setting up LAN host for local game\n") != std::string::npos;
        });
    }
    // Every file a start could touch, with its bytes.
    std::map<std::string, std::string> folderFiles() const {
        std::map<std::string, std::string> files;
        for (const fs::path& file : filesStartingWith(logs(), ""))
            files[file.filename().string()] = readFile(file);
        if (fs::exists(root.path() / "TARVOS.pid"))
            files["TARVOS.pid"] = readFile(root.path() / "TARVOS.pid");
        return files;
    }
    static std::string processName(pid_t pid) {
        std::string name = readFile("/proc/" + std::to_string(pid) + "/comm");
        while (!name.empty() && name.back() == '\n')
            name.pop_back();
        return name;
    }
    static std::size_t countOf(const std::string& text, const std::string& part) {
        std::size_t count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }
};

TEST_F(FolderLock, ARelaunchedServerKeepsItsNameAndRefusesASecondStartWithLogsAndPidFileUnchanged) {
    auto env = environment();
    env["TARVOS_PROBE_REPORT"] = (work.path() / "report.txt").string();
    env["TARVOS_PROBE_END_TICKS"] = "3";
    ChildProcess first = ChildProcess::withOutputTo(
        (work.path() / "first.txt").string(), TARVOS_DED_SERVER_PROBE, dataArguments(), env);
    ASSERT_TRUE(first.started());
    ASSERT_TRUE(eventually([&] {
        const std::vector<std::string> lines = linesOf(readFile(work.path() / "report.txt"));
        return std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("start", 0) == 0; }) == 2;
    })) << readFile(work.path() / "report.txt");
    ASSERT_TRUE(eventually([&] { return readFile(root.path() / "TARVOS.pid").rfind(std::to_string(first.pid()), 0) == 0; }))
        << "the relaunched run names itself";
    EXPECT_EQ(processName(first.pid()), fs::path(TARVOS_DED_SERVER_PROBE).filename().string().substr(0, 15));

    const std::map<std::string, std::string> before = folderFiles();
    expectSecondStartRefused(first.pid(), work.path() / "second.txt");
    EXPECT_EQ(folderFiles(), before) << "the second start touched no log and not the pid file";
    // The relaunch wrote on in its run's program log rather than pushing it aside.
    EXPECT_EQ(filesStartingWith(logs(), "GwLog_").size(), 1u);
    const std::string log = readFile(programLog());
    EXPECT_LT(log.find("Server stopping: relaunching itself\n"), log.rfind("Setting up LAN host for local game\n")) << log;

    first.signal(SIGTERM);
    EXPECT_EQ(first.wait(), 0);
    expectNoProcessFile();
    EXPECT_EQ(readFile(root.path() / "TARVOS.lock"), "") << "a clean end leaves the lock file naming nobody";
}

TEST_F(FolderLock, AfterAKillTheNextStartSaysSoOnceAndTheEventLogLeftOpenParses) {
    const fs::path firstOut = work.path() / "first.txt";
    ChildProcess first = startServer(firstOut);
    ASSERT_TRUE(hosts(first, firstOut)) << readFile(firstOut);
    ASSERT_EQ(eventLogs().size(), 1u);
    const std::string leftOpen = eventLogs()[0].filename().string();
    first.signal(SIGKILL);
    first.wait();

    const fs::path secondOut = work.path() / "second.txt";
    ChildProcess second = startServer(secondOut);
    ASSERT_TRUE(hosts(second, secondOut)) << readFile(secondOut);
    second.signal(SIGTERM);
    EXPECT_EQ(second.wait(), 0);
    const std::string line = "The last server (process " + std::to_string(first.pid()) +
                             ") did not stop cleanly; its event log " + leftOpen + " was closed as incomplete";
    EXPECT_EQ(countOf(readFile(secondOut), line), 1u) << readFile(secondOut);
    EXPECT_EQ(countOf(readFile(programLog()), line), 1u) << "in the program log too";
    EXPECT_EQ(eventLogs().size(), 2u);
    expectEventLogsWhole();
    EXPECT_NE(readFile(logs() / leftOpen).find("closed as incomplete"), std::string::npos);

    const fs::path thirdOut = work.path() / "third.txt";
    ChildProcess third = startServer(thirdOut);
    ASSERT_TRUE(hosts(third, thirdOut)) << readFile(thirdOut);
    third.signal(SIGTERM);
    EXPECT_EQ(third.wait(), 0);
    EXPECT_EQ(readFile(thirdOut).find("did not stop cleanly"), std::string::npos) << "the one before stopped cleanly";
}

}  // namespace
}  // namespace tarvos::test
