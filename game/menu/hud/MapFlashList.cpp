/*
 * Counts down the flash cycles of players' map icons and tells whether an id still has any.
 */
#include "game/menu/hud/MapFlashList.h"

#include <algorithm>

namespace quor::gw {

void MapFlashList::decrease() {
    for (auto& entry : mEntries)
        entry.second -= 1.0f;
    // A count of 2.5 goes 1.5, 0.5, -0.5, so it lasts three calls.
    std::erase_if(mEntries, [](const std::pair<int, float>& entry) { return entry.second <= 0.0f; });
}

bool MapFlashList::shouldFlash(int playerId) {
    auto found = std::find_if(mEntries.begin(), mEntries.end(),
        [playerId](const std::pair<int, float>& entry) { return entry.first == playerId; });
    if (found == mEntries.end())
        return false;
    if (found->second > 0.0f)
        return true;
    // Copied first, since erasing shifts the elements a reference would point into.
    const std::pair<int, float> spent = *found;
    std::erase(mEntries, spent);
    return false;
}

}  // namespace quor::gw
