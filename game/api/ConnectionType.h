#pragma once
// The slowest client connection a server admits, as the server settings and the game server keep it.
namespace quor::gw {

enum ConnectionType : int {
    CTConnecting = 0,
    CTModem28Kbps = 1,
    CTModem56Kbps = 2,
    CTCable128Kbps = 3,
    CTCable256Kbps = 4,
    CTLanT1 = 5,
    CTNumTypes = 6,  // also an unknown type
};

}  // namespace quor::gw
