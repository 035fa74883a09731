// The server program browses no servers: none is compatible.
#include "game/app/Setup.h"

namespace quor::gw {

bool Setup::isCompatibleServer(const std::string&, const std::string&) { return false; }

}  // namespace quor::gw
