// The registration of every game event type's maker.
#include "game/net/events/GameEvents.h"

namespace quor::gw {

namespace {

// Naming m_registerThis is what instantiates the maker of E. It has static storage, so the pointer
// kept in the map stays valid while the program runs.
template <class E>
void registerMaker(GameEventType type) {
    GameEvent::registerEventMaker(type, &GameEventMakerMaker<E>::m_registerThis);
}

}  // namespace

// Fills the map that getEventMaker searches. A type without a line here has no maker, so an
// incoming event of that type cannot be created. A second call changes no maker but reports each
// type again and replaces the pool.
void GameEvent::initEvents() {
    using T = GameEventType;
    // Class and type are given separately and nothing here compares them, so each line must name
    // the same event twice; a mismatch would have the receiver read one event's bits as another's
    // fields. The order of the lines is free, as the map is keyed by type.
    registerMaker<AckEvent>(T::AckEvent);
    registerMaker<DebugEvent>(T::DebugEvent);
    registerMaker<SimulationEvent>(T::SimulationEvent);
    registerMaker<CreateMultipleObjectsEvent>(T::CreateMultipleObjectsEvent);
    registerMaker<DestroyObjectEvent>(T::DestroyObjectEvent);
    registerMaker<CreateObjectEvent>(T::CreateObjectEvent);
    registerMaker<CreatePlayerEvent>(T::CreatePlayerEvent);
    registerMaker<SetDefaultVehicleEvent>(T::SetDefaultVehicleEvent);
    registerMaker<SetVehicleEvent>(T::SetVehicleEvent);
    registerMaker<ExitVehicleEvent>(T::ExitVehicleEvent);
    registerMaker<DestroyPlayerEvent>(T::DestroyPlayerEvent);
    registerMaker<SetPlayerNameEvent>(T::SetPlayerNameEvent);
    registerMaker<SetTempCameraEvent>(T::SetTempCameraEvent);
    registerMaker<ConnectionTypeEvent>(T::ConnectionTypeEvent);
    registerMaker<UpdateRateEvent>(T::UpdateRateEvent);
    registerMaker<CreatePlayerAckEvent>(T::CreatePlayerAckEvent);
    registerMaker<VoteEvent>(T::VoteEvent);
    registerMaker<MapEvent>(T::MapEvent);
    registerMaker<ChallengeEvent>(T::ChallengeEvent);
    registerMaker<ChallengeResponseEvent>(T::ChallengeResponseEvent);
    // This type and the next two have makers but no entry in kTypeNames, so they are logged as
    // "GENone".
    registerMaker<GameRulesEvent>(T::GameRulesEvent);
    registerMaker<WelcomeMsgEvent>(T::WelcomeMsgEvent);
    registerMaker<ResetMapEvent>(T::ResetMapEvent);
    registerMaker<CheckSumEvent>(T::CheckSumEvent);
    registerMaker<ServerInfoEvent>(T::ServerInfoEvent);
    registerMaker<ServerInfoEvent2>(T::ServerInfoEvent2);
    registerMaker<FlagHolderEvent>(T::FlagHolderEvent);
    registerMaker<HandlePickupEvent>(T::HandlePickupEvent);
    registerMaker<GameStatusEvent>(T::GameStatusEvent);
    registerMaker<ControlPointCapturedEvent>(T::ControlPointCapturedEvent);
    registerMaker<ReqScoutCameraEvent>(T::ReqScoutCameraEvent);
    registerMaker<SpecialGameEvent>(T::SpecialGameEvent);
    registerMaker<ChatFragmentEvent>(T::ChatFragmentEvent);
    registerMaker<TimerSyncEvent>(T::TimerSyncEvent);
    registerMaker<ScoreMsgEvent>(T::ScoreMsgEvent);
    registerMaker<SpawnRequestEvent>(T::SpawnRequestEvent);
    registerMaker<StatsKillsEvent>(T::StatsKillsEvent);
    registerMaker<StatsShotsEvent>(T::StatsShotsEvent);
    registerMaker<StatsHitsEvent>(T::StatsHitsEvent);
    registerMaker<SuicideEvent>(T::SuicideEvent);
    // DataBase here and Database in the next line are the enumerators' own spellings.
    registerMaker<DataBaseCompleteEvent>(T::DataBaseCompleteEvent);
    registerMaker<DatabaseCompleteAckEvent>(T::DatabaseCompleteAckEvent);
    registerMaker<SetLevelEvent>(T::SetLevelEvent);
    registerMaker<SessionIdEvent>(T::SessionIdEvent);
    registerMaker<SetTeamEvent>(T::SetTeamEvent);
    registerMaker<RadioMessageEvent>(T::RadioMessageEvent);
    registerMaker<TriggerObjectSpawnerEvent>(T::TriggerObjectSpawnerEvent);
    registerMaker<HitFromPosEvent>(T::HitFromPosEvent);
    registerMaker<RemoteCommandEvent>(T::RemoteCommandEvent);
    registerMaker<ChangeKitEvent>(T::ChangeKitEvent);
    // Can come last because registering only stores pointers to static makers and takes no block
    // from the pool.
    initMemory();
}

}  // namespace quor::gw
