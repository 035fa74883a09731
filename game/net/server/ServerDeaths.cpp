// Ending a life on the server: the death's score, the flag and kit dropped, the death camera, the soldier
// destroyed, the wait until the next spawn, the tickets, team balance and the bots.
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IBotManager.h"
#include "game/api/GWGameMode.h"
#include "game/api/GameStatus.h"
#include "game/api/IArmor.h"
#include "game/api/IScoreManager.h"
#include "game/api/ISetup.h"
#include "game/net/server/ServerDeaths.h"

#include "game/net/server/GameServerSettings.h"
#include "game/net/server/ServerCombat.h"
#include "game/net/server/ServerKicks.h"
#include "game/net/server/ServerObjects.h"
#include "game/net/server/ServerPlayers.h"
#include "game/net/server/ServerRound.h"
#include "game/net/server/ServerScore.h"
#include "game/net/server/ServerStatus.h"
#include "game/net/server/ServerTriggers.h"
#include "game/net/server/ServerVehicles.h"
#include "game/net/ServerRuleObjects.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/GameState.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IItemContainer.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IPlayer.h"
#include "world/api/ISoldierKit.h"
#include "world/api/ISoldierView.h"
#include "world/game/objective/ObjectiveManager.h"
#include "world/object/ObjectSearch.h"
#include "world/template/FreeCamera.h"

#include <cmath>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Speeds up to this count as standing still for the death camera, which then takes the vehicle's
// own transformation.
constexpr float kMinMotion = 0.05f;
// Single-precision epsilon, 2 to the power -23; it serves both as the least usable vector length
// and as the tolerance when comparing a dot product with 1 or -1.
constexpr float kShortest = 1.1920928955078125e-7f;
// Added to the hit points left, so the damage dealt exceeds them by a wide margin: armour at 30
// gets 100030.
constexpr float kKillMargin = 100000.0f;
// Sits just above the low byte of a team killer record, which holds the killer's player id; 0x105
// is a pending kill by player 5.
constexpr unsigned int kPendingBit = 0x100;
constexpr world::TemplateMessage kLeaveMessage{5};
constexpr world::TemplateMessage kDeathMessage{3};

bool roundOver(int status) { return status == GSEndGame || status == GSServerRestart; }

// Null without a score manager or for a team other than 1 and 2, so callers must test the result.
world::TeamScore* deathTeamScore(int team) {
    return world::scoreManager && (team == 1 || team == 2)
               ? world::scoreManager->getTeamScore(static_cast<unsigned int>(team))
               : nullptr;
}

}  // namespace

// With waves, take wave time 5, window 3 and time to next wave 20. A countdown of 12 is above 5
// and is the wait itself; a countdown of 4 is too close, so the wait runs on to the next wave: 4 +
// 3 + 20 = 27.
float ServerDeaths::respawnDelay(const GameServerRoundSettings& round, float waveCountdown, float penaltyFactor,
    int pendingTeamKills) {
    float t = round.spawnDelay;
    if (round.spawnWaves) {
        t = waveCountdown > round.spawnWaveTime ? waveCountdown
                                                : waveCountdown + round.spawnWaveWindow + round.timeToNextWave;
        // Penalties are rounded up to whole wave cycles: factor 0.5 with 3 pending kills gives
        // ceil(1.5) = 2, so with the numbers above 2 * 25 = 50 seconds are added. Without waves
        // pending kills cost no time.
        t += (round.timeToNextWave + round.spawnWaveTime) *
             std::ceil(penaltyFactor * static_cast<float>(pendingTeamKills));
    }
    return t < 0.0f ? 0.0f : t > 127.0f ? 127.0f : t;
}

Mat4 ServerDeaths::deathCameraTransformation(world::IObject* vehicle) {
    Mat4 m;
    m.setIdentity();
    if (!vehicle)
        return m;
    // A vehicle without a physics node counts as motionless, and so does a null one's caller get
    // the identity before this point is reached.
    const Vec3 v = vehicle->getPhysicsNode() ? vehicle->getPhysicsNode()->getPositionalSpeed() : Vec3();
    const Pos3 p = vehicle->getAbsolutePosition();
    if (v.getMagnitude() <= kMinMotion)
        return vehicle->getAbsoluteTransformation();
    // The camera stands a quarter of a second of travel behind the vehicle and looks at where it
    // will be in one second. At the origin with speed (0, 0, 8) it stands at (0, 0, -2) and looks
    // along (0, 0, 10), normalised to (0, 0, 1).
    const Vec3 behind = Vec3(p) - v * 0.25f;
    Vec3 forward = (Vec3(p) + v) - behind;
    if (forward.getMagnitude() < kShortest)
        return m;
    forward.normalize();
    m.at(2) = forward;
    const float up = forward.dot(Vec3(0.0f, 1.0f, 0.0f));
    // Motion straight up or down is parallel to the world's up axis; the cross product would have
    // no length and could not be normalised.
    if (std::fabs(up - 1.0f) >= kShortest && std::fabs(up + 1.0f) >= kShortest) {
        Vec3 right;
        right.cross(Vec3(0.0f, 1.0f, 0.0f), forward);
        right.normalize();
        Vec3 top;
        top.cross(forward, right);
        top.normalize();
        m.at(0) = right;
        m.at(1) = top;
        m.at(3) = behind;
    }
    return m;
}

// Does nothing when the default camera is missing or is not a FreeCamera, as the cast then gives
// null.
void ServerDeaths::setDeathCameraOf(GWPlayer& player, bool on, world::IObject* object) {
    if (auto* camera = dynamic_cast<world::FreeCamera*>(player.getDefaultCamera()))
        camera->setDeathCamera(on, object);
}

// Works from the soldier and vehicle the player had at the moment of death, then moves the player
// to its camera, and only afterwards destroys the soldier and settles wait, tickets and balance.
void ServerDeaths::kill(GWPlayer* player, bool noMessage) {
    if (!player || !player->getIsAlive())
        return;
    // Cleared before anything else, so a step below that leads back here for the same player ends
    // at the check above and the death is not scored twice.
    player->setIsAlive(false);
    mParts.score.handleScore(player, noMessage ? world::SMDeathNoMsg : world::SMDeath, nullptr, -1, -1);
    // Both are read before exit and enter below change what the player occupies; the later steps
    // need the old ones. On foot the two are the same object.
    world::IObject* soldier = player->getDefaultVehicle();
    world::IObject* vehicle = player->getVehicle();
    // The flag has to leave the soldier's item slot while the soldier still exists. The player set
    // as tagPlayerId is left out of this drop.
    if (player->getCarriesFlag() && player->getId() != mParts.settings.tagPlayerId && soldier)
        if (auto* items =
                static_cast<world::IItemContainerObject*>(soldier->queryInterface(world::IID_IItemContainerObject)))
            if (auto* flag = dynamic_cast<world::IPlayerObject*>(items->getItem(kFlagSlot)))
                mParts.triggers.handleDrop(flag, player, dynamic_cast<world::IPlayerObject*>(soldier));

    if (world::IObject* camera = player->getDefaultCamera())
        camera->setAbsoluteTransformation(deathCameraTransformation(vehicle));

    const bool soldierKind = world::hasTemplateClass(soldier, world::CID_GWSoldierTemplate);
    if (world::ISoldierKit* carrier = world::getSoldierKit(soldier)) {
        // The kit is looked up before dropKit, while the carrier can still name it.
        world::IObject* kit = world::objectFromAnyGrid(carrier->getKitId());
        carrier->dropKit();
        // A kit is left lying only when the player died on foot; one dropped by a player inside
        // another vehicle is destroyed, by network id if it has one.
        if (kit && vehicle != soldier) {
            if (kit->mNetworkable)
                mParts.objects.destroy(kit->mNetworkable->mNetworkId);
            else
                mParts.objects.destroy(kit);
        }
    }

    if (vehicle) {
        vehicle->handleMessage(kLeaveMessage, nullptr);
        vehicle->handleMessage(kDeathMessage, nullptr);
    }
    setDeathCameraOf(*player, true, vehicle);
    mParts.vehicles.exit(player, false);
    if (player->getDefaultCamera())
        mParts.vehicles.enter(player, player->getDefaultCamera(), true, false);

    // Once the round has ended the soldier is left standing. Otherwise it is destroyed through its
    // armour by ordinary damage, unless that armour is already destroyed.
    if (!roundOver(mParts.status.get()) && soldierKind) {
        if (world::IArmor* armour = rules::armourAbove(soldier); armour && !armour->isDestroyed())
            mParts.combat.giveDamage(soldier, armour->getHitPoints() + kKillMargin, -1, -1, -1, Pos3(0.0f, 0.0f, 0.0f),
                -1, false, true);
        if (!player->getIsRemote())
            if (auto* view = dynamic_cast<world::ISoldierView*>(soldier))
                view->setFirstPerson(false);
    }

    // Must come before the pending team kills are reset below, since they lengthen this wait.
    player->setRespawnTime(respawnDelay(mParts.round, mParts.serverRound.waveCountdown(),
        mParts.settings.spawnDelayPenaltyForTK, player->getPendingTeamKills()));
    // The penalty has now been served, so the killer's count goes to zero and each victim's record
    // of this killer loses its pending bit: 0x105 becomes 0x005, still naming player 5. Negative
    // records are skipped first, because -1 masked with 0xFF would read as player 255.
    if (mParts.round.spawnWaves) {
        player->setPendingTeamKills(0);
        if (world::playerManager)
            for (world::IPlayer* other : world::playerManager->getPlayers())
                if (GWPlayer* victim = asGWPlayer(other); victim && victim->getTeamKillerRecord() >= 0 &&
                                                          (victim->getTeamKillerRecord() & 0xFF) == player->getId())
                    victim->setTeamKillerRecord(victim->getTeamKillerRecord() & ~static_cast<int>(kPendingBit));
    }
    if (!roundOver(mParts.status.get()))
        takeDeathTickets(*player);
    balanceAfterDeath(*player);
}

// In GPM_CQ and GPM_COOP a death costs one ticket, except that a human in a single player game
// costs the configured number. In GPM_OBJECTIVEMODE the objectives decide, separately for defender
// and attacker, whether the death costs that number. Other modes take none.
void ServerDeaths::takeDeathTickets(GWPlayer& player) {
    const int team = player.getTeam();
    const int mode = mParts.game.mode;
    const int perDeath = mParts.settings.ticketLosePerDeath;
    if (mode == GPM_CQ || mode == GPM_COOP) {
        const bool single = setup && setup->getGameMode() == GMSingle;
        if (world::TeamScore* score = deathTeamScore(team))
            score->subTicket(single && !player.getIsAIPlayer() ? perDeath : 1);
    } else if (mode == GPM_OBJECTIVEMODE && (team == 1 || team == 2)) {
        world::ObjectiveManager* objectives = world::ObjectiveManager::current();
        if (!objectives)
            return;
        const bool defender = team == objectives->getDefender();
        if (defender ? objectives->getDefenderLoseTicketsOnDeath() : objectives->getAttackerLoseTicketsOnDeath())
            mParts.serverRound.loseStartTickets(team, perDeath);
    }
}

// Humans, and everyone when no AI level is set, go through the team balance; bots go through the
// retirement check below it.
void ServerDeaths::balanceAfterDeath(GWPlayer& player) {
    if (!world::playerManager)
        return;
    const GameServerSettings& settings = mParts.settings;
    const bool over = roundOver(mParts.status.get());
    if (!player.getIsAIPlayer() || !mParts.game.aiLevel) {
        if (over || !settings.autoBalanceTeam || player.getIsAIPlayer())
            return;
        // Indexed by team number, so slot 0 stays unused. A difference of one is tolerated: 5
        // against 4 changes nothing, 6 against 4 moves the player who just died.
        int counts[3] = {0, 0, 0};
        for (world::IPlayer* other : world::playerManager->getPlayers())
            if (GWPlayer* p = asGWPlayer(other); p && (p->getTeam() == 1 || p->getTeam() == 2))
                ++counts[p->getTeam()];
        if (std::abs(counts[1] - counts[2]) > 1)
            mParts.players.setTeam(&player,
                world::playerManager->getTeamToAddPlayer(settings.teamRatio[0], settings.teamRatio[1]));
        return;
    }
    // Reported even when the round is over, unlike the retirement that follows.
    if (ai::botManager)
        ai::botManager->setBotIsDead(player.getId());
    if (over)
        return;
    const int players = static_cast<int>(world::playerManager->getPlayers().size());
    // Bots already retired raise the limit, so they do not cause further retirements: with 16
    // places and 2 retired, 18 players are accepted and the 19th makes this bot a candidate. It
    // goes only if its team is not the one that should grow.
    if (players > mParts.game.maxPlayers + mParts.kicks.retiredBots()) {
        const int wanted = world::playerManager->getTeamToAddPlayer(settings.teamRatio[0], settings.teamRatio[1]);
        if (player.getTeam() != wanted) {
            if (ai::aiMain)
                ai::aiMain->deactivateBot(player.getId());
            mParts.kicks.retireBot(&player);
            player.setSpawnGroup(0);
        }
    }
}

// Copies a struct of references, so every part must outlive this object.
ServerDeaths::ServerDeaths(const Parts& parts) : mParts(parts) {}
// Defined here because the header only forward-declares GWPlayer, while destroying the pending
// list releases pointers to it.
ServerDeaths::~ServerDeaths() = default;

// True means a player was given, not that it died now: kill does nothing for one already dead.
bool ServerDeaths::killIfThere(GWPlayer* player) {
    if (!player)
        return false;
    kill(player, false);
    return true;
}

bool ServerDeaths::suicide(int id) {
    if (mParts.status.get() != GSPlaying)
        return false;
    world::IPlayer* listed = world::playerManager ? (id == -1 ? world::playerManager->getLocalHumanPlayer()
                                                              : world::playerManager->getPlayerFromId(id))
                                                  : nullptr;
    GWPlayer* player = asGWPlayer(listed);
    if (!player || !player->getIsAlive())
        return false;
    // Scored while the player is still alive, ahead of the death score that kill adds.
    if (world::scoreManager)
        world::scoreManager->scoreEvent(player, world::SMTK);
    kill(player, false);
    return true;
}

void ServerDeaths::addPendingDestroy(GWPlayer* player) {
    if (player)
        mPendingDestroys.emplace_back().share(player);
}

// Living players stay listed for a later call. Each dead one is destroyed while its list entry
// still holds it, and erase then supplies the next position.
void ServerDeaths::destroyPendingPlayers() {
    for (auto player = mPendingDestroys.begin(); player != mPendingDestroys.end();) {
        if ((*player)->getIsAlive()) {
            ++player;
            continue;
        }
        mParts.players.destroy(*player);
        player = mPendingDestroys.erase(player);
    }
}

}  // namespace quor::gw
