#include "game/matchmaking/ServerDataRecord.h"

namespace quor::matchmaking {

std::string ServerDataRecord::getStringData(int type, int index, const std::string& key) const {
    const ServerDataMap& map = getMapFromKey(type);
    auto found = map.find({index, key});
    return found == map.end() ? std::string() : found->second;
}

}  // namespace quor::matchmaking
