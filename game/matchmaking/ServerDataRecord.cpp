/*
 * Stores and reads a server's values, counting real changes so that callers can compare revisions
 * instead of contents.
 */
#include "game/matchmaking/ServerDataRecord.h"

namespace quor::matchmaking {

void ServerDataRecord::addData(int type, int index, const std::string& key, const std::string& value) {
    // try_emplace leaves an existing value alone, so the old text can still be compared.
    auto [at, added] = mMaps[mapIndex(type)].try_emplace({index, key}, value);
    if (!added && at->second == value)
        return;
    at->second = value;
    ++mRevision;
}

std::string ServerDataRecord::getStringData(int type, int index, const std::string& key) const {
    const ServerDataMap& map = getMapFromKey(type);
    auto found = map.find({index, key});
    return found == map.end() ? std::string() : found->second;
}

}  // namespace quor::matchmaking
