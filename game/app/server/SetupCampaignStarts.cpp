// The server program has no single-player pages: no campaign starts here.
#include "game/app/Setup.h"

namespace quor::gw {

void Setup::newCampaign(unsigned int, unsigned int, const std::string&, int, int, int, float) {}

void Setup::continueCampaign(unsigned int, const std::string&, int, int, int, float) {}

}  // namespace quor::gw
