#include "platform/mac/GameRanger.h"

namespace PSL {

void GRSetPlayerTeam(int) {}

}  // namespace PSL
