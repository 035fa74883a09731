/*
 * Sets up a separate server installation for each test, runs the server and its clients as child
 * processes, and turns the text they leave into values a test can compare. SetUp copies the
 * program and its data and writes the settings; startServer repacks the level, launches the server
 * and waits for its console; startClient launches the players. Later queries open a console
 * connection of their own or read files in the work folder. mServer and mClients tell TearDown
 * what was started. The parsers take plain strings, so they can be tested without a server.
 */
#include "tests/milestone/LoopbackGame.h"

#include "game/net/ConnectionTypes.h"
#include "tests/support/DemoRootCopy.h"

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tarvos::test {

namespace {

namespace fs = std::filesystem;

constexpr const char* kLevelArchive = "Mods/TARVOS/Archives/Tarvos/Levels/demo.tpa";
// The level's folder below the unpacked archive, handed back to the packer as --base when that
// folder is packed again.
constexpr const char* kLevelBase = "Tarvos/Levels/demo";
constexpr const char* kConsoleUser = "admin";
constexpr const char* kConsolePassword = "Loopback7";

fs::path serverBuildDir() {
    // The environment wins over the path compiled in; a variable set to nothing counts as unset.
    const char* given = std::getenv("TARVOS_SERVER_BUILD_DIR");
    return given && *given ? fs::path(given) : fs::path(TARVOS_SERVER_BUILD_DIR);
}

// The archive id the list's first line names ("archive id 0x7a5e1001, stored").
std::string archiveIdOf(const std::string& listing) {
    const std::string key = "archive id ";
    const std::size_t at = listing.find(key);
    if (at == std::string::npos)
        return {};
    // For "archive id 0x7a5e1001, stored" the key is 11 characters long and the comma stands at
    // 21, so 10 characters are taken from 11 on.
    const std::size_t end = listing.find(',', at);
    return listing.substr(at + key.size(), end - at - key.size());
}

// Runs the packer and waits for it; its output.
std::string runPacker(const fs::path& work, const std::vector<std::string>& arguments) {
    const fs::path out = work / "packer.out";
    ChildProcess packer = ChildProcess::withOutputTo(out.string(), TARVOS_TPA_PACK, arguments, {});
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; the
    // output is returned after a failed run as well.
    EXPECT_EQ(packer.wait(), 0) << readFile(out);
    return readFile(out);
}

// The mode script of the copy's level with the round's time limit and the server's drop ratio: the level's
// scripts run once the server's transport exists and with a script's full access.
void rewriteModeScript(const fs::path& work, const fs::path& data, int timeLimit, float dropRatio) {
    const fs::path archive = data / kLevelArchive;
    // Read before the archive is overwritten, because the new one is packed under the same id.
    const std::string id = archiveIdOf(runPacker(work, {"list", archive.string()}));
    ASSERT_FALSE(id.empty());
    const fs::path unpacked = work / "level";
    runPacker(work, {"extract", archive.string(), unpacked.string()});
    const fs::path mode = unpacked / kLevelBase / "gametypes/conquest.con";
    ASSERT_TRUE(replaceSettingLine(mode, "game.timeLimit", std::to_string(timeLimit)));
    // The time limit replaces a line the script already has, while the drop ratio is added as a
    // new last line.
    std::ofstream(mode, std::ios::app) << "game.packetDropRatio " << dropRatio << "\n";
    runPacker(work, {"pack", "--id", id, "--base", kLevelBase, (unpacked / kLevelBase).string(), archive.string()});
}

}  // namespace

std::map<int, std::string> readPlayerList(const std::string& text) {
    // "Id:3 - Anna is remote ip: 127.0.0.1:40001", "Id:255 - Host is local."
    std::map<int, std::string> players;
    for (const std::string& line : linesOf(text)) {
        // In "Id:3 - Anna is remote ip: ..." the dash is found at 4 and the name's end at 11, so
        // 11 - 4 - 3 = 4 characters are taken from 7 on. Searching for the first dash and the last
        // suffix keeps a name whole that contains " - " itself.
        const std::size_t dash = line.find(" - ");
        std::size_t nameEnd = line.rfind(" is remote ");
        if (nameEnd == std::string::npos)
            nameEnd = line.rfind(" is local.");
        if (line.rfind("Id:", 0) != 0 || dash == std::string::npos || nameEnd == std::string::npos || nameEnd < dash)
            continue;
        players[std::atoi(line.c_str() + 3)] = line.substr(dash + 3, nameEnd - dash - 3);
    }
    return players;
}

std::string positionsApart(const std::map<std::string, ClientView::Position>& client,
    const std::map<std::string, ClientView::Position>& server) {
    std::ostringstream apart;
    // Walks the client's soldiers only: one that the server alone has is not reported. An empty
    // result means that each of the client's soldiers agrees.
    for (const auto& [name, at] : client) {
        const auto there = server.find(name);
        if (there != server.end() && distance(at, there->second) <= kRecordPrecision)
            continue;
        apart << name << " client " << at.x << "/" << at.y << "/" << at.z << " server ";
        if (there == server.end())
            apart << "none; ";
        else
            apart << there->second.x << "/" << there->second.y << "/" << there->second.z << "; ";
    }
    return apart.str();
}

float lanDatagramsBound() {
    constexpr float kAcknowledgementsPerSecond = 1.0f;
    return static_cast<float>(quor::gw::g_connectionTypes[quor::gw::CTLanT1].updateRate) + kAcknowledgementsPerSecond;
}

std::string trafficText(const ClientView::Traffic& traffic) {
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(1);
    text << "up " << traffic.upBytes << " bytes " << traffic.upDatagrams << " datagrams, down " << traffic.downBytes
         << " bytes " << traffic.downDatagrams << " datagrams (" << traffic.serverDatagrams() << " sent)";
    return text.str();
}

bool withinLanBound(const ClientView::Traffic& traffic) { return traffic.serverDatagrams() <= lanDatagramsBound(); }

std::string errorLines(const std::string& what, const std::string& output) {
    std::string errors;
    int number = 0;
    for (const std::string& line : linesOf(output)) {
        ++number;
        // The log channels' words count only at the start of a line, so "an Error inside a line"
        // is passed over. Sanitizer reports are searched for anywhere, as a process id or a source
        // position comes before them.
        if (line.rfind("Error", 0) == 0 || line.rfind("Assert", 0) == 0 ||
            line.find("ERROR: AddressSanitizer") != std::string::npos ||
            line.find("ERROR: LeakSanitizer") != std::string::npos || line.find(" runtime error: ") != std::string::npos)
            errors += what + ":" + std::to_string(number) + ": " + line + "\n";
    }
    return errors;
}

std::vector<int> spawnsInEventLog(const std::string& log) {
    std::vector<int> ids;
    const std::string event = "<gw:event name=\"spawnEvent\"";
    const std::string param = "name=\"player_id\">";
    // Takes the first player_id after each spawn event, in the log's order; a player who spawned
    // twice is listed twice.
    for (std::size_t at = log.find(event); at != std::string::npos; at = log.find(event, at + 1)) {
        const std::size_t id = log.find(param, at);
        if (id != std::string::npos)
            ids.push_back(std::atoi(log.c_str() + id + param.size()));
    }
    return ids;
}

// Writing in the destructor gives a report even when a failed ASSERT leaves the test early, with
// the checks made until then.
CheckReport::~CheckReport() {
    std::ofstream out(mFile, std::ios::trunc);
    for (const std::string& line : mLines)
        out << line << "\n";
}

void CheckReport::require(const std::string& check, bool passed, const std::string& detail) {
    // A failed check reads, for example, "move: FAIL (the client saw no soldier)". The EXPECT
    // below does not end the test, so the checks after it still run and get their lines.
    mLines.push_back(check + ": " + (passed ? "pass" : "FAIL") + " (" + detail + ")");
    EXPECT_TRUE(passed) << check << ": " << detail;
}

void LoopbackGame::SetUp() {
    mServerBuild = serverBuildDir();
    const fs::path program = mServerBuild / "server/tarvos-ded";
    // Comes before anything is copied. TearDown runs after a skip too and finds mServer null.
    if (!fs::exists(program) || !fs::exists(mServerBuild / "Data"))
        GTEST_SKIP() << "no server build with tarvos-ded and Data/ in " << mServerBuild
                     << ": scripts/test builds one, or name one with TARVOS_SERVER_BUILD_DIR";
    ASSERT_GT(mPort, 0);
    ASSERT_GT(mConsolePort, 0);
    fs::create_directories(mWork.path() / "bin");
    fs::copy_file(program, mWork.path() / "bin/tarvos-ded");
    copyDemoRoot(mServerBuild / "Data", data(), mPort);
    const fs::path settings = data() / "Mods/TARVOS/Settings";
    // Only the loopback address; a player waits 2 s for his spawn, and the round starts 2 s after the level.
    replaceSettingLine(settings / "ServerSettings.con", "game.serverIP", "127.0.0.1");
    replaceSettingLine(settings / "ServerSettings.con", "game.serverSpawnTime", "2");
    replaceSettingLine(settings / "ServerSettings.con", "game.serverGameStartDelay", "2");
    // Team mates spawn side by side and their shots now wound: no soldier may fall to a mate's shots, as the
    // checks compare every soldier at every idle point.
    replaceSettingLine(settings / "ServerSettings.con", "game.serverSoldierFriendlyFire", "0");
    // Conquest, without bots (every mode of the demo has them; the autoexec runs after they are set up): the
    // checks compare the clients' players with the server's.
    std::ofstream(settings / "maplist.con", std::ios::trunc)
        << "game.addLevel demo GPM_CQ TARVOS\ngame.setCurrentLevel demo GPM_CQ TARVOS\n";
    std::ofstream(settings / "ServerAutoexec.con", std::ios::trunc) << "aiSettings.setMaxNBots 0\n";
    // The tests read soldiers through Object commands, which need full access: granted to this console only.
    std::ofstream(settings / "AdminSettings.con", std::ios::trunc)
        << "admin.enableRemoteConsole " << kConsoleUser << " " << kConsolePassword << " " << mConsolePort << "\n"
        << "admin.remoteConsoleAccess 2\n";
    // The clients' game folder: this build's own demo root.
    fs::copy(TARVOS_DEMO_DATA, mWork.path() / "client", fs::copy_options::recursive);
}

void LoopbackGame::TearDown() {
    // Covers a test that ended early without stopping its server. The outputs are read below only
    // after this, so they include what the server prints while it ends.
    if (mServer && mServer->running())
        stopServer();
    if (!mServer)
        return;
    std::string errors = errorLines("server.out", serverOutput());
    for (const std::string& name : mClients)
        errors += errorLines(name + ".out", output(name));
    EXPECT_EQ(errors, "") << "the server and the clients print no error line";
}

bool LoopbackGame::startServer(int timeLimit, float dropRatio) {
    // The level has to be repacked before the launch, as the server takes the time limit and the
    // drop ratio from its mode script.
    rewriteModeScript(mWork.path(), data(), timeLimit, dropRatio);
    fs::create_directories(mWork.path() / "documents");
    mServer = std::make_unique<ChildProcess>(ChildProcess::withOutputTo((mWork.path() / "server.out").string(),
        (mWork.path() / "bin/tarvos-ded").string(), {},
        {{"TARVOS_DOCUMENTS_DIR", (mWork.path() / "documents").string()}, {"TARVOS_DATA_DIR", ""},
            {"TARVOS_LAUNCH_CMDLINE", ""}}));
    if (!mServer->started())
        return false;
    // The hosted game's remote console comes up last, once every start-up script has run.
    RemoteConsoleClient console(mConsolePort, std::chrono::milliseconds(30000));
    // Asking for a login and not just a connection also shows that the user and password SetUp
    // wrote are in force.
    return console.connected() && console.login(kConsoleUser, kConsolePassword);
}

int LoopbackGame::stopServer() {
    // -1 stands for a server that was never launched. mServer is kept after the stop, so TearDown
    // still knows there are outputs to check.
    if (!mServer)
        return -1;
    mServer->signal(SIGTERM);
    return mServer->wait(ChildProcess::Seconds(30));
}

// The name also picks the script, views and output files, so clients of one test need different
// names.
ChildProcess LoopbackGame::startClient(const std::string& name, int team, float dropRatio,
    const std::vector<std::string>& script, unsigned int seed, const std::map<std::string, std::string>& environment) {
    const fs::path file = mWork.path() / (name + ".script");
    std::ofstream out(file, std::ios::trunc);
    for (const std::string& line : script)
        out << line << "\n";
    // Closed before the launch: lines still in the stream's buffer would be missing from the
    // script the client reads.
    out.close();
    mClients.insert(name);
    std::ostringstream drop;
    // The stream writes 0.25 as "0.25", where std::to_string would give "0.250000".
    drop << dropRatio;
    return ChildProcess::withOutputTo((mWork.path() / (name + ".out")).string(), TARVOS_HEADLESS_CLIENT,
        {std::to_string(mPort), (mWork.path() / (name + ".views")).string(), (mWork.path() / "client").string(),
            std::to_string(seed), "--name", name, "--team", std::to_string(team), "--drop", drop.str(), "--script",
            file.string()},
        environment);
}

std::string LoopbackGame::views(const std::string& name) const { return readFile(mWork.path() / (name + ".views")); }

std::string LoopbackGame::output(const std::string& name) const { return readFile(mWork.path() / (name + ".out")); }

std::map<int, std::string> LoopbackGame::serverPlayers() {
    RemoteConsoleClient console(mConsolePort);
    // A console that cannot be reached gives the same empty map as a server without players, so a
    // caller that expects players should check for empty.
    if (!console.connected() || !console.login(kConsoleUser, kConsolePassword))
        return {};
    const std::vector<std::string> reply = console.request("ConsoleMessage", {"game.listPlayers"});
    return reply.empty() ? std::map<int, std::string>{} : readPlayerList(reply[0]);
}

std::map<std::string, ClientView::Position> LoopbackGame::serverPositions(const std::vector<std::string>& objects) {
    std::map<std::string, ClientView::Position> positions;
    RemoteConsoleClient console(mConsolePort);
    if (!console.connected() || !console.login(kConsoleUser, kConsolePassword))
        return positions;
    for (const std::string& name : objects) {
        // The two lines run in one frame of the server: nothing else makes another object active between them.
        const std::vector<std::string> reply =
            console.request("ConsoleMessage", {"Object.active " + name, "Object.absolutePosition"});
        // One reply is expected for each of the two commands, and the position is in the second.
        // With another number of replies, or a text that is no position, the name is left out.
        if (reply.size() == 2)
            if (const std::optional<ClientView::Position> at = readPosition(reply[1]))
                positions[name] = *at;
    }
    return positions;
}

std::string LoopbackGame::eventLog() const {
    // Only the start of the log's name is known here. The dash closes the port number, so port
    // 4000 does not match a file of port 40001.
    return readFile(fileStartingWith(data() / "Mods/TARVOS/Logs", "ev_" + std::to_string(mPort) + "-"));
}

std::string LoopbackGame::serverOutput() const { return readFile(mWork.path() / "server.out"); }

}  // namespace tarvos::test
