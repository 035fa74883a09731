// The game's traffic graphs in their slot.
#include "io/net/NetworkableStatsSlot.h"
#include "io/net/client/NetworkableStats.h"

namespace quor::tal2::io {

void installNetworkableStats(bool on) { networkableStats = on ? &NetworkableStats::instance() : nullptr; }

}  // namespace quor::tal2::io
