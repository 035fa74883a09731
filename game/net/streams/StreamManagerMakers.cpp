/*
 * Fills the table with four factories that capture nothing and build a new stream object on each
 * call; only the player-action maker takes the connection's end, which it hands on to the
 * constructor.
 */
#include "game/net/streams/StreamManagerMakers.h"

#include "game/api/IStreamManagers.h"
#include "game/net/streams/DownloadManager.h"
#include "game/net/streams/GameEventManager.h"
#include "game/net/streams/PlayerActionManager.h"
#include "game/net/streams/StringManager.h"

namespace quor::gw {

void installStreamManagers(StreamManagerMakers& makers) {
    makers.playerActions = [](ConnectionEnd end) -> IPlayerActionManager* { return new PlayerActionManager(end); };
    makers.gameEvents = []() -> IGameEventManager* { return new GameEventManager(); };
    makers.strings = []() -> IStringManager* { return new StringManager(); };
    makers.downloads = []() -> IDownloadManager* { return new DownloadManager(); };
}

}  // namespace quor::gw
