// The game application's chat stream: a refused message starts the choke notice.
#include "game/net/streams/StringManager.h"

#include "io/file/System.h"

namespace quor::gw {

void StringManager::noteChoke() {
    mChoked = true;
    mChokeTime = quor::tal2::io::exactTime();
}

}  // namespace quor::gw
