/*
 * Both calls return at once, and the team is ignored.
 */
#include "platform/mac/GameRanger.h"

namespace PSL {

void GRSetPlayerTeam(int) {}

void GRHostReady() {}

}  // namespace PSL
