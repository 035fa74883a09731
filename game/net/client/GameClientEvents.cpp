// The game client's reaction to the server's game events: the session and the level, objects and players,
// the rules, scores, statistics and votes.
#include "core/Debug.h"
#include "core/Locale.h"
#include "core/StringHelpers.h"
#include "game/api/ContentCheck.h"
#include "game/api/IScoreManager.h"
#include "game/api/ISetup.h"
#include "game/rules/ActionBuffer.h"
#include "game/net/events/ChatEvents.h"
#include "game/net/events/EventFields.h"
#include "game/net/events/GameEvent.h"
#include "game/net/events/ObjectEvents.h"
#include "game/net/events/PlayerEvents.h"
#include "game/net/events/RuleEvents.h"
#include "game/net/events/SessionEvents.h"
#include "game/net/events/SilentEvents.h"
#include "game/net/events/StatsEvents.h"
#include "game/net/ServerShows.h"
#include "game/net/client/ClientShows.h"
#include "game/net/client/GameClient.h"
#include "game/net/client/ServerNames.h"
#include "game/rules/GameWords.h"
#include "game/rules/GWPlayer.h"
#include "io/api/INetworkManager.h"
#include "world/api/INetworkable.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectSpawner.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IObjectiveManager.h"
#include "world/api/IPlayer.h"
#include "world/api/ISoldierSpeech.h"
#include "world/api/ISpawnPointManager.h"
#include "world/replication/ReplicationIds.h"

#include <algorithm>

namespace quor::gw {

using namespace quor::tal2;
using T = GameEventType;

namespace {

template <class E>
const E& as(const GameEvent& event) {
    return static_cast<const E&>(event);
}

template <class E>
void applyStats(GWPlayer* player, const GameEvent& event, void (GWPlayer::*set)(unsigned int, unsigned short)) {
    const auto& stats = as<E>(event);
    if (!player)
        return;
    const int count = std::min<int>(stats.mLastEntryIndex + 1, E::kEntries);
    for (int i = 0; i < count; ++i)
        (player->*set)(stats.mEntries[i].templateId, stats.mEntries[i].count);
}

void playSpawnerEffect(unsigned int spawnerId) {
    if (!world::objectManager)
        return;
    world::ObjectMap& spawners = world::objectManager->getObjectSpawnerMap();
    const auto found = spawners.find(spawnerId);
    if (found != spawners.end())
        if (world::IObjectSpawner* spawner = world::asObjectSpawner(found->second))
            spawner->playEffectOnObjectSpawner();
}

}  // namespace

bool GameClient::handleGameEventManagerEvent(GameEvent* event) {
    if (!event)
        return true;
    event->logInfo(false, 0);
    IGameEventManager* events = mConnection ? mConnection->getGameEventManager() : nullptr;
    switch (event->getType()) {
    case T::DebugEvent: {
        const int number = as<DebugEvent>(*event).mDebugNumber;
        if (mConnection) {
            if (number > mConnection->getLastDebugNumber() + 1)
                debugError() << "Debug Number out of range!!!!!";
            mConnection->setLastDebugNumber(number);
        }
        break;
    }
    case T::SimulationEvent:
        mSimulationActive = as<SimulationEvent>(*event).running();
        if (mLocalPlayer && mLocalPlayer->getActionBuffer())
            mLocalPlayer->getActionBuffer()->clear(0);
        mLastSentAction = 0;
        mLastCorrectedAction = -1;
        break;
    case T::CreateMultipleObjectsEvent: {
        const auto& create = as<CreateMultipleObjectsEvent>(*event);
        for (unsigned int i = 0; i < create.count(); ++i) {
            const auto id = static_cast<unsigned short>(create.firstNetworkId() + i);
            if (!createObject(create.templateId(), Pos3(0.0f, 0.0f, 0.0f), Vec3(0.0f, 0.0f, 0.0f), id))
                debugError() << "Failed to create requested multispawnedobject templ id" << create.templateId()
                             << " obj id" << create.firstNetworkId() << " index " << i;
        }
        break;
    }
    case T::DestroyObjectEvent:
        if (!destroyObjectById(as<DestroyObjectEvent>(*event).networkId()))
            debugError() << "Failed to destroy requested object";
        break;
    case T::CreateObjectEvent: {
        const auto& create = as<CreateObjectEvent>(*event);
        if (!createObject(create.mTemplateId, create.mPosition, create.mRotation, create.mNetworkId))
            debugError() << "Failed to create requested object templ id" << create.mTemplateId << " obj id "
                         << create.mNetworkId;
        break;
    }
    case T::CreatePlayerEvent:
        handleCreatePlayer(as<CreatePlayerEvent>(*event));
        break;
    case T::SetDefaultVehicleEvent: {
        const auto& set = as<SetDefaultVehicleEvent>(*event);
        GWPlayer* player = findPlayer(static_cast<unsigned char>(set.playerId()));
        if (player && player == mLocalPlayer)
            mTempCameraTime = -1.0f;
        if (player)
            setVehicle(static_cast<unsigned char>(player->getId()), set.networkId(), true);
        break;
    }
    case T::SetVehicleEvent: {
        const auto& set = as<SetVehicleEvent>(*event);
        if (GWPlayer* player = findPlayer(static_cast<unsigned char>(set.playerId()))) {
            IObject* ours = mLocalPlayer ? mLocalPlayer->getVehicle() : nullptr;
            if (player != mLocalPlayer && ours && ours->mNetworkable &&
                ours->mNetworkable->mNetworkId == set.networkId())
                showGameInfo(nameAndLocale(player->getName(), "ENTERED_YOUR_VEHICLE"), 0);
            setVehicle(static_cast<unsigned char>(player->getId()), set.networkId(), false);
        }
        break;
    }
    case T::ExitVehicleEvent: {
        const auto& exit = as<ExitVehicleEvent>(*event);
        if (GWPlayer* player = findPlayer(static_cast<unsigned char>(exit.playerId()))) {
            IObject* left = player->getVehicle();
            const bool ours = player != mLocalPlayer && mLocalPlayer && left && mLocalPlayer->getVehicle() == left;
            exitVehicle(player, exit.flag(), false);
            if (ours)
                showGameInfo(nameAndLocale(player->getName(), "LEFT_YOUR_VEHICLE"), 0);
        }
        break;
    }
    case T::DestroyPlayerEvent:
        destroyPlayer(static_cast<unsigned char>(as<DestroyPlayerEvent>(*event).playerId()));
        break;
    case T::SetPlayerNameEvent: {
        const auto& set = as<SetPlayerNameEvent>(*event);
        world::IPlayer* player = world::playerManager ? world::playerManager->getPlayerFromId(set.mPlayerId) : nullptr;
        if (!player)
            break;
        const std::string name = fields::textOf(set.mName);
        player->setName(name);
        if (player == world::playerManager->getLocalHumanPlayer())
            keepProfileName(name);
        break;
    }
    case T::SetTempCameraEvent:
        setTempCamera(as<SetTempCameraEvent>(*event).networkId());
        mTempCameraTime = -1.0f;
        break;
    case T::UpdateRateEvent:
        if (mConnection)
            mConnection->setServerUpdateRate(as<UpdateRateEvent>(*event).updateRate());
        break;
    case T::VoteEvent:
        handleVoteEvent(as<VoteEvent>(*event));
        break;
    case T::MapEvent: {
        const auto& entry = as<MapEvent>(*event);
        if (entry.mListed && setup)
            setup->addLevel(fields::textOf(entry.mLevel), gpmToString(static_cast<GamePlayMode>(entry.mGamePlayMode)),
                fields::textOf(entry.mMod));
        break;
    }
    case T::ChallengeEvent:
        if (mConnection && events) {
            mConnection->initChallengeString(as<ChallengeEvent>(*event).mChallenge.data());
            events->addEvent(ChallengeResponseEvent());
        }
        break;
    case T::GameRulesEvent: {
        const auto& rules = as<GameRulesEvent>(*event);
        mExternalViews = rules.mExternalViews;
        mAllowNoseCam = rules.mNoseCamera;
        setTimeLimit(rules.mTimeLimit);
        const int mode = getGamePlayMode();
        const float tickets = mode == GPM_CQ || mode == GPM_COOP ? 100.0f * rules.mTicketRatio : rules.mTicketRatio;
        showRules(rules.mCrossHairCenterPoint, 100.0f * rules.mSoldierFFRatio, tickets, !rules.mNoseCamera);
        break;
    }
    case T::WelcomeMsgEvent: {
        const auto& welcome = as<WelcomeMsgEvent>(*event);
        showWelcomeLine(welcome.mKind, fields::textOf(welcome.mMessage));
        break;
    }
    case T::ResetMapEvent: {
        const unsigned int server = as<ResetMapEvent>(*event).regression();
        const int ours = io::networkManager ? io::networkManager->regressNetworkableIds() : 0;
        if (getGamePlayMode() == GPM_OBJECTIVEMODE && world::objectiveManager)
            world::objectiveManager->reset();
        if (static_cast<unsigned int>(ours) != server)
            debugError() << " Client has invalid regressionstatus " << ours << " (server):" << server;
        break;
    }
    case T::ServerInfoEvent:
        handleServerInfo(fields::textOf(as<ServerInfoEvent>(*event).mModId));
        break;
    case T::ServerInfoEvent2:
        showServerName(fields::textOf(as<ServerInfoEvent2>(*event).mServerName));
        break;
    case T::FlagHolderEvent: {
        const auto& flag = as<FlagHolderEvent>(*event);
        if (GWPlayer* player = findPlayer(static_cast<unsigned char>(flag.playerId()))) {
            const bool team1 = player->getTeam() == 1;
            showFlagMessage(flag.flag() ? (team1 ? 0 : 1) : (team1 ? 7 : 6), player);
        }
        break;
    }
    case T::HandlePickupEvent:
        handlePickup(as<HandlePickupEvent>(*event).playerId(), as<HandlePickupEvent>(*event).networkId());
        break;
    case T::GameStatusEvent: {
        const auto& status = as<GameStatusEvent>(*event);
        if (status.mStatus == 3 && getGameStatus() == 2)
            hideScoreBoard();
        if (status.mStatus == GameStatusEvent::kServerRestart) {
            const std::string mod = fields::textOf(status.mNextLevel);
            if (!isSafeModName(mod)) {
                disconnectAfterPass(kReasonMapNotFound);
                break;
            }
            mReconnect = true;
            setReconnectPassword(fields::textOf(status.mReconnectPassword));
            if (setup)
                setup->setNextModForClientRestart(mod);
        }
        setGameStatus(status.mStatus);
        break;
    }
    case T::SpecialGameEvent:
        handleSpecialGameEvent(as<SpecialGameEvent>(*event).kind());
        break;
    case T::ChatFragmentEvent:
        if (IStringManager* strings = mConnection ? mConnection->getStringManager() : nullptr)
            strings->processReceivedEvent(static_cast<ChatFragmentEvent*>(event), -1);
        break;
    case T::TimerSyncEvent:
        setTimeLimit(as<TimerSyncEvent>(*event).timeLimit());
        break;
    case T::ScoreMsgEvent: {
        const auto& score = as<ScoreMsgEvent>(*event);
        handleScoreMessage(static_cast<int>(score.mKind), score.mScorerId, score.mVictimId, score.mWeaponTemplateId);
        break;
    }
    case T::StatsKillsEvent:
        applyStats<StatsEvent<T::StatsKillsEvent>>(
            findPlayer(as<StatsEvent<T::StatsKillsEvent>>(*event).mPlayerId), *event, &GWPlayer::setVehicleDestroyed);
        break;
    case T::StatsShotsEvent:
        applyStats<StatsEvent<T::StatsShotsEvent>>(
            findPlayer(as<StatsEvent<T::StatsShotsEvent>>(*event).mPlayerId), *event, &GWPlayer::setBulletsFired);
        break;
    case T::StatsHitsEvent:
        applyStats<StatsEvent<T::StatsHitsEvent>>(findPlayer(as<StatsEvent<T::StatsHitsEvent>>(*event).mPlayerId),
            *event, &GWPlayer::setBulletsGivingDamage);
        break;
    case T::DataBaseCompleteEvent: {
        const auto& database = as<DataBaseCompleteEvent>(*event);
        addManagerNetworkable(world::spawnPointManager, database.spawnPointManagerId());
        addManagerNetworkable(world::scoreManager, database.scoreManagerId());
        if (events)
            events->addEvent(DatabaseCompleteAckEvent());
        break;
    }
    case T::SetLevelEvent:
        handleSetLevel(as<SetLevelEvent>(*event));
        break;
    case T::SessionIdEvent:
        mUniqueSessionString = fields::textOf(as<SessionIdEvent>(*event).mSessionId);
        break;
    case T::SetTeamEvent: {
        const auto& team = as<SetTeamEvent>(*event);
        if (GWPlayer* player = findPlayer(static_cast<unsigned char>(team.playerId()))) {
            player->setTeam(team.team());
            if (team.team() == 1 || team.team() == 2)
                showGameInfo(nameAndLocale(player->getName(), "JOINED_THE") + L" " +
                                 locale.getWideLocale(team.team() == 2 ? "ALLIED_TEAM" : "AXIS_TEAM"),
                    team.team());
        }
        break;
    }
    case T::RadioMessageEvent: {
        const auto& radio = as<RadioMessageEvent>(*event);
        showRadio(findPlayer(static_cast<unsigned char>(radio.playerId())), radio.messageId(), radio.teamRadio());
        break;
    }
    case T::TriggerObjectSpawnerEvent:
        playSpawnerEffect(as<TriggerObjectSpawnerEvent>(*event).spawnerId());
        break;
    case T::HitFromPosEvent: {
        const auto& hit = as<HitFromPosEvent>(*event);
        showLocalHit(hit.sector(), static_cast<float>(hit.strength()) / 255.0f);
        break;
    }
    default:
        break;
    }
    return true;
}

bool GameClient::handleDownloadManagerEvent(DownloadManagerEvent*) { return true; }

void GameClient::handleSpecialGameEvent(SpecialGameEventType kind) {
    world::IPlayer* local = world::playerManager ? world::playerManager->getLocalHumanPlayer() : nullptr;
    if (kind == SpecialGameEventType::HitIndication) {
        if (GWPlayer* player = asGWPlayer(local))
            player->setSpecialEventTimer(1.0f);
    } else if (kind == SpecialGameEventType::RefillAmmo) {
        GWPlayer* player = asGWPlayer(local);
        if (world::ISoldierSpeech* soldier = world::getSoldierSpeech(player ? player->getDefaultVehicle() : nullptr))
            soldier->triggerRefillAmmoSound();
    }
}

void GameClient::addManagerNetworkable(IBase* manager, unsigned short networkId) {
    auto* networkable =
        manager ? static_cast<world::INetworkable*>(manager->queryInterface(world::IID_INetworkable)) : nullptr;
    if (!networkable)
        return;
    networkable->init(nullptr);
    if (io::networkManager)
        io::networkManager->addNetworkable(networkable, networkId);
}

}  // namespace quor::gw
