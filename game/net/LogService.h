#pragma once
// LogService: the remote console's "LogService", one object for the whole program (logService). The log
// keeps the lines written since a client last asked; a client that asks gets them once.
#include "io/console/ServerService.h"

#include <list>
#include <string>

namespace quor::gw {

class LogService final : public quor::tal2::io::ServerService {
public:
    LogService() : ServerService("LogService") {}

    // A line for the next client that asks.
    void addLine(const std::string& line) { mPending.push_back(line); }
    std::size_t pendingCount() const { return mPending.size(); }

    // Hands every pending line over and forgets them.
    bool handleMessage(const std::list<std::string>& input, std::list<std::string>& reply) override;
    bool handleMessage(const std::list<std::string>&) override { return true; }
    bool getMessageToSend(std::list<std::string>&) override { return true; }
    bool handleUpdate() override { return true; }

private:
    std::list<std::string> mPending;
};

extern LogService logService;

}  // namespace quor::gw
