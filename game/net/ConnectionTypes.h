#pragma once
// The link classes a client chooses from and what each means for its connection, one row per
// ConnectionType: the client's command rate (actions per second), the server's update rate (packets per
// second), the client's and the server's packet size (bytes), and the client's interpolation and
// extrapolation times (ms).
#include "game/api/ConnectionType.h"

#include <array>

namespace quor::gw {

struct ConnectionSettings {
    int commandRate = 0;
    int updateRate = 0;
    int clientPacketSize = 0;
    int serverPacketSize = 0;
    int interpolationTime = 0;
    int extrapolationTime = 0;
};

// Indexed by ConnectionType (CTConnecting to CTLanT1); the command rate of the faster classes is the
// simulation rate.
extern const std::array<ConnectionSettings, CTNumTypes> g_connectionTypes;

}  // namespace quor::gw
