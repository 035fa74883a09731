/*
 * Forwards console commands to whichever server settings part and fake game were named last.
 * useServerSettingsRows registers one table of commands on its first call and stores the two
 * targets on each call; the lambdas read those targets only when a command runs. A row counts as
 * active only while its own target is set, which keeps the lambdas from following a null pointer.
 */
#include "tests/game/app/ServerSettingsRows.h"

#include "core/ConsoleBinding.h"
#include "game/app/SetupServerSettings.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/game/app/GameModuleRows.h"

namespace tarvos::test {

namespace {

using namespace quor::tal2::console;
using quor::tal2::SetConsoleClassDefaults;

// Neither target is owned here. A test must pass null before its part or game goes away, because
// the rows stay registered and would go on using the old pointer.
quor::gw::SetupServerSettings* rowsPart = nullptr;
FakeGame* rowsGame = nullptr;

bool rowsActive() { return rowsPart != nullptr; }
bool gameRowsActive() { return rowsGame != nullptr; }

const quor::tal2::ConsoleTable& standInRows() {
    static const quor::tal2::ConsoleTable table{
        SetConsoleClassDefaults("game", 2),
        method("saveServerSettings", [] { rowsPart->file().saveServerSettings(); }).activeWhen(rowsActive),

        SetConsoleClassDefaults("admin", 2),
        method("enableRemoteAdmin",
            [](const std::string& password) {
                // What the game does with a password it accepts.
                if (password.size() <= 8) {
                    // Eight characters are still taken; with nine, neither the password nor the
                    // switch changes.
                    rowsPart->admin().setAdminEnableRemoteAdminPassword(password);
                    rowsPart->admin().setAdminEnableRemoteAdmin(true);
                }
            })
            .activeWhen(rowsActive),
        method("enableRemoteConsole", [](const std::string& user, const std::string& password,
                                          int port) { rowsPart->admin().enableRemoteConsole(user, password, port); })
            .activeWhen(rowsActive),
        method("enableMapVote", [](bool on) { rowsGame->votes.mapVote = on; }).activeWhen(gameRowsActive),
        method("enableKickPlayerVote", [](bool on) { rowsGame->votes.kickPlayerVote = on; }).activeWhen(gameRowsActive),
        method("enableKickTeamPlayerVote", [](bool on) { rowsGame->votes.kickTeamPlayerVote = on; })
            .activeWhen(gameRowsActive),
        method("voteMapMajority", [](float value) { rowsGame->votes.mapMajority = value; }).activeWhen(gameRowsActive),
        method("voteKickPlayerMajority", [](float value) { rowsGame->votes.kickPlayerMajority = value; })
            .activeWhen(gameRowsActive),
        method("voteKickTeamPlayerMajority", [](float value) { rowsGame->votes.kickTeamPlayerMajority = value; })
            .activeWhen(gameRowsActive),
        method("votingTime", [](float value) { rowsGame->votes.votingTime = value; }).activeWhen(gameRowsActive),
    };
    return table;
}

}  // namespace

void useServerSettingsRows(quor::gw::SetupServerSettings* part, FakeGame* game) {
    // A static local is initialised once, so later calls skip the registration and only change the
    // targets. The cast below just marks the variable as used.
    static const bool registered = quor::tal2::mainConsoleObjects.registerConsoleObjects(standInRows().objects());
    registerGameModuleCommands();
    static_cast<void>(registered);
    rowsPart = part;
    rowsGame = game;
}

}  // namespace tarvos::test
