// The game joins games too: it offers the game client's class.
#include "game/api/IGame.h"
#include "game/net/client/GameClient.h"
#include "game/net/GameClasses.h"

namespace quor::gw {

void addProgramGameClasses(std::vector<quor::tal2::ClassRegInfo>& classes) {
    classes.emplace_back(CID_GameClient, "quor.gw.gameClient", &GameClient::create<GameClient>);
}

}  // namespace quor::gw
