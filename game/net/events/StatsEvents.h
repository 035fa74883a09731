#pragma once
// The statistics events a server sends when a game ends: per player and template the kills (48), the shots
// fired (49) and the hits (50), at most 10 entries per event.
#include "game/net/events/PlainEvent.h"

#include <array>
#include <map>
#include <vector>

namespace quor::gw {

// One template's count.
struct StatsEntry {
    unsigned int templateId = 0;
    unsigned short count = 0;
};

template <GameEventType Type>
class StatsEvent final : public PlainEvent<StatsEvent<Type>, Type> {
public:
    static constexpr int kEntries = 10;
    using Entry = StatsEntry;

    static const EventRows<StatsEvent>& rows();

    // The number of valid entries - 1.
    unsigned char mLastEntryIndex = 0;
    unsigned char mPlayerId = 0;
    // All ten on the wire, the unused ones zero.
    std::array<Entry, kEntries> mEntries{};
};

using StatsKillsEvent = StatsEvent<GameEventType::StatsKillsEvent>;
using StatsShotsEvent = StatsEvent<GameEventType::StatsShotsEvent>;
using StatsHitsEvent = StatsEvent<GameEventType::StatsHitsEvent>;

// The events of one player's map of template to count, in key order, 10 entries each; none for an empty map.
template <GameEventType Type>
std::vector<StatsEvent<Type>> makeStatsEvents(int playerId, const std::map<unsigned int, unsigned short>& counts);

}  // namespace quor::gw
