// The sound engine's global slot, filled by the program that plays sound when it starts it.
#include "sound/api/ISoundEngine.h"

namespace quor::gw {

ISoundEngine* soundEngine = nullptr;

}  // namespace quor::gw
