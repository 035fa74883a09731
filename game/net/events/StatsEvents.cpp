#include "game/net/events/StatsEvents.h"

#include "io/net/BitStream.h"

namespace quor::gw {

using quor::tal2::io::BitStream;

template <GameEventType Type>
bool StatsEvent<Type>::writeFields(BitStream& stream) const {
    stream.writeUnsigned(mLastEntryIndex, 8);
    stream.writeUnsigned(mPlayerId, 8);
    for (const Entry& entry : mEntries) {
        stream.writeUnsigned(entry.templateId, 32);
        stream.writeUnsigned(entry.count, 16);
    }
    return true;
}

template <GameEventType Type>
bool StatsEvent<Type>::readFields(BitStream& stream) {
    mLastEntryIndex = static_cast<unsigned char>(stream.readUnsigned(8));
    mPlayerId = static_cast<unsigned char>(stream.readUnsigned(8));
    for (Entry& entry : mEntries) {
        entry.templateId = stream.readUnsigned(32);
        entry.count = static_cast<unsigned short>(stream.readUnsigned(16));
    }
    return true;
}

template <GameEventType Type>
std::vector<StatsEvent<Type>> makeStatsEvents(int playerId, const std::map<unsigned int, unsigned short>& counts) {
    std::vector<StatsEvent<Type>> events;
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
