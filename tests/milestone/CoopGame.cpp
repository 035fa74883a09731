/*
 * Runs a hosted game from settings rewritten in the host's copied game root, then steps it and
 * reports on its bots. Construction has a fixed order: redirect the documents folder, write the
 * settings, start the engine, host the level; destruction shuts the host down before putting the
 * environment back. Bot queries go through command() and parse its text, while soldiers and
 * vehicles are reached through the engine's player and object pointers. The waiting lookups use
 * runUntil, so they advance the game as they wait. Scores come from the event log's text, found by
 * the port chosen with the settings.
 */
#include "tests/milestone/CoopGame.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/bot/BotMain.h"
#include "game/ai/player/AIPlayer.h"
#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/GameWords.h"
#include "geom/api/ITerrain.h"
#include "io/api/Console.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace tarvos::test {

namespace {

namespace fs = std::filesystem;

// Rounds of a whole test: neither the time limit nor the tickets end one while it runs.
constexpr int kGameMinutes = 600;

std::string wholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The settings lines the copy's server settings get (each replaces the line of its key).
std::string withSettings(std::string text, const std::vector<std::pair<std::string, std::string>>& lines) {
    // A key counts only at the start of a line and with its space, so a longer key sharing the
    // prefix is left alone.
    for (const auto& [key, value] : lines) {
        const std::string start = key + " ";
        std::size_t at = text.rfind(start, 0) == 0 ? 0 : text.find("\n" + start);
        if (at == std::string::npos) {
            text += start + value + "\n";
            continue;
        }
        // A match further in points at the line break before the key; stepping past it keeps the
        // previous line separate. In "a 1\nb 2" the key b is found at 3 and replaced from 4.
        if (at != 0)
            ++at;
        const std::size_t end = text.find('\n', at);
        text.replace(at, end == std::string::npos ? std::string::npos : end - at, start + value);
    }
    return text;
}

quor::gw::ai::Bot* botOf(int id) {
    using namespace quor::gw::ai;
    // The sign is tested before the cast, since -1 would turn into a huge unsigned id.
    return id >= 0 && botManager ? botManager->getBotFromId(static_cast<unsigned int>(id)) : nullptr;
}

// The text of the named parameter inside one event, or empty.
std::string eventParam(const std::string& event, const std::string& name) {
    const std::string key = "name=\"" + name + "\">";
    const std::size_t at = event.find(key);
    if (at == std::string::npos)
        return {};
    const std::size_t from = at + key.size();
    // The value ends at the next '<'. Without one, the count is larger than what remains and
    // substr stops at the end of the event.
    return event.substr(from, event.find('<', from) - from);
}

}  // namespace

CoopGame::CoopGame(const Options& options) {
    // The per-user settings the game writes (the map list it stores) stay in the copy.
    if (const char* documents = std::getenv("TARVOS_DOCUMENTS_DIR"))
        mPreviousDocuments = documents;
    // The old value has been copied into a string by now, as setenv may invalidate the pointer
    // getenv returned. It has to precede the engine start to take effect there.
    setenv("TARVOS_DOCUMENTS_DIR", (mHost.root() / "documents").c_str(), 1);
    fs::create_directories(mHost.root() / "documents");
    writeSettings(options);
    // host() runs only after a successful start, so a failed start keeps its own message in
    // mStatus.
    mHosted = mHost.start({std::getenv("TARVOS_COOP_TRACE") != nullptr, true}, mStatus) && host(options.mode);
}

CoopGame::~CoopGame() {
    // Shutdown comes first, while the variable still points into the copy.
    mHost.shutdown();
    if (mPreviousDocuments)
        setenv("TARVOS_DOCUMENTS_DIR", mPreviousDocuments->c_str(), 1);
    else
        unsetenv("TARVOS_DOCUMENTS_DIR");
}

void CoopGame::writeSettings(const Options& options) {
    // The copy's settings, which the engine's start (the running mod and mode from the map list) and the
    // server's first game read as the program's would.
    const fs::path settings = mHost.root() / "Mods/TARVOS/Settings";
    // Picked once and kept: the same number goes into the settings and later identifies the event
    // log's file name.
    mPort = DemoHost::freePort();
    // The file is read in full here, before the stream below truncates it. The player limit is at
    // least 48: 16 bots give 48, 64 bots give 65.
    const std::string serverSettings = withSettings(wholeFile(settings / "ServerSettings.con"),
        {{"game.serverIP", "127.0.0.1"}, {"game.serverPort", std::to_string(mPort)},
            {"game.serverGameTime", std::to_string(kGameMinutes)},
            {"game.serverMaxPlayers", std::to_string(std::max(48, options.maxBots + 1))},
            {"game.serverGameStartDelay", "0"}, {"game.serverGameRoundStartDelay", "0"},
            {"game.serverSpawnTime", std::to_string(options.spawnTime)}, {"game.serverSpawnDelay", "0"},
            {"game.serverNumberOfRounds", "1"}, {"game.serverEventLogging", "1"},
            {"game.serverEventLogCompression", "0"}});
    // Each stream is a temporary, closed at the end of its statement, so the files are complete on
    // disk before the engine starts.
    std::ofstream(settings / "ServerSettings.con", std::ios::binary | std::ios::trunc) << serverSettings;
    std::ofstream(settings / "maplist.con", std::ios::binary | std::ios::trunc)
        << "game.addLevel demo " << options.mode << " TARVOS\ngame.setCurrentLevel demo " << options.mode
        << " TARVOS\n";
    // Run after the level's bot script: a bench's larger bot count.
    if (options.maxBots > 0)
        std::ofstream(settings / "ServerAutoexec.con", std::ios::binary | std::ios::trunc)
            << "aiSettings.setMaxNBots " << options.maxBots << "\n";
    // Truncates the same file as the branch above, so bots = false wins over any maxBots.
    if (!options.bots)
        std::ofstream(settings / "ServerAutoexec.con", std::ios::binary | std::ios::trunc)
            << "aiSettings.setMaxNBots 0\n";
}

bool CoopGame::host(const std::string& mode) {
    // The server program reads the mode with the running mod, a step of its engine start the game's
    // build does not take here.
    mSetup.serverRecord().setServerGamePlayMode(quor::gw::stringToGPM(mode));
    // A world that initialised without a game server still counts as not hosted.
    if (!mSetup.life().initWorld() || !quor::gw::getGameServer()) {
        mStatus = "the demo level was not hosted";
        return false;
    }
    return true;
}

void CoopGame::tick() {
    // Needs a started engine, as the game pointer is used without a check. One call is one tick of
    // 1/30 s, so 30 calls make a second of serverTime().
    quor::gw::game->update(1, kTick);
    if (quor::tal2::world::objectManager)
        quor::tal2::world::objectManager->handleFrameUpdates(kTick);
    ++mTicks;
}

std::string CoopGame::command(const std::string& line) {
    std::string result;
    if (quor::tal2::io::mainConsole)
        // With a script's access, as the server's own screen and remote console have it.
        quor::tal2::io::mainConsole->executeLine(line + "\n", result, false, false, false, true, true);
    // Strips all trailing line ends, so callers can compare an answer directly with text such as
    // "0". With no console the answer is empty.
    while (!result.empty() && (result.back() == '\n' || result.back() == '\r'))
        result.pop_back();
    return result;
}

std::vector<int> CoopGame::bots() {
    std::vector<int> ids;
    std::istringstream lines(command("AI.getAllBots"));
    // Lines that do not begin with a digit are skipped, and atoi stops at the first character
    // after the number.
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] >= '0' && line[0] <= '9')
            ids.push_back(std::atoi(line.c_str()));
    return ids;
}

// An empty or non-numeric answer gives 0, which matches neither side 1 nor side 2.
int CoopGame::botSide(int bot) { return std::atoi(command("AI.getBotSide " + std::to_string(bot)).c_str()); }

int CoopGame::botPlayerId(int bot) {
    quor::gw::ai::Bot* found = botOf(bot);
    quor::gw::ai::AIPlayer* player = found ? found->getPlayer() : nullptr;
    return player ? player->getId() : -1;
}

std::string CoopGame::eventLog() const {
    const fs::path logs = mHost.root() / "Mods/TARVOS/Logs";
    std::error_code error;
    // The dash after the port keeps port 1234 from matching a log of port 12345. A missing folder
    // only sets the error code, and the result is then empty.
    for (const auto& entry : fs::directory_iterator(logs, error))
        if (entry.path().filename().string().rfind("ev_" + std::to_string(mPort) + "-", 0) == 0)
            return wholeFile(entry.path());
    return {};
}

quor::tal2::world::IObject* CoopGame::soldierOf(int bot) {
    auto* player = quor::gw::asGWPlayer(quor::gw::game->getPlayer(botPlayerId(bot)));
    quor::tal2::world::IObject* vehicle = player && player->getIsAlive() ? player->getVehicle() : nullptr;
    const quor::tal2::world::IObjectTemplate* kind = vehicle ? vehicle->getTemplate() : nullptr;
    // The player's vehicle is the soldier itself when on foot, so the template's class separates
    // that from driving a jeep or tank.
    return kind && kind->getClassID() == quor::tal2::world::CID_GWSoldierTemplate ? vehicle : nullptr;
}

bool CoopGame::setDown(int bot, float x, float z, float fx, float fz) { return setDown(soldierOf(bot), x, z, fx, fz); }

bool CoopGame::setDown(quor::tal2::world::IObject* soldier, float x, float z, float fx, float fz) {
    if (!soldier)
        return false;
    quor::tal2::Mat4 placed = quor::tal2::Mat4::getIdentity();
    // Right is up crossed with forward: facing (0, 1) gives (1, 0, 0), and facing (1, 0) gives (0,
    // 0, -1). The up row stays the identity's.
    placed.at(0) = quor::tal2::Vec3(fz, 0.0f, -fx);
    placed.at(2) = quor::tal2::Vec3(fx, 0.0f, fz);
    const quor::tal2::geom::ITerrain* terrain = quor::tal2::geom::terrainBase;
    // One metre above the terrain, so the soldier does not start inside the ground; without
    // terrain the height is 31.
    placed.at(3) = quor::tal2::Vec3(x, (terrain ? terrain->getHeight(x, z) : 30.0f) + 1.0f, z);
    soldier->setAbsoluteTransformation(placed);
    return true;
}

int CoopGame::soldierBotOf(int side, float seconds, const std::set<int>& except) {
    int found = -1;
    runUntil(
        [&] {
            // The scan does not stop at a match, so the last eligible bot in the list is returned:
            // of 3, 5 and 9, it is 9.
            for (int bot : bots())
                if (botSide(bot) == side && !except.count(bot) && soldierOf(bot))
                    found = bot;
            return found >= 0;
        },
        seconds);
    return found;
}

quor::tal2::world::IObject* CoopGame::spawned(const std::string& templateName, float seconds) {
    runUntil([&] { return firstObjectOf(templateName) != nullptr; }, seconds);
    // Looked up again rather than kept from the condition; runUntil does not tick after its last
    // check, so both see the same state.
    return firstObjectOf(templateName);
}

std::string CoopGame::botVehicle(int bot) { return command("AI.getBotVehicle " + std::to_string(bot)); }

quor::tal2::world::IObject* CoopGame::spawned(const std::string& templateName, float x, float z, float seconds) {
    runUntil([&] { return objectNear(templateName, x, z) != nullptr; }, seconds);
    return objectNear(templateName, x, z);
}

namespace {

// The first top-level object made from the template for which the test holds, or null.
template <class Test>
quor::tal2::world::IObject* firstObjectWhere(const std::string& templateName, Test test) {
    if (!quor::tal2::world::objectManager)
        return nullptr;
    // Objects with a parent are passed over, so a part attached to another object is not returned.
    // The caller's test runs last, only on objects that passed the rest.
    for (const auto& [id, object] : quor::tal2::world::objectManager->getAllRegisteredObjects())
        if (object && !object->getParent() && object->getTemplate() &&
            object->getTemplate()->getName() == templateName && test(*object))
            return object;
    return nullptr;
}

}  // namespace

quor::tal2::world::IObject* CoopGame::firstObjectOf(const std::string& templateName) {
    return firstObjectWhere(templateName, [](const quor::tal2::world::IObject&) { return true; });
}

quor::tal2::world::IObject* CoopGame::objectNear(const std::string& templateName, float x, float z) {
    return firstObjectWhere(templateName, [&](quor::tal2::world::IObject& object) {
        const quor::tal2::Pos3 at = object.getAbsolutePosition();
        // Height is ignored and the limit is exclusive: 12 m by 16 m away is exactly 20 m and does
        // not count.
        return std::hypot(at.x - x, at.z - z) < 20.0f;
    });
}

std::vector<ScoreEvent> scoreEvents(const std::string& log) {
    std::vector<ScoreEvent> events;
    const std::string open = "<gw:event name=\"scoreEvent\"";
    for (std::size_t at = log.find(open); at != std::string::npos; at = log.find(open, at + 1)) {
        // Cutting at the closing tag keeps a parameter absent from this event from being taken
        // from the next. An event not yet closed in the log runs to the end of the text.
        const std::size_t end = log.find("</gw:event>", at);
        const std::string event = log.substr(at, end == std::string::npos ? std::string::npos : end - at);
        ScoreEvent score;
        const std::string player = eventParam(event, "player_id");
        const std::string victim = eventParam(event, "victim_id");
        // Tested for empty first because atoi would give 0, which could pass for a player id.
        score.player = player.empty() ? -1 : std::atoi(player.c_str());
        score.victim = victim.empty() ? -1 : std::atoi(victim.c_str());
        score.type = eventParam(event, "score_type");
        events.push_back(score);
    }
    return events;
}

}  // namespace tarvos::test
