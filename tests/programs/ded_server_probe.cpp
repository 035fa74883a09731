// The server program whole, with the application's own parts and only its neighbours faked until they
// exist: the game server class hands out a served game on the game base that loads its level with the
// level loader, and a front end of nothing but a level manager names the level's mod. What the game sees
// (each start with its process id and command line, the level loaded, chat lines, the end of the game and
// its closing) goes to the report file TARVOS_PROBE_REPORT names. TARVOS_PROBE_END_TICKS ends the first
// run's game after that many ticks, which relaunches the server. "Probe.say <text>" is the server's sayAll,
// "Probe.alert <text>" shows a message box.
#include "core/ConsoleBinding.h"
#include "game/api/IShell.h"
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

const ConsoleTable& probeCommands() {
    using namespace console;
    static const ConsoleTable table{
        SetConsoleClassDefaults("Probe", 3),
        method("say",
            [](const std::string& text) {
                if (quor::gw::Setup* app = application())
                    app->sayAll(text);
            }),
        method("alert",
            [](const std::string& text) {
                if (quor::gw::shell)
                    quor::gw::shell->messageBox(text, "Probe", 0);
            }),
    };
    return table;
}

}  // namespace

int main(int argc, char** argv) {
    if (const char* path = std::getenv("TARVOS_PROBE_REPORT"))
        gReportPath = path;
    mainConsoleObjects.registerConsoleObjects(probeCommands().objects());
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
    }
    SmartPtr<ServedGameClass> gameServerClass(new ServedGameClass());
    classManager->registerServer(gameServerClass.get());
    return TARVOSDed::RunProgram(argc, argv, quor::gw::SetupParts());
}
