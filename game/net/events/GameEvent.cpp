/*
 * Puts the type in front of an event's fields, supplies the memory events live in and finds the
 * maker for a type. A sender calls serialize, which writes the type and leaves the rest to the
 * class's writeFields; a receiver reads that type itself, gets the maker from getEventMaker and
 * calls deSerialize on the event it makes. The maker's new expression ends in operator new here,
 * so initMemory has to run before the first event is made.
 */
#include "game/net/events/GameEvent.h"

#include "core/Debug.h"
#include "core/MemoryPool.h"
#include "io/net/BitStream.h"

#include <cstring>
#include <ostream>

namespace quor::gw {

using quor::tal2::IMemoryPool;
using quor::tal2::io::BitStream;

// Holds one reference to the current pool, besides the one that each live block holds.
IMemoryPool* GameEvent::mMemoryPool = nullptr;

namespace {

// Room for 1024 blocks: 262144 / 256.
constexpr int kPoolBytes = 262144;

struct TypeName {
    GameEventType type;
    const char* name;
};

// The names follow no single pattern (SimulationEvent loses its suffix, CheckSumEvent keeps it),
// so they cannot be built from the enumerators. A type left out, such as ResetMapEvent, prints as
// "GENone".
constexpr TypeName kTypeNames[] = {
    {GameEventType::AckEvent, "GEAckEvent"},
    {GameEventType::DebugEvent, "GEDebugEvent"},
    {GameEventType::SimulationEvent, "GESimulation"},
    {GameEventType::CreateMultipleObjectsEvent, "GECreateMultipleObjects"},
    {GameEventType::DestroyObjectEvent, "GEDestroyObject"},
    {GameEventType::CreateObjectEvent, "GECreateObject"},
    {GameEventType::CreatePlayerEvent, "GECreatePlayer"},
    {GameEventType::SetDefaultVehicleEvent, "GESetDefaultVehicle"},
    {GameEventType::SetVehicleEvent, "GESetVehicle"},
    {GameEventType::ExitVehicleEvent, "GEExitVehicle"},
    {GameEventType::DestroyPlayerEvent, "GEDestroyPlayer"},
    {GameEventType::SetPlayerNameEvent, "GESetPlayerName"},
    {GameEventType::SetTempCameraEvent, "GESetTempCamera"},
    {GameEventType::ConnectionTypeEvent, "GEConnectionType"},
    {GameEventType::UpdateRateEvent, "GEUpdateRate"},
    {GameEventType::CreatePlayerAckEvent, "GECreatePlayerAck"},
    {GameEventType::VoteEvent, "GEVote"},
    {GameEventType::MapEvent, "GEMap"},
    {GameEventType::ChallengeEvent, "GEChallenge"},
    {GameEventType::ChallengeResponseEvent, "GEChallengeResponse"},
    {GameEventType::CheckSumEvent, "GECheckSumEvent"},
    {GameEventType::ServerInfoEvent, "GEServerInfoEvent"},
    {GameEventType::ServerInfoEvent2, "GEServerInfoEvent2"},
    {GameEventType::FlagHolderEvent, "GEFlagHolder"},
    {GameEventType::HandlePickupEvent, "GEHandlePickup"},
    {GameEventType::GameStatusEvent, "GEGameStatus"},
    {GameEventType::ControlPointCapturedEvent, "GEControlPointCaptured"},
    {GameEventType::ChatFragmentEvent, "GEChatFragment"},
    {GameEventType::ScoreMsgEvent, "GEScoreMsg"},
    {GameEventType::SpawnRequestEvent, "GESpawnRequest"},
    {GameEventType::StatsKillsEvent, "GEStatsKills"},
    {GameEventType::StatsShotsEvent, "GEStatsShots"},
    {GameEventType::StatsHitsEvent, "GEStatsHits"},
    {GameEventType::SuicideEvent, "GESuicide"},
    {GameEventType::DataBaseCompleteEvent, "GEDatabaseComplete"},
    {GameEventType::DatabaseCompleteAckEvent, "GEDatabaseCompleteAck"},
    {GameEventType::SetLevelEvent, "GESetLevel"},
    {GameEventType::SetTeamEvent, "GESetTeam"},
    {GameEventType::RadioMessageEvent, "GERadioMessage"},
    {GameEventType::TriggerObjectSpawnerEvent, "GETriggerObjectSpawner"},
    {GameEventType::HitFromPosEvent, "GEHitFromPos"},
    {GameEventType::RemoteCommandEvent, "GERemoteCommand"},
};

// Reads back the pointer that operator new copied to the start of the block; block is the block's
// start, not the event's address.
IMemoryPool* poolOfBlock(const char* block) {
    IMemoryPool* pool = nullptr;
    std::memcpy(&pool, block, sizeof pool);
    return pool;
}

}  // namespace

bool GameEvent::serialize(BitStream* stream) {
    if (!stream)
        return false;
    stream->writeUnsigned(static_cast<unsigned int>(getType()), kTypeBits);
    const bool written = writeFields(*stream);
    // EventRows::write returns nothing, so a stream that ran full shows only in getError.
    if (!written || stream->getError()) {
        stream->resetError();
        return false;
    }
    return true;
}

bool GameEvent::deSerialize(BitStream* stream) {
    if (!stream)
        return false;
    const bool wellFormed = readFields(*stream);
    if (!wellFormed || stream->getError()) {
        stream->resetError();
        return false;
    }
    return true;
}

// Being noexcept, a null from here makes the new expression yield null without running the
// constructor, so whoever creates an event has to test for it. An event of 240 bytes still fits,
// one of 241 is refused.
void* GameEvent::operator new(std::size_t size) noexcept {
    if (!mMemoryPool || size > kMaxEventSize) {
        quor::tal2::Debug(quor::tal2::DebugType::Error) << "mem err";
        return nullptr;
    }
    auto* block = static_cast<char*>(mMemoryPool->alloc(kBlockSize));
    if (!block)
        return nullptr;
    // One reference per block keeps a replaced pool in existence until its last event is deleted.
    mMemoryPool->addRef();
    std::memcpy(block, &mMemoryPool, sizeof mMemoryPool);
    ++sAlive;
    // The event starts 16 bytes in, past the stored pointer; operator delete steps back by the
    // same amount.
    return block + kBlockHeader;
}

// The virtual destructor leads here also when an event is deleted through a StreamableEvent
// pointer.
void GameEvent::operator delete(void* event) noexcept {
    if (!event)
        return;
    char* block = static_cast<char*>(event) - kBlockHeader;
    IMemoryPool* pool = poolOfBlock(block);
    // The block goes back before the reference is dropped, since that reference may be the pool's
    // last.
    pool->free(block);
    pool->release();
    --sAlive;
}

// A local static is built on the first call, so makers can be registered even while other static
// objects are still being initialised.
std::map<GameEventType, GameEventMaker*>& GameEvent::mEventMakerMap() {
    static std::map<GameEventType, GameEventMaker*> makers;
    return makers;
}

bool GameEvent::registerEventMaker(GameEventType type, GameEventMaker* maker) {
    // emplace leaves an existing entry alone, so the first maker wins. The map stores the bare
    // pointer and owns nothing: a maker must outlive its entry.
    if (!mEventMakerMap().emplace(type, maker).second)
        quor::tal2::debugError() << "attempting to register an already registred type";
    return true;
}

GameEventMaker* GameEvent::getEventMaker(GameEventType type) {
    // find, not operator[], which would add a null maker for an unknown type and so block its
    // later registration.
    auto found = mEventMakerMap().find(type);
    return found == mEventMakerMap().end() ? nullptr : found->second;
}

void GameEvent::initMemory() {
    IMemoryPool* pool = quor::tal2::createMemoryPool(static_cast<int>(kBlockSize), kPoolBytes, false, 0);
    // Gives up only the reference held by mMemoryPool; blocks handed out earlier still hold
    // theirs.
    if (mMemoryPool)
        mMemoryPool->release();
    mMemoryPool = pool;
}

const char* gameEventTypeName(GameEventType type) {
    for (const TypeName& entry : kTypeNames)
        if (entry.type == type)
            return entry.name;
    return "GENone";
}

std::ostream& operator<<(std::ostream& out, GameEventType type) { return out << gameEventTypeName(type); }

}  // namespace quor::gw
