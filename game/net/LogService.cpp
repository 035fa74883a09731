/*
 * Answers the console by splicing the pending lines onto the reply, which empties the list.
 */
#include "game/net/LogService.h"

namespace quor::gw {

LogService logService;

bool LogService::handleMessage(const std::list<std::string>&, std::list<std::string>& reply) {
    reply.splice(reply.end(), mPending);
    return true;
}

}  // namespace quor::gw
