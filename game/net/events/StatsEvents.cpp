/*
 * Lays out the statistics events for the wire and splits one player's counts over as many of them
 * as are needed. The last entry index goes first, then the player id and the entries, whose own
 * fields come from a second table. One template serves kills, shots and hits.
 */
#include "game/net/events/StatsEvents.h"

namespace quor::gw {

namespace {

using namespace fields;

const EventRows<StatsEntry>& entryRows() {
    static const EventRows<StatsEntry> rows{field<&StatsEntry::templateId, Bits<32>>(),
        field<&StatsEntry::count, Bits<16>>()};
    return rows;
}

}  // namespace

template <GameEventType Type>
const EventRows<StatsEvent<Type>>& StatsEvent<Type>::rows() {
    using E = StatsEvent;
    static const EventRows<E> rows{
        field<&E::mLastEntryIndex, Bits<8>>(),
        field<&E::mPlayerId, Bits<8>>(),
        field<&E::mEntries, Each<Record<&entryRows>>>(),
    };
    return rows;
}

template <GameEventType Type>
std::vector<StatsEvent<Type>> makeStatsEvents(int playerId, const std::map<unsigned int, unsigned short>& counts) {
    std::vector<StatsEvent<Type>> events;
    // Starting out as full makes the first pair open an event. With 23 pairs the events end with
    // last indices 9, 9 and 2.
    int filled = StatsEvent<Type>::kEntries;
    for (const auto& [templateId, count] : counts) {
        if (filled == StatsEvent<Type>::kEntries) {
            events.emplace_back().mPlayerId = static_cast<unsigned char>(playerId);
            filled = 0;
        }
        StatsEvent<Type>& event = events.back();
        event.mEntries[filled] = {templateId, count};
        event.mLastEntryIndex = static_cast<unsigned char>(filled);
        ++filled;
    }
    return events;
}

// The template bodies are visible only here, so another event type needs its own instantiations
// below.
template class StatsEvent<GameEventType::StatsKillsEvent>;
template class StatsEvent<GameEventType::StatsShotsEvent>;
template class StatsEvent<GameEventType::StatsHitsEvent>;
template std::vector<StatsKillsEvent> makeStatsEvents<GameEventType::StatsKillsEvent>(
    int, const std::map<unsigned int, unsigned short>&);
template std::vector<StatsShotsEvent> makeStatsEvents<GameEventType::StatsShotsEvent>(
    int, const std::map<unsigned int, unsigned short>&);
template std::vector<StatsHitsEvent> makeStatsEvents<GameEventType::StatsHitsEvent>(
    int, const std::map<unsigned int, unsigned short>&);

}  // namespace quor::gw
