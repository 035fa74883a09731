// The server program whole, with the application's own parts and its game server faked, for what a real run
// reaches only after a long while: the game server class hands out a served game on the game base that loads
// its level with the level loader and ends after TARVOS_PROBE_END_TICKS ticks, which relaunches the server.
// What the game sees (each start with its process id and command line, the level loaded, the end of the game
// and its closing) goes to the report file TARVOS_PROBE_REPORT names.
#include "game/app/Setup.h"
#include "server/TARVOSDed.h"
#include "tests/fakes/FakeServedGame.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using namespace quor::tal2;

std::string gReportPath;

void report(const std::string& line) {
    if (gReportPath.empty())
        return;
    std::ofstream out(gReportPath, std::ios::app);
    out << line << "\n";
}

quor::gw::Setup* application() { return static_cast<quor::gw::Setup*>(quor::gw::setup); }

}  // namespace

int main(int argc, char** argv) {
    if (const char* path = std::getenv("TARVOS_PROBE_REPORT"))
        gReportPath = path;
    using tarvos::test::ServedGameClass;
    ServedGameClass::report = [](const std::string& line) {
        // Each start of a game names its process and the command line it was started with.
        if (line.rfind("hosted", 0) == 0 && application())
            report("start pid " + std::to_string(getpid()) + " line " + application()->getCommandLine());
        report(line);
    };
    if (const char* ticks = std::getenv("TARVOS_PROBE_END_TICKS")) {
        ServedGameClass::endAfterTicks = std::atoi(ticks);
        ServedGameClass::restartArguments = "+reconnectPassword 1234";
        // The relaunched run hosts on: one relaunch a probe.
        unsetenv("TARVOS_PROBE_END_TICKS");
    }
    SmartPtr<ServedGameClass> gameServerClass(new ServedGameClass());
    classManager->registerServer(gameServerClass.get());
    return TARVOSDed::RunProgram(argc, argv, quor::gw::SetupParts());
}
