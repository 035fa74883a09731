/*
 * Plays a script of text commands against a connected game client and writes what the client knows
 * to an output file. run hands the lines to runLine, whose commands that take time all go through
 * tick. A tick passes input to the client, advances it by a thirtieth of a second, looks for a new
 * soldier, collects the ghost ages and sleeps until the next tick is due. When the connection
 * goes, tick returns false, which passes up through the waiting command and ends the run. A view
 * is written between ticks and does not advance the client.
 */
#include "tests/programs/HeadlessScript.h"

#include "game/api/GameStatus.h"
#include "game/rules/ActionBuffer.h"
#include "game/net/client/GameClient.h"
#include "game/rules/GWPlayer.h"
#include "io/api/ConnectionStatus.h"
#include "io/api/INetworkManager.h"
#include "io/api/Input.h"
#include "platform/mac/Charsets.h"
#include "tests/fakes/CallLog.h"
#include "world/api/GameObjectKinds.h"
#include "world/game/GameObjectTypes.h"
#include "world/api/INetworkable.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IPlayer.h"
#include "world/game/firearms/FireArms.h"
#include "world/game/soldier/GWSoldier.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

namespace tarvos::test {

namespace {

using namespace quor::tal2;
using quor::gw::GWPlayer;

constexpr double kTickLength = 1.0 / 30.0;
// A shot holds the trigger for a few ticks, as a click does (an action travels in the next three packets only,
// so a press of one tick is lost with them), and lets it go for long enough that the next is a shot too.
constexpr int kTriggerTicks = 4;
// With the trigger ticks a shot takes 12 ticks, or 0.4 seconds: "fire 5" lasts about 2 seconds.
constexpr int kShotGapTicks = 8;
constexpr double kSpawnRequestEvery = 3.0;

// The steady clock, so a change of the system's time neither stretches nor cuts short a limit.
double seconds() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// The array must hold PINumInput values, indexed by input id. Inputs left at zero are marked as
// mapped too, so releasing a key is stated as plainly as pressing it.
io::PlayerInput inputOf(const float* values) {
    io::PlayerInput input;
    for (int id = 0; id < io::PINumInput; ++id) {
        input.setInputIsMapped(id, true);
        input.setInputIsAnalog(id, id == io::PIThrottle || id == io::PIYaw);
        input.setInput(id, values[id]);
    }
    return input;
}

const char* statusName(int status) {
    switch (status) {
    case quor::gw::GSPlaying:
        return "playing";
    case quor::gw::GSEndGame:
        return "endgame";
    case quor::gw::GSPreGame:
        return "pregame";
    default:
        return "other";
    }
}

}  // namespace

HeadlessScript::HeadlessScript(quor::gw::GameClient& client, const std::string& output, int team)
    : mClient(client), mOut(output, std::ios::trunc), mTeam(team) {
    // Nine significant digits are enough for a float to be read back as the same value.
    mOut.precision(9);
}

// Stops at the first command that fails. Reaching the end of the script counts as success, just as
// "leave" does; that word must be the whole line, for with a trailing blank it goes to runLine and
// fails as unknown.
bool HeadlessScript::run(const std::string& script) {
    std::ifstream in(script);
    if (!in) {
        mOut << "no script " << script << "\n";
        return false;
    }
    // The schedule starts here, so that time spent between construction and this call does not
    // count as lag.
    mNextTick = seconds();
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        if (line == "leave")
            break;
        if (!runLine(line)) {
            // The connection tells the two causes apart: "dropped" when it is gone, otherwise the
            // line that failed.
            mOut << (mClient.getConnection() ? "failed " + line : std::string("dropped")) << "\n";
            return false;
        }
    }
    mOut.flush();
    return true;
}

// False stands alike for an unknown command, a missing or unreadable argument, a limit that ran
// out and a lost connection. Words after the expected arguments are ignored.
bool HeadlessScript::runLine(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    float values[io::PINumInput] = {};
    if (command == "view") {
        writeView();
        return true;
    }
    if (command == "spawn") {
        double limit = 20.0;
        // With nothing left to read, the extraction leaves the variable as it is, so a bare
        // "spawn" keeps its 20 seconds.
        words >> limit;
        return spawn(limit);
    }
    if (command == "idle") {
        double limit = 0.0;
        return words >> limit && idleFor(limit);
    }
    if (command == "until") {
        std::string status;
        double limit = 0.0;
        if (!(words >> status >> limit) || (status != "playing" && status != "endgame"))
            return false;
        return until(status == "playing" ? quor::gw::GSPlaying : quor::gw::GSEndGame, limit);
    }
    if (command == "await") {
        std::string file;
        double limit = 0.0;
        // The file is read as one word, so its path cannot hold blanks.
        return words >> file >> limit && await(file, limit);
    }
    if (command == "throttle" || command == "turn") {
        float value = 0.0f;
        int ticks = 0;
        if (!(words >> value >> ticks))
            return false;
        // The value is passed on unclamped: "turn -0.5 30" holds the yaw at -0.5 for 30 ticks,
        // about one second.
        values[command == "throttle" ? io::PIThrottle : io::PIYaw] = value;
        for (int i = 0; i < ticks; ++i)
            if (!tick(values))
                return false;
        return true;
    }
    if (command == "fire") {
        int shots = 0;
        if (!(words >> shots))
            return false;
        // The gap follows the last shot as well, so a "fire" right after this one begins with a
        // fresh press.
        for (int shot = 0; shot < shots; ++shot) {
            values[io::PIFire] = 1.0f;
            for (int i = 0; i < kTriggerTicks; ++i)
                if (!tick(values))
                    return false;
            values[io::PIFire] = 0.0f;
            for (int i = 0; i < kShotGapTicks; ++i)
                if (!tick(values))
                    return false;
        }
        return true;
    }
    return false;
}

// One frame of the client. The input goes in before the update; the seating and the ghost log are
// read after it, since they depend on what it brought. Without a local player the frame still
// runs, just without input.
bool HeadlessScript::tick(const float* input) {
    if (!mClient.getConnection())
        return false;
    if (GWPlayer* own = mClient.getLocalPlayer())
        mClient.addPlayerInput(own->getId(), inputOf(input));
    mClient.update(1, static_cast<float>(kTickLength));
    noteSeating();
    mAges.collect(mClient);
    // The schedule moves by a fixed length and not from the present time, so small delays are made
    // up: a tick that ends 20 ms behind its usual time is followed by a sleep about 20 ms shorter.
    mNextTick += kTickLength;
    const double wait = mNextTick - seconds();
    if (wait > 0.0)
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    else if (wait < -1.0)
        mNextTick = seconds();  // a stall is not made up for in a burst
    // Asked again, because the update itself may have lost the connection.
    return mClient.getConnection() != nullptr;
}

bool HeadlessScript::idleFor(double limit) {
    const float none[io::PINumInput] = {};
    for (double end = seconds() + limit; seconds() < end;)
        if (!tick(none))
            return false;
    return true;
}

// Runs ticks until noteSeating has counted one more soldier. A soldier the player already has does
// not end the wait.
bool HeadlessScript::spawn(double limit) {
    const float none[io::PINumInput] = {};
    // The soldier may take over the network id of the camera it replaces: a new seating is what counts.
    const int before = mSeatings;
    // Zero lets the first request go out on the first pass; it is then repeated every three
    // seconds until a soldier comes or the limit ends.
    double nextRequest = 0.0;
    for (const double end = seconds() + limit; mSeatings == before;) {
        if (seconds() >= end)
            return false;
        if (seconds() >= nextRequest) {
            // As the spawn menu does: the kit chosen, then the group asked for with it (the team's base group
            // has the team's number).
            mClient.getLocalPlayer()->setKit(quor::gw::KTAssault);
            mClient.setSpawnGroup(mClient.getLocalPlayer(), mTeam);
            nextRequest = seconds() + kSpawnRequestEvery;
        }
        if (!tick(none))
            return false;
    }
    return true;
}

// The status is tested before the time, so a status already reached succeeds even with a limit of
// 0.
bool HeadlessScript::until(int status, double limit) {
    const float none[io::PINumInput] = {};
    for (const double end = seconds() + limit; mClient.getGameStatus() != status;) {
        if (seconds() >= end || !tick(none))
            return false;
    }
    return true;
}

// Keeps the client ticking while it waits, so the connection stays served. The file's existence is
// enough; its content is not looked at.
bool HeadlessScript::await(const std::string& file, double limit) {
    const float none[io::PINumInput] = {};
    for (const double end = seconds() + limit; !std::filesystem::exists(file);) {
        if (seconds() >= end || !tick(none))
            return false;
    }
    return true;
}

namespace {

// Null also when the player's vehicle is something other than a soldier, such as a camera.
world::IObject* soldierOf(GWPlayer* player) {
    world::IObject* vehicle = player ? player->getVehicle() : nullptr;
    const world::IObjectTemplate* kind = vehicle ? vehicle->getTemplate() : nullptr;
    return kind && kind->getClassID() == world::CID_GWSoldierTemplate ? vehicle : nullptr;
}

}  // namespace

// Counts a change to a different soldier, by address. Death sets the seat back to null, so a later
// soldier counts even if it lands at the same address, provided a tick ran in between.
void HeadlessScript::noteSeating() {
    GWPlayer* own = mClient.getLocalPlayer();
    const world::IObject* seat = own && own->getIsAlive() ? soldierOf(own) : nullptr;
    if (seat && seat != mSeat)
        ++mSeatings;
    mSeat = seat;
}

// Searches the network manager's map backwards, from object to id. The answer is -1 without a
// vehicle or a manager, or when the map does not hold the vehicle.
int HeadlessScript::ownVehicle() const {
    GWPlayer* own = mClient.getLocalPlayer();
    world::IObject* vehicle = own ? own->getVehicle() : nullptr;
    if (!vehicle || !io::networkManager)
        return -1;
    for (const auto& [id, object] : io::networkManager->getObjectMap())
        if (object == vehicle)
            return id;
    return -1;
}

// Tells "no firearm" (-1) from "firearms, but empty" (0). The first firearm lifts the sum from -1
// to 0, and a negative total adds nothing: totals of 30 and -1 give 30.
int HeadlessScript::ownRounds() const {
    auto* soldier = dynamic_cast<world::GWSoldier*>(soldierOf(mClient.getLocalPlayer()));
    if (!soldier)
        return -1;
    int rounds = -1;
    for (world::IObject* weapon : soldier->inventory().getWeapons())
        if (auto* firearm = dynamic_cast<world::FireArms*>(weapon))
            rounds = (rounds < 0 ? 0 : rounds) + std::max(0, firearm->getTotalAmmo());
    return rounds;
}

// Writes one block, from "view N" to "end". Lines that need the local player, such as "player",
// "respawn" and "shots", are left out while there is none, so a reader should go by the first word
// and not by position.
void HeadlessScript::writeView() {
    mOut << "view " << mViews++ << "\n";
    GWPlayer* own = mClient.getLocalPlayer();
    if (own)
        mOut << "player " << own->getId() << " " << logText(PSL::WidenWindows1252(own->getName())) << "\n"
             << "respawn " << static_cast<int>(own->getRespawnTime()) << "\n";
    for (world::IPlayer* player : world::playerManager ? world::playerManager->getPlayers() : world::PlayerList())
        if (auto* gwPlayer = dynamic_cast<GWPlayer*>(player))
            mOut << "players " << gwPlayer->getId() << " team " << gwPlayer->getTeam() << " alive "
                 << (gwPlayer->getIsAlive() ? 1 : 0) << " " << logText(PSL::WidenWindows1252(gwPlayer->getName()))
                 << "\n";
    const int vehicle = ownVehicle();
    mOut << "vehicle " << (vehicle < 0 ? std::string("none") : std::to_string(vehicle)) << "\n";
    // The server names a soldier after its player and its template. Another player's soldier whose record
    // the server no longer sends (out of this client's scope) keeps its last position: it is only named.
    for (world::IPlayer* player : world::playerManager ? world::playerManager->getPlayers() : world::PlayerList())
        if (auto* gwPlayer = dynamic_cast<GWPlayer*>(player))
            if (world::IObject* soldier = gwPlayer->getIsAlive() ? soldierOf(gwPlayer) : nullptr) {
                const std::string name = gwPlayer->getName() + soldier->getTemplate()->getName();
                // The own soldier counts as scoped whatever its ghost flag says; another's needs a
                // networkable with an active ghost.
                const bool scoped = gwPlayer == own || (soldier->mNetworkable && soldier->mNetworkable->mGhostActive);
                const Pos3 at = soldier->getAbsolutePosition();
                if (scoped)
                    mOut << "soldier " << name << " " << at.x << " " << at.y << " " << at.z << "\n";
                else
                    mOut << "unscoped " << name << "\n";
            }
    const int rounds = ownRounds();
    mOut << "ammo " << (rounds < 0 ? std::string("none") : std::to_string(rounds)) << "\n";
    mOut << "status " << statusName(mClient.getGameStatus()) << "\n";
    const auto* actions = own ? own->getActionBuffer() : nullptr;
    mOut << "actions " << (actions ? actions->size() : 0) << "\n";
    if (own)
        for (const auto& [templateId, count] : own->getBulletsFired())
            mOut << "shots " << templateId << " " << count << "\n";
    // The transport's means over its last seconds: data datagrams and their bytes each way, and those of the
    // server's that never arrived (its sequence numbers tell), which the server sent all the same.
    io::ConnectionStatus traffic;
    // The line is missing when the client has no connection status to give.
    if (mClient.getConnectionStatus(traffic))
        mOut << "traffic up " << traffic.bytesSent << " " << traffic.datagramsSent << " down " << traffic.bytesReceived
             << " " << traffic.dataReceived << " lost " << traffic.incomingLosses << "\n";
    mOut << "clock " << std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count()
         << "\n";
    // This empties the counters, so the ages cover the ticks since the previous view, while the
    // positions above are those of the moment.
    mAges.write(mOut);
    mOut << "end\n";
    // Flushed after "end", so that a program reading the file during the run gets the whole block
    // without waiting for the next.
    mOut.flush();
}

}  // namespace tarvos::test
