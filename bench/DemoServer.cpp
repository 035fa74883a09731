#include "bench/DemoServer.h"

#include "game/api/GameStatus.h"
#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "game/api/ServerSettings.h"
#include "game/app/SetupMapList.h"
#include "game/app/SetupServerSettings.h"
#include "game/rules/GWPlayer.h"
#include "io/api/Input.h"
#include "world/api/IObject.h"
#include "world/api/IObjectTemplate.h"
#include "world/game/GameObjectTypes.h"
#include "world/api/GameObjectKinds.h"
#include "world/game/firearms/FireArms.h"
#include "world/game/soldier/GWSoldier.h"

namespace quor::tal2::bench {

namespace {

using quor::gw::GWPlayer;

// A whole round: the time limit and the ticket bleed must not end it while a run measures.
constexpr int kGameMinutes = 600;
// Spawning takes the spawn delay and a wave; every player is seated well within this.
constexpr int kSpawnTicks = 30 * 60;
// The script's period per player, and the tick of it with the trigger held.
constexpr int kScriptTicks = 150;
constexpr int kShotTick = 130;

bool inSoldier(GWPlayer* player) {
    world::IObject* vehicle = player->getIsAlive() ? player->getVehicle() : nullptr;
    const world::IObjectTemplate* kind = vehicle ? vehicle->getTemplate() : nullptr;
    return kind && kind->getClassID() == world::CID_GWSoldierTemplate;
}

}  // namespace

// Scripts name scripts relative to their own folder, as in the server program.
DemoServer::DemoServer() { mHosted = mHost.start({false, true}, mStatus) && host(); }

bool DemoServer::join(int players) { return mHosted && makePlayers(players - int(mPlayers.size())); }

DemoServer::~DemoServer() = default;

bool DemoServer::host() {
    // As the server program serves its first game: its settings, then its map list's first level.
    mSetup.getServerSettingsPart().loadServerSettings();
    quor::gw::ServerSettings& settings = mSetup.serverRecord().edit();
    // The game program ends every settings load as a listen server, whose host player takes one of the 64
    // places; the server program hosts without one.
    settings.serverDedicated = true;
    mSetup.mode().setDedicated(true);
    settings.serverIP = "127.0.0.1";
    settings.serverPort = tarvos::test::DemoHost::freePort();
    settings.maxPlayers = 64;
    settings.gameTime = kGameMinutes;
    settings.gameStartDelay = 0;
    settings.gameRoundStartDelay = 0;
    settings.spawnTime = 1;
    settings.spawnDelay = 0;
    settings.eventLogging = false;
    quor::gw::SetupMapList& maps = mSetup.getMapListPart();
    // Conquest: the players alone, without the co-operative game's bots (bench/ai-share measures those).
    maps.clearMapList();
    maps.addLevel("demo", "GPM_CQ", "TARVOS");
    const quor::gw::MapListEntry first = maps.nextLevelInMaplist(true);
    maps.storeMaplist(first);
    maps.setCurrentLevel(first);
    mSetup.serverRecord().setServerGamePlayMode(first.gamePlayMode);
    quor::gw::HostGameValues values;
    values.serverName = settings.serverName;
    values.maxPlayers = settings.maxPlayers;
    values.timeLimit = settings.gameTime;
    values.numberOfRounds = 1;
    values.spawnTime = settings.spawnTime;
    values.ticketRatio = float(settings.ticketRatio) / 100.0f;
    values.attackerTicketsMod = float(settings.objectiveAttackerTicketsMod) / 100.0f;
    if (!maps.startHostGame(values) || !quor::gw::getGameServer()) {
        mStatus = "the demo level was not hosted";
        return false;
    }
    return true;
}

bool DemoServer::makePlayers(int count) {
    const int first = int(mPlayers.size());
    for (int i = first; i < first + count; ++i) {
        const int team = 1 + i % 2;
        const int id = quor::gw::game->createPlayer("Bench" + std::to_string(i), team, nullptr, Pos3(0, 0, 0), false);
        auto* player = quor::gw::asGWPlayer(quor::gw::game->getPlayer(id));
        if (!player) {
            mStatus = "player " + std::to_string(i) + " was not made";
            return false;
        }
        player->setIsConnected(true);
        mPlayers.push_back(player);
    }
    const int all = int(mPlayers.size());
    for (int t = 0; t < kSpawnTicks && (seated() < all || !playing()); ++t)
        tick();
    if (seated() < all || !playing()) {
        mStatus = std::to_string(seated()) + " of " + std::to_string(all) + " players seated, status " +
                  std::to_string(quor::gw::game->getGameStatus());
        for (GWPlayer* player : mPlayers)
            if (!inSoldier(player))
                mStatus += "; " + player->getName() + (player->getIsAlive() ? " alive" : " dead") + " deaths " +
                           std::to_string(player->getDeaths()) + " group " + std::to_string(player->getSpawnGroup());
        return false;
    }
    return true;
}

int DemoServer::seated() const {
    int count = 0;
    for (GWPlayer* player : mPlayers)
        count += inSoldier(player) ? 1 : 0;
    return count;
}

bool DemoServer::playing() const { return quor::gw::game->getGameStatus() == quor::gw::GSPlaying; }

void DemoServer::handActions() {
    for (std::size_t i = 0; i < mPlayers.size(); ++i) {
        GWPlayer* player = mPlayers[i];
        // A player without a soldier asks again, as the spawn menu does: its kit, then its team's base group
        // (numbered as the team).
        if (!player->getIsAlive() && player->getSpawnGroup() == 0) {
            player->setKit(quor::gw::KTAssault);
            player->setSpawnGroup(player->getTeam());
        }
        io::PlayerInput input;
        auto set = [&input](int channel, float value) {
            input.setInputIsMapped(channel, true);
            input.setInput(channel, value);
        };
        // Each player at its own point of the script: forward, a turn, back again (it stays near its spawn),
        // a stand and one shot.
        const int phase = (mTickCount + int(i) * 37) % kScriptTicks;
        set(io::PIThrottle, phase < 45 ? 1.0f : phase >= 60 && phase < 105 ? -1.0f : 0.0f);
        set(io::PIYaw, phase >= 45 && phase < 60 ? 0.5f : 0.0f);
        set(io::PIFire, phase == kShotTick ? 1.0f : 0.0f);
        quor::gw::game->addPlayerInput(player->getId(), input);
    }
}

int DemoServer::rounds() const {
    int all = 0;
    for (GWPlayer* player : mPlayers)
        if (auto* soldier = inSoldier(player) ? dynamic_cast<world::GWSoldier*>(player->getVehicle()) : nullptr)
            for (world::IObject* weapon : soldier->inventory().getWeapons())
                if (auto* firearm = dynamic_cast<world::FireArms*>(weapon))
                    all += firearm->getTotalAmmo();
    return all;
}

std::vector<Pos3> DemoServer::positions() const {
    std::vector<Pos3> all;
    for (GWPlayer* player : mPlayers)
        all.push_back(inSoldier(player) ? player->getVehicle()->getAbsolutePosition() : Pos3(0, 0, 0));
    return all;
}

void DemoServer::tick() {
    handActions();
    quor::gw::game->update(1, kTick);
    ++mTickCount;
}

}  // namespace quor::tal2::bench
