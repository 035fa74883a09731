#pragma once
// The statistics events a server sends when a game ends: per player and template the kills (48), the shots
// fired (49) and the hits (50), at most 10 entries per event.
#include "game/net/events/GameEvent.h"

#include <array>
#include <map>
#include <vector>

namespace quor::gw {

template <GameEventType Type>
class StatsEvent final : public GameEvent {
public:
    static constexpr int kEntries = 10;
    struct Entry {
        unsigned int templateId = 0;
        unsigned short count = 0;
    };

    GameEventType getType() const override { return Type; }

    // The number of valid entries - 1.
    unsigned char mLastEntryIndex = 0;
    unsigned char mPlayerId = 0;
    std::array<Entry, kEntries> mEntries{};

protected:
    bool writeFields(quor::tal2::io::BitStream& stream) const override;
    bool readFields(quor::tal2::io::BitStream& stream) override;
};

using StatsKillsEvent = StatsEvent<GameEventType::StatsKillsEvent>;
using StatsShotsEvent = StatsEvent<GameEventType::StatsShotsEvent>;
using StatsHitsEvent = StatsEvent<GameEventType::StatsHitsEvent>;

// The events of one player's map of template to count, in key order, 10 entries each; none for an empty map.
template <GameEventType Type>
std::vector<StatsEvent<Type>> makeStatsEvents(int playerId, const std::map<unsigned int, unsigned short>& counts);

}  // namespace quor::gw
