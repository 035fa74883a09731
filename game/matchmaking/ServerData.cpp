/*
 * Selects one of five maps by type, sending a type outside 0 to 4 to map 0, and reads values from
 * it.
 */
#include "game/matchmaking/ServerData.h"

namespace quor::matchmaking {

ServerData::KeyMapType& ServerData::getMapFromKey(int type) { return mMaps[type >= 0 && type < 5 ? type : 0]; }

const ServerData::KeyMapType& ServerData::getMapFromKey(int type) const {
    return mMaps[type >= 0 && type < 5 ? type : 0];
}

std::string ServerData::getStringData(int type, int index, const std::string& key) const {
    const KeyMapType& map = getMapFromKey(type);
    // operator[] would add an empty entry.
    auto found = map.find({index, key});
    return found == map.end() ? std::string() : found->second;
}

}  // namespace quor::matchmaking
