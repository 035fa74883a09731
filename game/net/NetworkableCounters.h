#pragma once
// Fills the network graphs' table of bit counters (io/api/NetworkableCounters.h) with a reader for every kind
// of networkable: the world objects' kinds, the game player, the score and the spawn-point manager. Off
// empties it.
namespace quor::gw {

void installNetworkableCounters(bool on);

}  // namespace quor::gw
