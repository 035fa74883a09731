/*
 * Fills the four makers with functions that create a new stream manager on each call and return it
 * as a plain pointer to its interface, so the caller takes over the object.
 */
#include "game/streams/StreamManagerMakers.h"

#include "game/api/IStreamManagers.h"
#include "game/streams/DownloadManager.h"
#include "game/streams/GameEventManager.h"
#include "game/streams/PlayerActionManager.h"
#include "game/streams/StringManager.h"

namespace quor::gw {

void installStreamManagers(StreamManagerMakers& makers) {
    makers.playerActions = []() -> IPlayerActionManager* { return new PlayerActionManager(); };
    makers.gameEvents = []() -> IGameEventManager* { return new GameEventManager(); };
    makers.strings = []() -> IStringManager* { return new StringManager(); };
    makers.downloads = []() -> IDownloadManager* { return new DownloadManager(); };
}

}  // namespace quor::gw
