/*
 * Lets a test run code that creates and drives AI parts, then compare the order of calls and
 * destructions as text. An AIPartHooks object points aiPartsLog at the test's vector and fills
 * five creation hooks, so code that calls a hook receives a new fake. The bot manager, debug
 * renderer and radio also enter themselves in their global pointers when constructed and leave
 * them when destroyed. Fakes write through aiNote, some from their destructors, so a part must end
 * while the hooks still live for its ".end" line to reach that log.
 */
#pragma once
// The parts the AI main object and the AI settings own and drive, each noting its calls on one shared log
// ("sai1.update 0.000792", "bots.action 0.005542", "radio.update"...): bots and a bot manager that makes
// them, the sides' strategic AIs, the projectile tracker, the debug renderer, the radio, the level-of-detail
// manager, behaviours and generators whose ends are noted. Hooks installs the creation
// hooks for one test and puts the previous ones back.
#include "game/ai/api/AIPlanTypes.h"
#include "game/ai/api/AIRegistries.h"
#include "game/ai/api/IAICollisionHandler.h"
#include "game/ai/api/IAIDebugRenderer.h"
#include "game/ai/api/IAIRadio.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/api/ISAI.h"
#include "game/ai/behaviour/BotBehaviour.h"
#include "tests/fakes/FakeBotPlayers.h"
#include "tests/support/ScopedSlot.h"
#include "world/api/IPlayer.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tarvos::test {

// The log every fake of one test writes to.
inline std::vector<std::string>*& aiPartsLog() {
    // A static inside an inline function is one variable for the whole program, so fakes compiled
    // in different source files share this pointer. It is returned by reference so that
    // AIPartHooks can replace it.
    static std::vector<std::string>* log = nullptr;
    return log;
}
inline void aiNote(const std::string& line) {
    // With no log set the line is dropped, so the fakes also work without AIPartHooks. The vector
    // is not owned here and must outlive its time in the slot.
    if (aiPartsLog())
        aiPartsLog()->push_back(line);
}
inline std::string aiNumber(double value) {
    // Six fixed decimals keep lines comparable as text: 0.0055421 becomes "0.005542" and 2 becomes
    // "2.000000". The buffer holds 31 characters and the terminator; snprintf cuts a longer number
    // instead of writing past the end.
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

// A bot made of plain fields: the test sets them and the getters hand them back, without logging.
// Pointer fields are borrowed from the test and start as null.
struct FakeBot : quor::gw::ai::Bot {
    using MapPos = quor::gw::ai::MapPos;
    ~FakeBot() override;
    int getBotId() override { return id; }
    int getPlayerId() override { return playerId; }
    int getSide() override { return side; }
    bool isDeactivated() override { return deactivated; }
    // Points into this bot's own player member, so the result is valid only as long as the bot
    // lives.
    quor::gw::ai::AIPlayer* getPlayer() override { return &player.ai; }
    int id = 0, playerId = 0, side = 1;
    bool deactivated = false;
    FakeBotGamePlayer player;

    // What the debug displays read: the test's waypoints, paths, goal, information handle, text block and plan.
    quor::gw::ai::WaypointList* getWaypoints() override { return waypoints; }
    unsigned int getCurrentEquipment() override { return equipment; }
    int getActiveBehaviour() override { return activeBehaviour; }
    // The length is narrowed to 16 bits, so a path of 65536 cells would read as 0.
    unsigned short getStrategicPathLength() override { return static_cast<unsigned short>(strategicPath.size()); }
    // at() throws std::out_of_range for an index past the path, so a reader that overruns the
    // length fails loudly in the test.
    MapPos getStrategicPathCoord(unsigned short i) override { return strategicPath.at(i); }
    unsigned short getLocalPathLength() override { return static_cast<unsigned short>(localPath.size()); }
    MapPos getLocalPathCoord(unsigned short i) override { return localPath.at(i); }
    int getLocalPathPosition() override { return localPathPosition; }
    quor::tal2::Pos2 getCurrDesiredGoalPos() override { return goal; }
    quor::gw::ai::BotDisplayInfo getDisplayInfo() override { return display; }
    quor::gw::ai::BotScript* getPlan() override { return plan; }
    quor::tal2::Frustum* getVisionFrustum() override { return vision; }
    std::vector<quor::gw::ai::SpottedRecord> getSpottedEnemyObjects() override { return spottedEnemies; }
    std::vector<quor::gw::ai::SpottedRecord> getSpottedNeutralUnits() override { return spottedNeutrals; }
    quor::gw::ai::WaypointList* waypoints = nullptr;
    unsigned int equipment = 0;
    int activeBehaviour = -1;
    std::vector<MapPos> strategicPath, localPath;
    int localPathPosition = -1;
    quor::tal2::Pos2 goal{0.0f, 0.0f};
    quor::gw::ai::BotDisplayInfo display;
    quor::gw::ai::BotScript* plan = nullptr;  // the test's
    quor::tal2::Frustum* vision = nullptr;
    std::vector<quor::gw::ai::SpottedRecord> spottedEnemies, spottedNeutrals;
    // What the environment reads of the bot: what it heard and what may be below it.
    std::vector<unsigned int> getNearbyStrangeSounds() override { return sounds; }
    std::vector<unsigned int> getObjectsPotentiallyBelowBot() override { return below; }
    std::vector<unsigned int> sounds, below;
};

// Makes a bot per add; deactivates the newest active bot of a side; re-uses no bot unless reusable is set.
struct FakeBotManagerPart : quor::gw::ai::IBotManager {
    FakeBotManagerPart();
    ~FakeBotManagerPart() override;
    // Counts deactivated bots too, since deactivation sets a flag and removes nothing from the
    // list.
    int getBotCount() override { return static_cast<int>(bots.size()); }
    // Uses only the side and writes no log line, unlike addUnspawnedBot.
    bool addBot(IPlayer*, int side, quor::gw::ai::BotMoralAdmin*, float*, IObject*) override { return make(side); }
    bool addUnspawnedBot(IPlayer*, int side, quor::gw::ai::BotMoralAdmin* moral, float* personality) override {
        // Logs whether the optional pointers came, not what they hold: side 2 with both gives
        // "bots.addUnspawnedBot 2 moral personality". The line is written before make() runs, so a
        // refused bot is logged as well.
        aiNote("bots.addUnspawnedBot " + std::to_string(side) + (moral ? " moral" : "") +
               (personality ? " personality" : ""));
        return make(side);
    }
    bool reactivateBot(IPlayer*, int side, const std::string& name) override {
        aiNote("bots.reactivateBot " + std::to_string(side) + " " + name);
        // Only the flag answers; no bot in the list is changed, whatever side or name was asked
        // for.
        return reusable;
    }
    int deactivateBot(int side) override {
        // Searches from the back to find the newest first. With bots 0, 1 and 2 on sides 1, 2 and
        // 1, repeated calls for side 1 return 2, then 0, then -1.
        for (auto it = bots.rbegin(); it != bots.rend(); ++it)
            if ((*it)->side == side && !(*it)->deactivated) {
                (*it)->deactivated = true;
                return (*it)->id;
            }
        return -1;
    }
    // Looks up the bot id for a player id, or -1 if there is none. It leaves the deactivated flag
    // as it is, so a second call gives the same answer.
    int deactivateBotFromPlayerId(int playerId) override {
        for (auto& bot : bots)
            if (bot->playerId == playerId)
                return bot->id;
        return -1;
    }
    // The manager keeps ownership of the bot it returns. An index past the end gives null, and so
    // does a negative int passed in, because it converts to a very large unsigned value.
    quor::gw::ai::Bot* getBot(unsigned int index) override { return index < bots.size() ? bots[index].get() : nullptr; }
    // Id and index are the same number, because make() numbers bots by their place in the list and
    // nothing here erases one. Removing entries from the list would break this.
    quor::gw::ai::Bot* getBotFromId(unsigned int id) override { return getBot(id); }
    void action(const double& seconds) override { aiNote("bots.action " + aiNumber(seconds)); }
    void reset() override { aiNote("bots.reset"); }
    // The test's counters per bot id, and the statistics periods the manager was told to start.
    quor::gw::ai::BotCounters getBotCounters(unsigned int id) override {
        // Uses find rather than the index operator, so asking about an unknown bot returns default
        // counters without adding an entry to the test's map.
        auto found = counters.find(id);
        return found == counters.end() ? quor::gw::ai::BotCounters() : found->second;
    }
    void resetStatistics() override { ++statisticResets; }
    std::map<unsigned int, quor::gw::ai::BotCounters> counters;
    int statisticResets = 0;
    bool make(int side) {
        // Checked before anything is made, so a refused add leaves both the count and the next id
        // unchanged.
        if (refuse)
            return false;
        auto bot = std::make_unique<FakeBot>();
        // Taken before the push, so ids start at 0. The third bot gets id 2 and player id 202; the
        // offset keeps the two kinds of id apart, so a test notices when they are mixed up.
        bot->id = static_cast<int>(bots.size());
        bot->playerId = 200 + bot->id;
        bot->side = side;
        bots.push_back(std::move(bot));
        return true;
    }
    // Held by pointer so that a bot's address stays the same when the vector grows. The bots are
    // destroyed with the manager, after its "bots.end" line.
    std::vector<std::unique_ptr<FakeBot>> bots;
    bool reusable = false;
    bool refuse = false;
};

// A side's strategic AI whose log lines carry the side, so two of them can be told apart in one
// log.
struct FakeSAI : quor::gw::ai::ISAI {
    explicit FakeSAI(int side);
    ~FakeSAI() override;
    // Not virtual and built from a plain field, so the destructor can use it as well.
    std::string name() const { return "sai" + std::to_string(side); }
    void update(float seconds) override { aiNote(name() + ".update " + aiNumber(seconds)); }
    // Reads the id through the pointer, so the bot must not be null and must still exist; the same
    // holds for removeBot.
    void addBot(quor::gw::ai::Bot* bot) override { aiNote(name() + ".addBot " + std::to_string(bot->getBotId())); }
    void removeBot(quor::gw::ai::Bot* bot) override {
        aiNote(name() + ".removeBot " + std::to_string(bot->getBotId()));
    }
    void setMapXDimension(int cells) override { aiNote(name() + ".mapX " + std::to_string(cells)); }
    void setMapYDimension(int cells) override { aiNote(name() + ".mapY " + std::to_string(cells)); }
    bool reset() override {
        aiNote(name() + ".reset");
        // The call is logged first, so a test that sets resetResult to false still sees the reset
        // that failed.
        return resetResult;
    }
    int side;
    bool resetResult = true;
};

struct FakeProjectileTracker : quor::gw::ai::IAICollisionHandler {
    ~FakeProjectileTracker() override;
    // Timeouts are accepted without a log line; only the update and the removal of all projectiles
    // are noted.
    void handleProjectileTimeout(quor::tal2::world::IObject*) override {}
    void updateBotProjectiles() override { aiNote("tracker.update"); }
    void removeAllProjectiles() override { aiNote("tracker.removeAll"); }
};

// Drawing calls do nothing and leave no trace, which keeps the log to resets, updates, enabling
// and the end.
struct FakeDebugRendererPart : quor::gw::ai::IAIDebugRenderer {
    FakeDebugRendererPart();
    ~FakeDebugRendererPart() override;
    void renderLine(const quor::tal2::Vec3&, const quor::tal2::Vec3&, unsigned int, float) override {}
    void renderSphereOutline(const quor::tal2::Vec3&, float, unsigned int, float) override {}
    void renderAreaLineStrip(const std::list<quor::tal2::Pos3>&, unsigned int, float, float) override {}
    void renderText(const quor::tal2::Vec3&, const std::string&, unsigned int, float) override {}
    void reset() override { aiNote("debug.reset"); }
    void update() override { aiNote("debug.update"); }
    void enable(bool on) override { aiNote(std::string("debug.enable ") + (on ? "1" : "0")); }
};

// A radio that becomes current when made; its update can take the test's time.
struct FakeRadio : quor::gw::ai::IAIRadio {
    FakeRadio();
    ~FakeRadio() override;
    // The number of radios alive now: the constructor adds one and the destructor takes one away.
    // It is shared by the whole program, so a radio left over from one test still counts in the
    // next.
    static int& made() {
        static int count = 0;
        return count;
    }
    void setLastUpdateTime(float time) override { aiNote("radio.lastUpdate " + aiNumber(time)); }
    void update() override {
        aiNote("radio.update");
        // Runs after the note, so anything the callback logs follows "radio.update". Being a plain
        // function pointer, it takes a lambda only if that captures nothing.
        if (onUpdate)
            onUpdate();
    }
    void reset() override { aiNote("radio.reset"); }
    void (*onUpdate)() = nullptr;
};

// Keeps the distances and the enabled flag as given, and logs the update and removal calls but not
// the setters.
struct FakeLODManager : quor::gw::ai::IAILODManager {
    explicit FakeLODManager(float created);
    virtual ~FakeLODManager();
    void reset() override {}
    void updatePlayers() override { aiNote("lod.updatePlayers"); }
    void updateBots() override { aiNote("lod.updateBots"); }
    float getBasicLODDistance() override { return basic; }
    float getCreatedLODDistance() override { return created; }
    void setBasicLODDistance(float distance) override { basic = distance; }
    bool lodEnable() override { return enabled; }
    void lodEnable(bool on) override { enabled = on; }
    void removePlayer(quor::tal2::world::IPlayer* player) override {
        aiNote("lod.removePlayer " + std::to_string(player->getId()));
    }
    float basic, created;
    bool enabled = true;
};

// Settings contents whose ends are noted by their names.
struct NamedEnd {
    // Only stores the name; the ".end" line is written by the destructors of the types that derive
    // from it.
    explicit NamedEnd(std::string name) : endName(std::move(name)) {}
    std::string endName;
};
// Both urgency calls return the same field, so a test fixes the outcome with one number whatever
// the bot or the other arguments.
struct FakeBehaviour : quor::gw::ai::BotBehaviour, NamedEnd {
    explicit FakeBehaviour(std::string name);
    ~FakeBehaviour() override;
    float getUrgency(quor::gw::ai::Bot*) override { return urgency; }
    float calculateUrgency(quor::gw::ai::Bot*, bool, float) override { return urgency; }
    float urgency = 0.0f;
};
// Makes no plan and never counts as initiated, not even after forceInitiated.
struct FakeGenerator : quor::gw::ai::PlanGenerator, NamedEnd {
    using NamedEnd::NamedEnd;
    ~FakeGenerator() override;
    quor::gw::ai::BotScript* createPlan(quor::gw::ai::Bot*) override { return nullptr; }
    bool isInitiated(quor::gw::ai::Bot*) override { return false; }
    void unInit(quor::gw::ai::Bot*) override {}
    void forceInitiated(quor::gw::ai::Bot*) override {}
};
// The creation hooks of every part above for as long as it lives (the log set too), the previous ones after.
class AIPartHooks {
public:
    // mLog is declared first, so the log is set before the hooks. Members are destroyed in reverse
    // order, so the log is the last to be put back. The vector is held by address and must outlive
    // this object.
    explicit AIPartHooks(std::vector<std::string>& log) : mLog(aiPartsLog(), &log) {}

private:
    template <class T>
    using Slot = ScopedSlot<T>;
    using Vec2 = quor::tal2::Vec2;
    Slot<std::vector<std::string>*> mLog;
    // Each hook returns a fresh object as its interface and keeps no pointer to it, so deleting it
    // is up to the code that asked for it.
    Slot<decltype(quor::gw::ai::createAICollisionHandler)> mTracker{quor::gw::ai::createAICollisionHandler,
        []() -> quor::gw::ai::IAICollisionHandler* { return new FakeProjectileTracker(); }};
    Slot<decltype(quor::gw::ai::createAIDebugRenderer)> mDebug{quor::gw::ai::createAIDebugRenderer,
        []() -> quor::gw::ai::IAIDebugRenderer* { return new FakeDebugRendererPart(); }};
    // The new manager is already in the global botManager when this returns, because its
    // constructor puts it there.
    Slot<decltype(quor::gw::ai::createBotManager)> mBots{quor::gw::ai::createBotManager,
        []() -> quor::gw::ai::IBotManager* { return new FakeBotManagerPart(); }};
    Slot<decltype(quor::gw::ai::createAIRadio)> mRadio{quor::gw::ai::createAIRadio,
        []() -> quor::gw::ai::IAIRadio* { return new FakeRadio(); }};
    // Only the side reaches the fake; the dimensions and corner vectors passed at creation are
    // dropped and not logged.
    Slot<decltype(quor::gw::ai::ISAI::create)> mSAI{quor::gw::ai::ISAI::create,
        [](int side, int, int, const Vec2&, const Vec2&) -> quor::gw::ai::ISAI* { return new FakeSAI(side); }};
};

}  // namespace tarvos::test
