#include "bench/DemoServer.h"

#include "core/Debug.h"
#include "game/api/GameStatus.h"
#include "game/api/IGame.h"
#include "game/api/ServerSettings.h"
#include "game/app/SetupContent.h"
#include "game/app/SetupMapList.h"
#include "game/app/SetupServerSettings.h"
#include "game/rules/GWPlayer.h"
#include "io/api/Console.h"
#include "io/api/Input.h"
#include "io/net/SocketManager.h"
#include "world/api/IObject.h"
#include "world/api/IObjectTemplate.h"
#include "world/game/GameObjectTypes.h"
#include "world/api/GameObjectKinds.h"
#include "world/game/firearms/FireArms.h"
#include "world/game/soldier/GWSoldier.h"

#include <cstdio>
#include <memory>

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

int freeUdpPort() {
    quor::network::SocketManager sockets;
    std::unique_ptr<quor::network::ISocket> probe(sockets.listen("127.0.0.1:0", false));
    quor::network::ISocket::Address local;
    return probe && probe->getLocalAddress(&local) ? int(local.port) : 0;
}

// Errors and warnings on stderr (a run that goes wrong says why); the rest of the log stays quiet.
void toStderr(DebugType type, const std::string&, const std::string& file, int line, const std::string&,
    const std::string& text, const std::string&) {
    std::fprintf(stderr, "%s %s:%d: %s\n", debugTypeName(type), file.c_str(), line, text.c_str());
}

void quietLog(DebugType, const std::string&, const std::string&, int, const std::string&, const std::string&,
    const std::string&) {}

bool runScript(const std::string& path) {
    std::string result;
    const std::string none;
    return io::mainConsole && io::mainConsole->run(path, none, none, none, none, none, none, none, none, result);
}

bool inSoldier(GWPlayer* player) {
    world::IObject* vehicle = player->getIsAlive() ? player->getVehicle() : nullptr;
    const world::IObjectTemplate* kind = vehicle ? vehicle->getTemplate() : nullptr;
    return kind && kind->getClassID() == world::CID_GWSoldierTemplate;
}

}  // namespace

DemoServer::DemoServer() : mPrevious(std::filesystem::current_path()) {
    std::filesystem::copy(TARVOS_DEMO_DATA, mRoot.path(), std::filesystem::copy_options::recursive);
    std::filesystem::current_path(mRoot.path());
    mHosted = start() && host();
}

bool DemoServer::join(int players) {
    return mHosted && makePlayers(players - int(mPlayers.size()));
}

DemoServer::~DemoServer() {
    if (mEngine) {
        if (mSetup.worldLoaded())
            mSetup.getContent().unloadWorld();
        mSetup.closeWorld();
        mSetup.endServices();
        mSetup.closeEngine(false);
    }
    std::filesystem::current_path(mPrevious);
}

bool DemoServer::start() {
    mEngine = true;
    for (int type = 0; type < kDebugTypeCount; ++type) {
        const auto channel = static_cast<DebugType>(type);
        const bool shown = channel == DebugType::Error || channel == DebugType::Warning || channel == DebugType::Assert;
        setDebugCallback(channel, shown ? &toStderr : &quietLog);
    }
    mSetup.setDedicatedServer(true);
    const struct {
        bool (quor::gw::Setup::*step)();
        const char* name;
    } early[] = {{&quor::gw::Setup::initModules, "initModules"}, {&quor::gw::Setup::initMultiPlayer, "initMultiPlayer"},
        {&quor::gw::Setup::initLocal, "initLocal"}, {&quor::gw::Setup::initFileSystem, "initFileSystem"},
        {&quor::gw::Setup::initModDll, "initModDll"}};
    for (const auto& s : early)
        if (!(mSetup.*s.step)()) {
            mStatus = std::string(s.name) + " failed";
            return false;
        }
    mSetup.getContent().initCustomGames();
    mSetup.loadArchives(mSetup.getModId());
    if (!mSetup.initConsole() || !mSetup.initTime()) {
        mStatus = "initConsole or initTime failed";
        return false;
    }
    return true;
}

bool DemoServer::host() {
    // As the server program serves its first game: its settings, then the map list's first level.
    mSetup.getServerSettingsPart().loadServerSettings();
    quor::gw::ServerSettings& settings = mSetup.editServerSettings();
    settings.serverIP = "127.0.0.1";
    settings.serverPort = freeUdpPort();
    settings.maxPlayers = 64;
    settings.gameTime = kGameMinutes;
    settings.gameStartDelay = 0;
    settings.gameRoundStartDelay = 0;
    settings.spawnTime = 1;
    settings.spawnDelay = 0;
    settings.eventLogging = false;
    runScript(mSetup.getValidLoadSettingsDir("Settings/maplist.con"));
    quor::gw::SetupMapList& maps = mSetup.getMapListPart();
    const quor::gw::MapListEntry first = maps.nextLevelInMaplist(true);
    maps.storeMaplist(first);
    maps.setCurrentLevel(first);
    mSetup.setServerGamePlayMode(first.gamePlayMode);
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
