#pragma once
// The traffic graphs' slot as the network manager's module fills it: the game's graphs into
// io::networkableStats (on) or out again; the server program has none (net/client/ and net/server/ hold the
// two forms).
namespace quor::tal2::io {

void installNetworkableStats(bool on);

}  // namespace quor::tal2::io
