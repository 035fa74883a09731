// The game client's reaction to the server's game events: the session and the level, objects and players,
// the rules, scores, statistics and votes.
#include "core/Debug.h"
#include "core/Locale.h"
#include "core/StringHelpers.h"
#include "game/api/ContentCheck.h"
#include "game/api/GwMenu.h"
#include "game/api/ISetup.h"
#include "game/net/ActionBuffer.h"
#include "game/net/ChatEvents.h"
#include "game/net/EventFields.h"
#include "game/net/GameEvent.h"
#include "game/net/ObjectEvents.h"
#include "game/net/PlayerEvents.h"
#include "game/net/RuleEvents.h"
#include "game/net/SessionEvents.h"
#include "game/net/SilentEvents.h"
#include "game/net/StatsEvents.h"
#include "game/net/client/GameClient.h"
#include "game/net/client/ServerNames.h"
#include "game/rules/GWPlayer.h"
#include "io/api/INetworkManager.h"
#include "platform/mac/Charsets.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayer.h"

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
            if (number > mConnection->mLastDebugNumber + 1)
                debugError() << "Debug Number out of range!!!!!";
            mConnection->mLastDebugNumber = number;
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
            setVehicle(player, set.networkId(), true);
        break;
    }
    case T::SetVehicleEvent: {
        const auto& set = as<SetVehicleEvent>(*event);
        if (GWPlayer* player = findPlayer(static_cast<unsigned char>(set.playerId()))) {
            IObject* ours = mLocalPlayer ? mLocalPlayer->getVehicle() : nullptr;
            if (player != mLocalPlayer && ours && ours->mNetworkable && gwMenu &&
                ours->mNetworkable->mNetworkId == set.networkId())
                gwMenu->outputGameInfoMessage(PSL::WidenWindows1252(player->getName()) + L" " +
                                                  locale.getWideLocale("ENTERED_YOUR_VEHICLE"),
                    0);
            setVehicle(player, set.networkId(), false);
        }
        break;
    }
    case T::ExitVehicleEvent: {
        const auto& exit = as<ExitVehicleEvent>(*event);
        if (GWPlayer* player = findPlayer(static_cast<unsigned char>(exit.playerId()))) {
            IObject* left = player->getVehicle();
            const bool ours = player != mLocalPlayer && mLocalPlayer && left && mLocalPlayer->getVehicle() == left;
            exitVehicle(player, exit.flag(), false);
            if (ours && gwMenu)
                gwMenu->outputGameInfoMessage(PSL::WidenWindows1252(player->getName()) + L" " +
                                                  locale.getWideLocale("LEFT_YOUR_VEHICLE"),
                    0);
        }
        break;
    }
    case T::DestroyPlayerEvent:
        destroyPlayer(static_cast<unsigned char>(as<DestroyPlayerEvent>(*event).playerId()));
        break;
    case T::SetPlayerNameEvent: {
        const auto& name = as<SetPlayerNameEvent>(*event);
        if (GWPlayer* player = findPlayer(name.mPlayerId))
            player->setName(fields::textOf(name.mName));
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
        break;
    }
    case T::ServerInfoEvent:
        handleServerInfo(fields::textOf(as<ServerInfoEvent>(*event).mModId));
        break;
    case T::GameStatusEvent: {
        const auto& status = as<GameStatusEvent>(*event);
        if (status.mStatus == GameStatusEvent::kServerRestart) {
            const std::string mod = fields::textOf(status.mNextLevel);
            if (!isSafeModName(mod)) {
                disconnectPending(kReasonMapNotFound);
                mPendingDisconnectReason = kReasonMapNotFound;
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
        if (as<SpecialGameEvent>(*event).mValues[0] == 1 && mLocalPlayer)
            mLocalPlayer->mSpecialEventTimer = 1.0f;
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
    case T::DataBaseCompleteEvent:
        if (events)
            events->addEvent(DatabaseCompleteAckEvent());
        break;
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
            if (gwMenu && (team.team() == 1 || team.team() == 2))
                gwMenu->outputGameInfoMessage(PSL::WidenWindows1252(player->getName()) + L" " +
                                                  locale.getWideLocale("JOINED_THE") + L" " +
                                                  locale.getWideLocale(team.team() == 2 ? "ALLIED_TEAM" : "AXIS_TEAM"),
                    team.team());
        }
        break;
    }
    default:
        break;
    }
    return true;
}

bool GameClient::handleDownloadManagerEvent(DownloadManagerEvent*) { return true; }

void GameClient::handleServerInfo(const std::string& mod) {
    if (!isSafeModName(mod)) {
        disconnectPending(kReasonMapNotFound);
        mPendingDisconnectReason = kReasonMapNotFound;
        return;
    }
    const std::vector<std::string> mods = setup ? setup->getCustomGameModIds() : std::vector<std::string>();
    const auto listed = std::find_if(mods.begin(), mods.end(), [&](const std::string& id) {
        return equalsIgnoreCase(id, mod);
    });
    if (listed == mods.end()) {
        disconnectPending(kReasonMapNotFound);
        mPendingDisconnectReason = kReasonMapNotFound;
        return;
    }
    if (equalsIgnoreCase(setup->getModId(), mod))
        return;
    if (!relaunchIntoMod(*listed)) {
        disconnectPending(kReasonDisconnected);
        mPendingDisconnectReason = kReasonDisconnected;
    }
}

bool GameClient::relaunchIntoMod(const std::string& mod) {
    if (!isHostAddress(mServerAddress) || !setup)
        return false;
    setup->setJoinPasswordForRestart(mPassword);
    setup->restartTarvosexe("+joinServer " + mServerAddress + " +isInternet 1", mod);
    return true;
}

void GameClient::handleSetLevel(const SetLevelEvent& event) {
    const std::string text = fields::textOf(event.mLevelPath);
    const std::string mod = fields::textOf(event.mStartupScript);
    const std::optional<io::GamePath> level = serverLevelPath(text);
    if (!level || !isSafeModName(mod)) {
        debugError() << "Level path or mod from the server refused: " << text << " " << mod;
        disconnect(kReasonMapNotFound);
        return;
    }
    mGameLevelPath = level->str();
    if (setup)
        setup->setClientLevelPath(mGameLevelPath);
    mModName = mod;
    if (mDisconnectPending)
        return;
    if (!findLevelArchive(mGameLevelPath)) {
        disconnect(kReasonMapNotFound);
        return;
    }
    setTimeAllowedOutSideWorld(event.mTimeAllowedOutSideWorld);
    mMaxNameTagDistance = static_cast<float>(event.mNameTagDistance);
    mMaxNameTagDistanceScope = static_cast<float>(event.mNameTagDistanceScope);
    mTickets = {event.mTicketsTeam1, event.mTicketsTeam2};
    mMinNrOfPlayers = event.mMinNrOfPlayers;
    setGamePlayMode(static_cast<int>(event.mGamePlayMode));
    setTimeLimit(event.mTimeLimit);
    load();
    if (IGameEventManager* events = mConnection ? mConnection->getGameEventManager() : nullptr)
        events->addEvent(AckEvent(challengeWord(mConnection->getChallenge()) ^ kContentCheckKey ^ mContentChecksum));
    if (setup)
        setup->updateBloodStatus();
}

}  // namespace quor::gw
