#pragma once
// A connection's traffic as the network server and client report it: rates per second over the last
// seconds and the round-trip time.
namespace quor::tal2::io {

struct ConnectionStatus {
    float bytesSent = 0;
    float bytesReceived = 0;
    float datagramsSent = 0;
    float dataReceived = 0;  // data datagrams
    float outgoingLosses = 0;
    float incomingLosses = 0;
    unsigned int roundTripTime = 0;  // milliseconds
};

}  // namespace quor::tal2::io
