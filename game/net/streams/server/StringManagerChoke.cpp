// The server program's chat stream: a refused message is only refused; it shows no notice.
#include "game/net/streams/StringManager.h"

namespace quor::gw {

void StringManager::noteChoke() {}

}  // namespace quor::gw
