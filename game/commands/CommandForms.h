#pragma once
// The rows of the game module's commands that only one program has: the game's forms are in commands/client/,
// the server program's in commands/server/. A table puts them between its shared rows, so each slot keeps
// one row order; row lists are built in order, as a class-defaults row takes effect when it is made.
#include "game/commands/CommandRules.h"

#include <initializer_list>
#include <vector>

namespace quor::gw::commands {

// The chat slot's rows before the port listing, its class defaults first.
std::vector<ConsoleRow> chatFormRows();
// The display slot's rows before and after the camera position before the first spawn.
std::vector<ConsoleRow> displayFormRowsBefore();
std::vector<ConsoleRow> displayFormRowsAfter();
// "sayAll": the game says it through the root menu, the server program as the server.
std::vector<ConsoleRow> sayAllFormRows();
// The root menu's address, level and server name, and the buddy list.
std::vector<ConsoleRow> menuInfoFormRows();
// The game client's connection and prediction rows (the second connectToServer to commandRate), and its
// network statistics switch.
std::vector<ConsoleRow> clientConnectionFormRows();
std::vector<ConsoleRow> clientStatsFormRows();
// "admin.execRemoteCommand", on the game client.
std::vector<ConsoleRow> remoteCommandFormRows();
// "console.showClientPredictionStatus", on the render setup.
std::vector<ConsoleRow> predictionStatusFormRows();

inline std::vector<ConsoleRow> joinRows(std::initializer_list<std::vector<ConsoleRow>> parts) {
    std::vector<ConsoleRow> rows;
    for (const std::vector<ConsoleRow>& part : parts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

}  // namespace quor::gw::commands
