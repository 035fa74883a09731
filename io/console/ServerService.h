#pragma once
// A service of the remote console server: requests name a service, which answers them and may have
// strings of its own to send to every client.
#include <list>
#include <string>

namespace quor::tal2::io {

class ServerService {
public:
    explicit ServerService(const std::string& name) : mName(name) {}
    virtual ~ServerService() = default;
    ServerService(const ServerService&) = delete;
    ServerService& operator=(const ServerService&) = delete;

    // A request whose client waits for the answer, which goes into reply.
    virtual bool handleMessage(const std::list<std::string>& input, std::list<std::string>& reply) = 0;
    // A request whose client expects no answer.
    virtual bool handleMessage(const std::list<std::string>& input) = 0;
    // Appends what this service has for the client now being served.
    virtual bool getMessageToSend(std::list<std::string>& messages) = 0;
    // Once per poll, after every connection was served.
    virtual bool handleUpdate() = 0;
    // The number of connected clients, after every change.
    virtual void setNrOfConnections(int count) { mNrOfConnections = count; }

    const std::string& getName() const { return mName; }
    int getNrOfConnections() const { return mNrOfConnections; }

protected:
    std::string mName;
    int mNrOfConnections = 0;
};

}  // namespace quor::tal2::io
