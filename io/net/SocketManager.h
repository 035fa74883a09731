#pragma once
// The one socket manager of the network layer: socket start-up and waiting for sockets. The io module
// creates it on request (setSocketManager); its operations come with the network transport.
namespace quor::network {

class SocketManager {
public:
    SocketManager() = default;
    virtual ~SocketManager() = default;
    SocketManager(const SocketManager&) = delete;
    SocketManager& operator=(const SocketManager&) = delete;
};

}  // namespace quor::network
