#pragma once
// The demo level hosted in this process as a co-operative game with bots, as the server program hosts its
// first game: a copy of the build's demo game root (Data/) as the working folder, its map list naming the
// demo level in co-operative mode, its server settings on 127.0.0.1 at a port the system picked with the
// event log on and short start and spawn waits, the application object's engine and world steps without
// renderer, sound or menus. tick() is one server frame: the game's ticks (the AI runs in them) and the
// objects' frame updates (control points among them). Tests and the bench reach the bots through the
// main console's AI commands. Used by tests and by the bench: no test framework here.
#include "tests/milestone/DemoHost.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quor::tal2::world {
class IObject;
}

namespace tarvos::test {

class CoopGame {
public:
    static constexpr float kTick = 1.0f / 30;

    struct Options {
        // The bots the AI fills the game with (the demo's own setting when 0), as an admin's autoexec raises it
        // after the AI started; the game then takes as many players and one more, up to the 64 a server hosts
        // (this program's local player is one of them).
        int maxBots = 0;
        // False: the AI fills in none, and the game has only the players the test makes.
        bool bots = true;
        // Seconds a killed bot waits for its next wave.
        int spawnTime = 5;
        // The level's mode word in the map list; every mode hosts the demo with its bots.
        std::string mode = "GPM_COOP";
    };

    // The engine starts once in a process: one game serves a whole test program or bench run.
    explicit CoopGame(const Options& options);
    CoopGame() : CoopGame(Options()) {}
    ~CoopGame();
    CoopGame(const CoopGame&) = delete;
    CoopGame& operator=(const CoopGame&) = delete;

    // Whether the game is hosted; what went wrong when not.
    bool hosted() const { return mHosted; }
    const std::string& status() const { return mStatus; }
    // The port the server listens on (127.0.0.1).
    int port() const { return mPort; }

    void tick();
    // Ticks until the condition holds or the server time (s) passed; whether it held.
    template <class Condition>
    bool runUntil(Condition condition, float seconds) {
        for (float t = 0.0f; t < seconds; t += kTick) {
            if (condition())
                return true;
            tick();
        }
        return condition();
    }
    double serverTime() const { return mTicks * static_cast<double>(kTick); }

    // The answer of a console line (without its line end).
    std::string command(const std::string& line);
    // The bots' ids (AI.getAllBots) and their sides.
    std::vector<int> bots();
    int botSide(int bot);
    // The AI's player id of a bot: the game player's id it drives; -1 when unknown.
    int botPlayerId(int bot);
    // The event log as written so far.
    std::string eventLog() const;
    // The soldier a bot's player is alive in and on foot, or null.
    quor::tal2::world::IObject* soldierOf(int bot);
    // Sets a bot's soldier down standing just above the ground at (x, z), looking along the ground-plane
    // forward direction (fx, fz); false when the bot is not on foot.
    bool setDown(int bot, float x, float z, float fx, float fz);
    // The same for any soldier (a player's); false when there is none.
    static bool setDown(quor::tal2::world::IObject* soldier, float x, float z, float fx, float fz);
    // A soldier bot of the side but those excepted, once one is alive on foot; -1 when none is within the server
    // time (s).
    int soldierBotOf(int side, float seconds, const std::set<int>& except = {});
    // The top-level object made from the template once it is there within the server time (s), or null; with a
    // place (x, z), the one within 20 m of it on the ground plane (a base's vehicle among the others' of its kind).
    quor::tal2::world::IObject* spawned(const std::string& templateName, float seconds);
    quor::tal2::world::IObject* spawned(const std::string& templateName, float x, float z, float seconds);
    // The AI's vehicle type name of what a bot drives ("NoVehicle" on foot).
    std::string botVehicle(int bot);
    // The first top-level object made from the template, or null.
    static quor::tal2::world::IObject* firstObjectOf(const std::string& templateName);
    static quor::tal2::world::IObject* objectNear(const std::string& templateName, float x, float z);

private:
    void writeSettings(const Options& options);
    bool host(const std::string& mode);

    DemoHost mHost;
    quor::gw::Setup& mSetup = mHost.setup();
    std::optional<std::string> mPreviousDocuments;
    int mPort = 0;
    bool mHosted = false;
    std::string mStatus;
    long mTicks = 0;
};

// The score events of an event log: each one's player id, score type and victim id (-1 when none).
struct ScoreEvent {
    int player = -1;
    std::string type;
    int victim = -1;
};
std::vector<ScoreEvent> scoreEvents(const std::string& log);

}  // namespace tarvos::test
