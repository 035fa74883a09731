#pragma once
// The event-log records of the medic and repair packs, shared by their use and by the tick that ends it.
#include <string>
#include <utility>
#include <vector>

namespace quor::gw {
class IEventLogger;
}

namespace quor::tal2::world {

class IObject;
class IPlayer;

// The run's event log; null while none is open.
gw::IEventLogger* packEventLog();
// Pack use is recorded while an event log is open or statistics are recorded.
bool packUseRecorded();
// One event of the user's pack into the open log: the status (the rounds in the active magazine of the item,
// when it is an item with magazines) and the further parameters by name.
void logPackEvent(IPlayer* user, const std::string& event, const std::string& statusName, IObject* item,
    const std::vector<std::pair<std::string, std::string>>& params = {});

}  // namespace quor::tal2::world
