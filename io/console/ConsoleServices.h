#pragma once
// The remote console's three services, all on one console (the remote console): "ConsoleRun" feeds
// keys to the console's line editor, "ConsoleMessage" executes console lines, "ConsoleInfo" forwards
// the game's information lines (chat and score) while it is switched on.
#include "io/console/ServerService.h"

namespace quor::tal2::io {

class Console;

class ConsoleService : public ServerService {
public:
    ConsoleService(Console* console, const std::string& name) : ServerService(name), mConsole(console) {}
    // A client that arrives finds an empty output history, limited to 256 lines.
    void setNrOfConnections(int count) override;

protected:
    Console* mConsole;
};

class ConsoleRunServer : public ConsoleService {
public:
    using ConsoleService::ConsoleService;
    // The first character of the first input is one key for the console's line editor; the reply is the
    // input line, then the lines printed since the last key. A request without input is ignored.
    bool handleMessage(const std::list<std::string>& input, std::list<std::string>& reply) override;
    bool handleMessage(const std::list<std::string>&) override { return false; }
    bool getMessageToSend(std::list<std::string>&) override { return true; }
    bool handleUpdate() override { return true; }
};

class ConsoleMessageServer : public ConsoleService {
public:
    using ConsoleService::ConsoleService;
    // Executes the inputs as console lines with the console's own access; the reply is their results.
    bool handleMessage(const std::list<std::string>& input, std::list<std::string>& reply) override;
    bool handleMessage(const std::list<std::string>& input) override;
    bool getMessageToSend(std::list<std::string>&) override { return true; }
    bool handleUpdate() override { return true; }
};

class ConsoleInfoServer : public ConsoleService {
public:
    using ConsoleService::ConsoleService;
    bool handleMessage(const std::list<std::string>&, std::list<std::string>&) override { return true; }
    bool handleMessage(const std::list<std::string>&) override { return true; }
    // Every pending line, for each client once.
    bool getMessageToSend(std::list<std::string>& messages) override;
    // The pending lines have gone to every client.
    bool handleUpdate() override;

    // Switched on by the application; lines are wanted while it is on and a client is connected.
    void setActive(bool active) { mActive = active; }
    bool isActive() const { return mActive && mNrOfConnections > 0; }
    // An information line for the clients (the game adds one per chat message and score event).
    void addPendingLine(const std::string& line) { mPending.push_back(line); }
    const std::list<std::string>& getPendingLines() const { return mPending; }

private:
    bool mActive = false;
    std::list<std::string> mPending;
};

}  // namespace quor::tal2::io
