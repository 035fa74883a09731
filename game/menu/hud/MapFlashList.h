#pragma once
// The players whose map icons flash (radio senders): each entry counts the flash cycles it has left; one id may
// stand several times.
#include <utility>
#include <vector>

namespace quor::gw {

class MapFlashList {
public:
    void add(int playerId, float count) { mEntries.emplace_back(playerId, count); }
    // One cycle over: every count less one, the spent entries gone.
    void decrease();
    // The first entry of the id has cycles left; a spent one found first is removed (with its equals).
    bool shouldFlash(int playerId);
    void clear() { mEntries.clear(); }
    bool empty() const { return mEntries.empty(); }

private:
    std::vector<std::pair<int, float>> mEntries;
};

}  // namespace quor::gw
