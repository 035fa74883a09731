// The server program only hosts: no game client's class.
#include "game/net/GameClasses.h"

namespace quor::gw {

void addProgramGameClasses(std::vector<quor::tal2::ClassRegInfo>&) {}

}  // namespace quor::gw
