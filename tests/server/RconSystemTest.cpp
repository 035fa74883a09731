// The admin's client tarvos-rcon against this build's tarvos-ded on the loopback host: it logs in with the password
// from a file and runs the admin commands of docs/server.md one a line, printing the server's answers; a wrong
// password is refused with status 1; the program log keeps each login, failed login and line run remotely with
// the address and user.
#include "tests/server/DemoServerRun.h"

#include <csignal>
#include <fstream>

namespace tarvos::test {
namespace {

namespace fs = std::filesystem;

class Rcon : public DemoServerRun {
protected:
    Rcon() {
        openRemoteConsole(consolePort);
        replaceSettingLine(settings("ServerSettings.con"), "game.serverEventLogging", "1");
    }
    // tarvos-rcon with the password file and the lines as its input; its exit status, its output in out.
    int rcon(const std::string& password, const std::string& lines, std::string& out) {
        const fs::path secret = work.path() / "password", input = work.path() / "lines", said = work.path() / "said";
        std::ofstream(secret, std::ios::trunc) << password << "\n";
        fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
        std::ofstream(input, std::ios::trunc) << lines;
        const std::string command = std::string("exec '") + TARVOS_RCON_PROGRAM + "' 127.0.0.1:" +
                                    std::to_string(consolePort) + " admin --password-file '" + secret.string() +
                                    "' < '" + input.string() + "'";
        ChildProcess client = ChildProcess::withOutputTo(said.string(), "/bin/sh", {"-c", command}, environment());
        const int status = client.wait(std::chrono::seconds(60));
        out = readFile(said);
        return status;
    }
    const int consolePort = freeTcpPort();
};

TEST_F(Rcon, TheClientRunsTheAdminCommandsAndTheServerKeepsATrail) {
    const fs::path out = work.path() / "server.txt";
    ChildProcess server = ChildProcess::withOutputTo(out.string(), TARVOS_DED_PROGRAM, dataArguments(), environment());
    ASSERT_TRUE(eventually([&] { return readFile(out).find("Setting up LAN host for local game\n") != std::string::npos; }))
        << readFile(out);
    // The remote console starts once the game is hosted: the first login may come before it listens.
    ASSERT_TRUE(eventually([&] {
        std::string said;
        return rcon("Secret42", "game.listMaps\n", said) == 0 && said.find("demo") != std::string::npos;
    })) << readFile(out);

    std::string said;
    EXPECT_EQ(rcon("Secret42",
                  "game.listPlayers\n"
                  "admin.addAddressToBanList 10.1.2.3 perm\n"
                  "admin.listBannedAddresses\n"
                  "admin.removeAddressFromBanList 10.1.2.3\n"
                  "admin.kickPlayer 255\n"
                  "admin.banPlayer 254 round\n"
                  "game.sayAll \"hello all\"\n"
                  "game.restartMap\n"
                  "game.listMaps\n",
                  said),
        0)
        << said;
    EXPECT_NE(said.find("10.1.2.3"), std::string::npos) << "the ban list, " << said;
    EXPECT_NE(said.find("GPM_COOP"), std::string::npos) << "the map list, " << said;

    EXPECT_EQ(rcon("wrong", "game.listMaps\n", said), 1);
    EXPECT_NE(said.find("refused the user name or password"), std::string::npos) << said;

    server.signal(SIGTERM);
    EXPECT_EQ(server.wait(), 0);
    const std::string log = readFile(programLog());
    // The sessions before the one of the commands were the tries until the console listened.
    const std::size_t at = log.rfind(" (session ", log.find("runs admin.addAddressToBanList"));
    ASSERT_NE(at, std::string::npos) << log;
    const std::string session = log.substr(at, log.find(')', at) + 1 - at);
    for (const std::string line : {"Remote console: admin logged in from 127.0.0.1" + session + "\n",
             "Remote console: admin from 127.0.0.1" + session + " runs admin.addAddressToBanList 10.1.2.3 perm\n",
             "Remote console: admin from 127.0.0.1" + session + " runs game.sayAll \"hello all\"\n",
             "Remote console: admin from 127.0.0.1" + session + " runs game.listMaps\n",
             std::string("Warning : Remote console: failed login from 127.0.0.1 as \"admin\"\n")})
        EXPECT_NE(log.find(line), std::string::npos) << line << log;
    expectEventLogsWhole();
}

}  // namespace
}  // namespace tarvos::test
