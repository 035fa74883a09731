#pragma once
// The one socket manager of the network layer: starts the socket library, reports the host name, makes
// UDP sockets (listening, aimed at a peer, or unbound) and blocks a thread until one of its sockets has
// data. The io module creates it on request (setSocketManager).
#include "io/api/ISocket.h"

#include <string>
#include <vector>

namespace quor::network {

class SleepWaker;

class SocketManager {
public:
    SocketManager() = default;
    virtual ~SocketManager() = default;
    SocketManager(const SocketManager&) = delete;
    SocketManager& operator=(const SocketManager&) = delete;

    // Starts the socket library at version 1.1; false when it offers another version.
    virtual bool init();
    virtual void close();
    virtual std::string getHostName();
    // A socket aimed at the text's address ("host:port" or "a.b.c.d:port"), or null. An empty text and
    // the any-address are refused: there is nobody to send to there.
    virtual ISocket* connect(const std::string& text, bool blocking);
    // A socket bound to the text's address ("" or ":port": every local address), or null.
    virtual ISocket* listen(const std::string& text, bool blocking);
    // An unbound socket on a port the system picks, or null.
    virtual ISocket* createSocket();
    virtual bool isInitialized() { return true; }
    virtual bool isLinkActive() { return true; }
    // Waits until one of the sockets made here has data, the waker (when given) is woken, or the seconds
    // have passed: the number of ready sockets, 0 on time-out or wake-up, -1 on failure. Sockets of another
    // kind are not waited on. A wake-up is taken back before it returns.
    virtual int sleep(std::vector<ISocket*>& sockets, float seconds, SleepWaker* waker);
    int sleep(std::vector<ISocket*>& sockets, float seconds) { return sleep(sockets, seconds, nullptr); }
};

}  // namespace quor::network

namespace quor::tal2::io {

// The one socket manager of the program, made on request by the io module (setSocketManager); null until
// then. The network server and client make their sockets through it.
extern network::SocketManager* socketManager;
// Makes a new socket manager and stores it in socketManager (a previous one is not released).
network::SocketManager* setSocketManager();

}  // namespace quor::tal2::io
