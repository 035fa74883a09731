// The server program draws no traffic graphs.
#include "io/net/NetworkableStatsSlot.h"

namespace quor::tal2::io {

void installNetworkableStats(bool) {}

}  // namespace quor::tal2::io
