#pragma once
// The numbers replication puts on the wire or looks classes up by: the networkable kinds' class ids, which
// objects ask for when they attach their networkable; the message streams of a game packet; the game
// events' types and the kinds of the special game event. Server and clients must agree on each: never
// renumber one.

namespace quor::tal2::world {

// The networkable kinds, registered as "quor.tal2.world.Networkable." and the kind's name.
inline constexpr unsigned int CID_SimpleObjectNetworkable = 39000;
inline constexpr unsigned int CID_RotationalBundleNetworkable = 39001;
inline constexpr unsigned int CID_FreeCameraNetworkable = 39002;
inline constexpr unsigned int CID_GWSoldierNetworkable = 39003;
inline constexpr unsigned int CID_SpringNetworkable = 39004;
inline constexpr unsigned int CID_ItemNetworkable = 39005;
inline constexpr unsigned int CID_KitNetworkable = 39006;
inline constexpr unsigned int CID_PlayerControlObjectNetworkable = 39007;
inline constexpr unsigned int CID_ProjectileNetworkable = 39008;
inline constexpr unsigned int CID_FireArmsNetworkable = 39009;
inline constexpr unsigned int CID_ControlPointNetworkable = 39010;
inline constexpr unsigned int CID_EngineNetworkable = 39011;
inline constexpr unsigned int CID_ObjectiveNetworkable = 39012;

}  // namespace quor::tal2::world

namespace quor::gw {

// The stream managers of a connection in the order it registers them: a stream's id is its bit in the
// manager mask of a game packet.
enum class StreamManagerId : int {
    PlayerActions = 0,
    GameEvents = 1,
    Ghosts = 2,
    Downloads = 3,
};

// The type of a game event, its first 7 bits on the wire; the numbers missing here are never sent.
enum class GameEventType : int {
    AckEvent = 2,
    DebugEvent = 3,
    SimulationEvent = 4,
    CreateMultipleObjectsEvent = 5,
    DestroyObjectEvent = 6,
    CreateObjectEvent = 7,
    CreatePlayerEvent = 8,
    SetDefaultVehicleEvent = 9,
    SetVehicleEvent = 10,
    ExitVehicleEvent = 11,
    DestroyPlayerEvent = 12,
    SetPlayerNameEvent = 13,
    SetTempCameraEvent = 14,
    ConnectionTypeEvent = 15,
    UpdateRateEvent = 16,
    CreatePlayerAckEvent = 17,
    VoteEvent = 18,
    MapEvent = 19,
    ChallengeEvent = 20,
    ChallengeResponseEvent = 21,
    GameRulesEvent = 22,
    WelcomeMsgEvent = 23,
    ResetMapEvent = 24,
    CheckSumEvent = 25,
    ServerInfoEvent = 26,
    ServerInfoEvent2 = 27,
    FlagHolderEvent = 30,
    HandlePickupEvent = 35,
    GameStatusEvent = 36,
    ControlPointCapturedEvent = 37,
    ReqScoutCameraEvent = 38,
    SpecialGameEvent = 39,
    ChatFragmentEvent = 40,
    TimerSyncEvent = 41,
    ScoreMsgEvent = 42,
    SpawnRequestEvent = 47,
    StatsKillsEvent = 48,
    StatsShotsEvent = 49,
    StatsHitsEvent = 50,
    SuicideEvent = 51,
    DataBaseCompleteEvent = 52,
    DatabaseCompleteAckEvent = 53,
    SetLevelEvent = 54,
    SessionIdEvent = 55,
    SetTeamEvent = 57,
    RadioMessageEvent = 58,
    TriggerObjectSpawnerEvent = 59,
    HitFromPosEvent = 60,
    RemoteCommandEvent = 61,
    ChangeKitEvent = 62,
    DownloadManagerEvent = 63,  // the download stream's own; no maker builds it
};

// The kind a special game event carries (2 bits): the server tells one client to play its refill sound or
// shows a hit; a client asks to forgive or punish the last team kill against it.
enum class SpecialGameEventType : int {
    RefillAmmo = 0,
    HitIndication = 1,
    TeamKillForgive = 2,
    TeamKillPunish = 3,
};

}  // namespace quor::gw
