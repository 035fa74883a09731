#include "server/TARVOSDed.h"

#include "game/app/ProcessIdFile.h"
#include "game/app/Setup.h"
#include "game/matchmaking/MatchmakingFactory.h"
#include "platform/mac/CharacterWindow.h"
#include "platform/mac/PSL.h"
#include "server/ConsoleEcho.h"
#include "server/GameSettingsLines.h"
#include "server/ServerFrontEnd.h"
#include "server/ServerShell.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace TARVOSDed {

volatile std::sig_atomic_t gQuitDedicatedServer = 0;

namespace {

extern "C" void onQuitSignal(int number) {
    if (!gQuitDedicatedServer)
        gQuitDedicatedServer = number;
}

}  // namespace

void InstallSignalHandlers() {
    // Before the terminal's screen starts: ncurses keeps handlers it finds in place. A hang-up ignored at the
    // start (nohup) stays ignored, so the server outlives the terminal it was started from.
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        if (std::signal(number, &onQuitSignal) == SIG_IGN && number == SIGHUP)
            std::signal(number, SIG_IGN);
    }
    // A remote console client that closes its socket must not end the server.
    PSL::IgnoreBrokenPipe();
}

std::string QuitSignalReason() {
    switch (gQuitDedicatedServer) {
    case 0:
        return std::string();
    case SIGTERM:
        return "SIGTERM received";
    case SIGINT:
        return "SIGINT received";
    case SIGHUP:
        return "SIGHUP received (the terminal or the remote login was closed)";
    default:
        return "signal " + std::to_string(gQuitDedicatedServer) + " received";
    }
}

bool BuildCommandLine(int argc, char** argv) { return PSL::BuildCommandLine(argc, argv) && LoadExternalCommandLine(); }

bool LoadExternalCommandLine() {
    char text[PSL::kCommandLineSize];
    const int result = PSL::WaitForCommandLine(60, text, sizeof text);
    if (result == PSL::kErrCommandLineTooLong)
        return false;
    // After the arguments with a blank between them (one is written as it is).
    return result != 0 || PSL::AppendLaunchText(text);
}

std::vector<char*> CutCommandLine() {
    std::vector<char*> words{PSL::mAppCmdLine};
    char* part = PSL::mWinMainCmdLine;
    if (!*part)
        return words;
    if (part > PSL::mAppCmdLine)
        part[-1] = '\0';
    words.push_back(part);
    for (char* at = part; *at; ++at) {
        if (*at == ' ') {
            *at = '\0';
            words.push_back(at + 1);
        }
    }
    return words;
}

std::string JoinWords(int count, char** words) {
    std::string line;
    for (int i = 1; i < count; ++i) {
        if (i > 1)
            line += ' ';
        line += words[i] ? words[i] : "";
    }
    return line;
}

void RelaunchSelf(const char* commandLine) {
    PSL::RestoreTerminal();
    PSL::RelaunchProcess(commandLine ? commandLine : "");
}

int winmain(int count, char** words, const quor::gw::SetupParts& parts) {
    const std::string line = JoinWords(count, words);
    // Without a terminal there is no status screen: the console's lines go to the output from the first.
    const bool echo = !PSL::CharacterWindowAvailable() && tarvos::ded::echoConsoleToStandardOutput();
    tarvos::ded::ServerShell shell;
    quor::gw::shell = &shell;
    // A front end a test program put in place stays.
    tarvos::ded::ServerFrontEnd frontEnd;
    const bool ownFrontEnd = !quor::gw::frontEnd;
    if (ownFrontEnd)
        quor::gw::frontEnd = &frontEnd;
    // The host side of matchmaking, which the lobby advertises the game through.
    const bool ownMatchmaking = !quor::matchmaking::matchmakingFactory;
    if (ownMatchmaking)
        quor::matchmaking::matchmakingFactory = &quor::matchmaking::matchmakingServices();
    bool started = false;
    {
        // The game's lines of a settings file both programs run are taken and left alone.
        const tarvos::ded::GameSettingsLines gameSettings;
        quor::gw::Setup setup(parts);
        shell.attach(setup);
        started = setup.start(line);
        shell.attach(nullptr);
    }
    quor::gw::shell = nullptr;
    if (ownFrontEnd)
        quor::gw::frontEnd = nullptr;
    if (ownMatchmaking)
        quor::matchmaking::matchmakingFactory = nullptr;
    if (echo)
        tarvos::ded::stopConsoleEcho();
    return started ? 1 : 0;
}

constexpr char kUsage[] =
    "Usage: tarvos-ded [--data DIR] [+option value ...] [--cmdline TEXT]\n"
    "  --data DIR       the data folder (else TARVOS_DATA_DIR, else Data beside the program)\n"
    "  +option value    a start option, such as +game MOD or +overlayPath DIR/\n"
    "  --cmdline TEXT   a launch text after the options (else TARVOS_LAUNCH_CMDLINE)\n"
    "  --help, -h       this text\n"
    "The server's settings are in the data folder's mod settings; see docs/server.md.\n";

int RunProgram(int argc, char** argv, const quor::gw::SetupParts& parts) {
    if (PSL::PrintUsageWhenAsked(argc, argv, kUsage))
        return EXIT_SUCCESS;
    MaximizeOSXStackSize();
    PSL::EnterPSL();
    InstallSignalHandlers();
    if (!BuildCommandLine(argc, argv))
        return EXIT_FAILURE;
    PSL::GetHDInfo();
    // Before anything is written in the data folder: a second server there would move the running one's logs.
    if (const int running = quor::gw::lockDataFolder())
        PSL::ErrorDie("kErrServerRunning", std::to_string(running).c_str());
    PSL::CheckConfig();
    // Document types (no file on this system carries them; the table answers for them).
    PSL::RegisterDocumentTypes();
    // The start-up window's place: one line, before the status screen takes the terminal.
    std::printf("Starting tarvos-ded ...\n");
    std::fflush(stdout);
    std::vector<char*> words = CutCommandLine();
    const int started = winmain(static_cast<int>(words.size()), words.data(), parts);
    PSL::ExitPSL();
    return started ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace TARVOSDed
