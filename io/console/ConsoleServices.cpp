#include "io/console/ConsoleServices.h"

#include "io/api/Console.h"

#include <vector>

namespace quor::tal2::io {

void ConsoleService::setNrOfConnections(int count) {
    if (count > mNrOfConnections) {
        mConsole->setMaxHistorySize(0);
        mConsole->setMaxHistorySize(256);
    }
    mNrOfConnections = count;
}

bool ConsoleRunServer::handleMessage(const std::list<std::string>& input, std::list<std::string>& reply) {
    if (input.empty() || input.front().empty())
        return true;
    std::string inputLine;
    std::vector<std::string> newLines;
    mConsole->update(input.front()[0], inputLine, newLines);
    reply.push_back(inputLine);
    reply.insert(reply.end(), newLines.begin(), newLines.end());
    return true;
}

bool ConsoleMessageServer::handleMessage(const std::list<std::string>& input, std::list<std::string>& reply) {
    mConsole->executeLines(input, reply, false, false, false);
    return true;
}

bool ConsoleMessageServer::handleMessage(const std::list<std::string>& input) {
    std::list<std::string> dropped;
    return handleMessage(input, dropped);
}

bool ConsoleInfoServer::getMessageToSend(std::list<std::string>& messages) {
    messages.insert(messages.end(), mPending.begin(), mPending.end());
    return true;
}

bool ConsoleInfoServer::handleUpdate() {
    mPending.clear();
    return true;
}

}  // namespace quor::tal2::io
