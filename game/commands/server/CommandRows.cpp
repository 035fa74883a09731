// The server program's forms of the rows that differ between the programs: it has no root menu, chat window
// or map, so only the port listing (under the "Game" defaults of access 1) and saying as the server remain.
#include "game/api/IGameServer.h"
#include "game/commands/CommandForms.h"

namespace quor::gw::commands {

namespace {

// Nothing without a game server.
void sayAsServer(const std::string& text) {
    if (IGameServer* server = getGameServer())
        server->say(-1, text, false, false);
}

}  // namespace

std::vector<ConsoleRow> chatFormRows() { return {SetConsoleClassDefaults("Game", 1)}; }

std::vector<ConsoleRow> displayFormRowsBefore() { return {}; }
std::vector<ConsoleRow> displayFormRowsAfter() { return {}; }

std::vector<ConsoleRow> sayAllFormRows() {
    return {
        // The server program says it as the server, to every player of the game it serves.
        onApplication(method("sayAll", sayAsServer)),
    };
}

std::vector<ConsoleRow> menuInfoFormRows() { return {}; }

// No game client, no remote commands to send and no prediction status to show.
std::vector<ConsoleRow> clientConnectionFormRows() { return {}; }
std::vector<ConsoleRow> clientStatsFormRows() { return {}; }
std::vector<ConsoleRow> remoteCommandFormRows() { return {}; }
std::vector<ConsoleRow> predictionStatusFormRows() { return {}; }

}  // namespace quor::gw::commands
