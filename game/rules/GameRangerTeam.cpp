/*
 * Tells whether a matchmaking command line names a given player, and passes a team number on.
 */
#include "game/rules/GameRangerTeam.h"

#include "platform/mac/CRuntime.h"
#include "platform/mac/GameRanger.h"

namespace quor::gw {

bool gameRangerNamesPlayer(const std::string& commandLine, const std::string& playerName) {
    const char* line = commandLine.c_str();
    if (!stristr(line, "+GRHost") && !stristr(line, "+GRJoin"))
        return false;
    static const std::string kNameOption = "+GRPlayerName ";
    const std::size_t at = commandLine.find(kNameOption);
    // With "+GRPlayerName Ann +x" the compared text is "Ann +x", so the name "Ann" does not match.
    return at != std::string::npos && commandLine.compare(at + kNameOption.size(), std::string::npos, playerName) == 0;
}

void reportTeamToGameRanger(int team) { PSL::GRSetPlayerTeam(team); }

}  // namespace quor::gw
