// The player, vote and game information commands, open to end users: saying something to everybody, the
// player and map listings, votes, team-kill decisions, renaming, suicide, three debugging switches and the
// HUD, the address, level and server name, the buddy list, and the remote console's input line. The current
// game is asked for the interface a command needs at every call: a game server answers IGame, IGameServer and
// IGameNetworked, a game client IGame, IGameClient and IGameNetworked.
#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "game/app/LogFiles.h"
#include "game/app/MainLoop.h"
#include "game/commands/CommandForms.h"
#include "game/commands/GameModuleCommands.h"
#include "io/api/INetworkManager.h"

namespace quor::gw::commands {

namespace {

using tal2::io::INetworkManager;

// A client sends the ballot to its server (false without a connection); a server casts the local human
// player's (false without one). The server's rules decide and tell the voter.
ConsoleRow vote(const char* name, bool (IGameNetworked::*ballot)(int)) {
    return onGame<IGameNetworked>(method(name, on(gameAs<IGameNetworked>, ballot)));
}

// The local player (-1) dies.
void suicide() {
    if (IGameNetworked* networked = gameAs<IGameNetworked>())
        networked->suicide(-1);
}

}  // namespace

const ConsoleTable& playerInfoCommands() {
    static const ConsoleTable table{joinRows({
        {SetConsoleClassDefaults("Game", 1)},
        sayAllFormRows(),
        {
            onGame<IGame>(method("listPlayers", on(gameAs<IGame>, &IGame::listPlayers))),
            onGame<IGame>(method("listMaps", on(gameAs<IGame>, &IGame::listMaps))),
            vote("voteMap", &IGameNetworked::voteMap),
            vote("voteKickPlayer", &IGameNetworked::voteKickPlayer),
            vote("voteKickTeamPlayer", &IGameNetworked::voteKickTeamPlayer),
            onGame<IGameNetworked>(method("TKForgive", on(gameAs<IGameNetworked>, &IGameNetworked::TKForgive))),
            onGame<IGameNetworked>(method("TKPunish", on(gameAs<IGameNetworked>, &IGameNetworked::TKPunish))),
            onGame<IGame>(method("changePlayerName", on(gameAs<IGame>, &IGame::changePlayerName))),
            property("dumpNetworkDebugStats", on(&tal2::io::networkManager, &INetworkManager::getDumpNetworkDebugStats),
                on(&tal2::io::networkManager, &INetworkManager::setDumpNetworkDebugStats))
                .dynamic(),
            onApplication(property("debugCallbackDisabled", on(logFiles, &LogFiles::getDebugCallbackDisabled),
                on(logFiles, &LogFiles::setDebugCallbackDisabled))),
            onApplication(property("useHud", on(frames, &MainLoop::getUseHud), on(frames, &MainLoop::setUseHud))),
            onGame<IGameServer>(property("gameModeTest", on(gameAs<IGameServer>, &IGameServer::getGameModeTest),
                on(gameAs<IGameServer>, &IGameServer::setGameModeTest))),
        },
        menuInfoFormRows(),
        {
            onGame<IGameNetworked>(method("suicide", suicide)),
            onApplication(method("setRemoteConsoleCurrentLine", on(frames, &MainLoop::setRemoteConsoleCurrentLine),
                std::string())),
        },
    })};
    return table;
}

}  // namespace quor::gw::commands
