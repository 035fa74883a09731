/*
 * Stands in for the bots, their maker, the world and the strategic AIs around a manager, answering
 * from plain fields and maps that a test fills in. The bots, the maker and the noting strategic
 * AIs append text to a log they hold by reference, so when they share one vector it shows the
 * order of calls across objects. FakeBotMaker passes its own log to each bot it builds and hands
 * the bot over through BuiltBot. That vector must outlive everything that writes to it.
 */
#pragma once
// What the bot manager, the level-of-detail manager and the radio meet: bots that note every call the
// manager makes on them ("planExecution", "decisionMaking 0.001200", ...) and answer what the test sets, a
// maker that builds them, a world whose equipment records, noises and parts are the test's, a seat (an AI
// object of a player's vehicle), and an AI main object whose strategic AIs note the bots they are told of.
#include "core/RefCounted.h"
#include "game/ai/api/BotOrders.h"
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/ISAI.h"
#include "game/ai/manager/BotMaker.h"
#include "game/ai/manager/ManagerWorld.h"
#include "game/ai/player/AIPlayer.h"
#include "tests/fakes/FakeAIMainParts.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tarvos::test {

// Owns its player, order and waypoint list, but only borrows the moral admin and the weights. Not
// every call reaches the log: setters such as setLodLevel, setAsDeactivated and
// setCurrentEquipment just change the field, so a test checks those through the field or getter.
struct FakeManagedBot : quor::gw::ai::Bot {
    FakeManagedBot(quor::gw::ai::AIPlayer* player, unsigned int id, int side, std::vector<std::string>& log);
    ~FakeManagedBot() override;

    // The id comes first so that entries of several bots can share one log: reset on bot 3 gives
    // "3 reset".
    void note(const std::string& call) { log.push_back(std::to_string(id) + " " + call); }
    int getBotId() override { return static_cast<int>(id); }
    // This is the player's own id, which need not equal the bot's id; a bot built without a player
    // answers -1.
    int getPlayerId() override { return player ? player->getId() : -1; }
    int getSide() override { return side; }
    void setSide(int value) override {
        side = value;
        note("setSide " + std::to_string(value));
    }
    bool isDeactivated() override { return deactivated; }
    void setAsDeactivated(bool on) override { deactivated = on; }
    quor::gw::ai::AIPlayer* getPlayer() override { return player.get(); }
    bool isDead() override { return dead; }
    unsigned int getCurrentEquipment() override { return equipment; }
    // Returns the handle just stored, not the one it replaces.
    unsigned int setCurrentEquipment(unsigned int handle) override { return equipment = handle; }
    quor::gw::ai::BotLodLevel getLodLevel() override { return lod; }
    void setLodLevel(quor::gw::ai::BotLodLevel level) override { lod = level; }
    bool hasPlan() override { return planned; }
    bool hasDefaultPlan() override { return defaultPlan; }
    bool isInTransitionPhase() override { return transition; }
    void setIsInTransitionPhase(bool on) override { transition = on; }
    unsigned int getChangeTarget() override { return changeTarget; }
    // Takes ownership: the list held so far is deleted before the new one is stored, and the
    // destructor deletes the last. The argument must therefore be null or a different
    // heap-allocated list.
    void setWaypoints(quor::gw::ai::WaypointList* list) override {
        delete waypoints;
        waypoints = list;
    }
    quor::gw::ai::WaypointList* getWaypoints() override { return waypoints; }

    // Gives the same answer as hasPlan, since both read planned; running a plan does not use it
    // up.
    bool planExecution(const double&) override {
        note("planExecution");
        return planned;
    }
    int decisionMaking(const double& budget) override {
        note("decisionMaking " + aiNumber(budget));
        return evaluated;
    }
    void sense(const double& budget) override { note("sense " + aiNumber(budget)); }
    void updateMemory(const double& budget) override { note("updateMemory " + aiNumber(budget)); }
    // Whether stalled is given tells the two kinds of call apart. With a pointer it is logged as
    // "first" and running comes from pathStarts; with null it is "continue" and running comes from
    // pathRuns. With pathStarts true and pathRuns false, a search is thus running after the first
    // call and finished after the next. The return value is pathOk in both cases.
    bool updatePathfinding(const double& budget, bool& running, bool* stalled) override {
        note("updatePathfinding " + aiNumber(budget) + (stalled ? " first" : " continue"));
        running = stalled ? pathStarts : pathRuns;
        if (stalled)
            *stalled = pathStalls;
        return pathOk;
    }
    void reset() override { note("reset"); }
    bool updateBotVehicle(bool*) override {
        note("updateBotVehicle");
        return false;
    }
    void updateBot() override {
        note("updateBot");
        // Zero leaves the equipment alone. The value is not cleared once taken, so each later
        // updateBot sets it again, over anything setCurrentEquipment stored in between.
        if (equipmentOnUpdate)
            equipment = equipmentOnUpdate;
    }
    void updatePlayerAction(bool released) override {
        note(std::string("updatePlayerAction ") + (released ? "1" : "0"));
    }
    void invalidatePlan() override { note("invalidatePlan"); }
    void moralUpdate(float) override { note("moralUpdate"); }
    // Takes ownership of the order, frees the one held before and accepts in every case.
    bool recieveOrder(quor::gw::ai::BotOrder* given) override {
        order.reset(given);
        note("recieveOrder");
        return true;
    }
    void calculateMods() override { note("calculateMods"); }
    void setMoralAdmin(quor::gw::ai::BotMoralAdmin* given) override { admin = given; }
    void setPersonality(float* given) override { weights = given; }
    void setName(const std::string& name) override { note("setName " + name); }
    void event_soundEmitter(unsigned int handle) override { note("hears " + std::to_string(handle)); }
    // Only the x coordinate is logged, so positions differing in y or z alone look the same in the
    // log.
    void setSpawnCoord(const quor::tal2::Pos3& at) override { note("setSpawnCoord " + aiNumber(at.x)); }
    void playerRequestPlayerControlObject(quor::tal2::world::IPlayer*) override { note("playerRequest"); }
    void enableBotScriptDebugger(bool on) override { note(std::string("debugger ") + (on ? "1" : "0")); }

    std::unique_ptr<quor::gw::ai::AIPlayer> player;
    unsigned int id;
    int side;
    std::vector<std::string>& log;
    bool deactivated = false, dead = false, transition = false;
    bool planned = false, defaultPlan = false;
    unsigned int equipment = 0xFFFFFFFFu;
    // Taken as the equipment at updateBot when set.
    unsigned int equipmentOnUpdate = 0;
    unsigned int changeTarget = 0xFFFFFFFFu;
    quor::gw::ai::BotLodLevel lod = quor::gw::ai::BLLFull;
    int evaluated = 1;
    bool pathOk = true, pathStarts = false, pathStalls = false, pathRuns = false;
    std::unique_ptr<quor::gw::ai::BotOrder> order;
    quor::gw::ai::BotMoralAdmin* admin = nullptr;
    float* weights = nullptr;
    quor::gw::ai::WaypointList* waypoints = nullptr;
};

// Builds FakeManagedBots, noting "build <id>" (and whether it was given an order) on the log; refuses with
// refuse set.
struct FakeBotMaker : quor::gw::ai::BotMaker {
    explicit FakeBotMaker(std::vector<std::string>& log);
    ~FakeBotMaker() override;
    // Ownership of player and order passes to this call whatever the result, so the caller must
    // not delete them afterwards. The log entry is written before the refusal is decided, so
    // refused builds show up too.
    bool build(quor::gw::ai::BuiltBot& parts, quor::gw::ai::AIPlayer* player, unsigned int id, float* weights,
        quor::gw::ai::BotOrder* order, quor::gw::ai::BotMoralAdmin* admin, int side) override {
        log.push_back("build " + std::to_string(id) + (order ? " ordered" : ""));
        // No bot exists to take the player and the order over, so they are freed here; parts is
        // left untouched.
        if (refuse) {
            delete player;
            delete order;
            return false;
        }
        auto* bot = new FakeManagedBot(player, id, side, log);
        // Stored directly rather than through recieveOrder, so an order given at build time
        // appears as "ordered" on the build entry and adds no "recieveOrder" note.
        bot->order.reset(order);
        bot->weights = weights;
        bot->admin = admin;
        bot->equipmentOnUpdate = equipmentOnUpdate;
        parts.bot.reset(bot);
        return true;
    }
    std::vector<std::string>& log;
    bool refuse = false;
    // The equipment each bot it builds takes at its first updateBot.
    unsigned int equipmentOnUpdate = 0;
};

struct FakeManagerWorld : quor::gw::ai::ManagerWorld {
    ~FakeManagerWorld() override;
    // An unknown handle returns false and leaves out as the caller had it.
    bool readEquipment(unsigned int handle, quor::gw::ai::EquipmentReading& out) override {
        auto found = records.find(handle);
        if (found == records.end())
            return false;
        out = found->second;
        return true;
    }
    void rearm(unsigned int handle, float amount, int) override { rearms.emplace_back(handle, amount); }
    // A handle's total starts at 0 on first use and amounts add up, so adding 0.5 and then -0.5
    // leaves an entry of 0, not a missing one.
    void addOccupancyWeight(unsigned int handle, float amount) override { occupancy[handle] += amount; }
    // Only records the text, for example "100 by none" followed by the amount when attacker is
    // null; no equipment record changes.
    void giveDamage(unsigned int handle, quor::gw::ai::Bot* attacker, float damage) override {
        damages.push_back(std::to_string(handle) + " by " + (attacker ? std::to_string(attacker->getBotId()) : "none") +
                          " " + aiNumber(damage));
    }
    bool hasMobilePart(quor::gw::ai::IAIObject* object) override { return mobile.count(object) > 0; }
    bool hasPhysicalPart(quor::gw::ai::IAIObject* object) override { return physical.count(object) > 0; }
    bool hasPhysicsEnabled(quor::gw::ai::IAIObject* object) override { return awake.count(object) > 0; }
    // Makes hasPhysicsEnabled true for the object from now on. The set absorbs repeats while woken
    // keeps each call with its side, so a test can see an object being woken twice.
    void enablePhysics(quor::gw::ai::IAIObject* object, int side) override {
        awake.insert(object);
        woken.emplace_back(object, side);
    }
    bool readNoise(quor::tal2::world::IPlayer* player, quor::gw::ai::NoiseReading& out) override {
        auto found = noises.find(player);
        if (found == noises.end())
            return false;
        out = found->second;
        return true;
    }
    float vehicleSpeed(quor::gw::ai::IAIObject* vehicle, int) override {
        auto found = speeds.find(vehicle);
        return found == speeds.end() ? 0.0f : found->second;
    }
    // A record at the position; the handle is the next free one from 100.
    unsigned int place(const quor::tal2::Pos3& at, bool isMobile = false, float speed = 0.0f) {
        quor::gw::ai::EquipmentReading reading;
        reading.position = reading.objectPosition = at;
        reading.mobile = isMobile;
        reading.speed = speed;
        // Worked out before the insertion below, which changes the size: the first record gets
        // 100, the second 101. Handles stay unique as long as records are added through place and
        // none are erased.
        const unsigned int handle = 100 + static_cast<unsigned int>(records.size());
        records[handle] = reading;
        return handle;
    }

    std::map<unsigned int, quor::gw::ai::EquipmentReading> records;
    std::vector<std::pair<unsigned int, float>> rearms;
    std::map<unsigned int, float> occupancy;
    std::vector<std::string> damages;
    // Objects are matched by address and not owned; the three sets are independent, so being in
    // physical does not imply being in awake.
    std::set<quor::gw::ai::IAIObject*> mobile, physical, awake;
    std::vector<std::pair<quor::gw::ai::IAIObject*, int>> woken;
    std::map<quor::tal2::world::IPlayer*, quor::gw::ai::NoiseReading> noises;
    std::map<quor::gw::ai::IAIObject*, float> speeds;
};

// The AI object of a vehicle; its information handle for side s is the test's base + s.
struct FakeManagedSeat : quor::tal2::RefCounted<quor::gw::ai::IAIObject> {
    ~FakeManagedSeat() override;
    void init() override {}
    // With base 100, side 1 gives 101 and side 2 gives 102. The side field plays no part here.
    unsigned int getInformation(int side) override { return base + static_cast<unsigned int>(side); }
    int getSide() override { return side; }
    unsigned int base = 0;
    int side = 0;
};

// A strategic AI that notes the bots it is told of ("dead 3", "alive 3", "equipment 3", "add 3").
struct NotingSAI : FakeSAI {
    NotingSAI(int side, std::vector<std::string>& log);
    ~NotingSAI() override;
    // The entry starts with name(), which comes from FakeSAI, and the id is read from the bot, so
    // bot must not be null; the other notes get the id directly.
    void addBot(quor::gw::ai::Bot* bot) override { log.push_back(name() + " add " + std::to_string(bot->getBotId())); }
    void setBotIsDead(unsigned int id) override { log.push_back(name() + " dead " + std::to_string(id)); }
    void setBotIsAlive(unsigned int id) override { log.push_back(name() + " alive " + std::to_string(id)); }
    void setBotHasChangedEquipment(unsigned int id) override {
        log.push_back(name() + " equipment " + std::to_string(id));
    }
    std::vector<std::string>& log;
};

// Reports itself initialised from the start, and its tick and updateAIObject do nothing, so time
// passing here has no effect on a test.
struct FakeManagerAIMain : quor::tal2::RefCounted<quor::gw::ai::IAIMain> {
    ~FakeManagerAIMain() override;
    bool isInitialised() override { return true; }
    void tick(float) override {}
    bool action() override { return true; }
    void updateAIObject(quor::gw::ai::IAIObject*) override {}
    bool getSAIEnable() override { return saiEnabled; }
    // Sides 1 and 2 map to slots 0 and 1; any other side gives null, as does a slot the test has
    // not filled. saiEnabled is not consulted, so a strategic AI is still returned when
    // getSAIEnable answers false.
    quor::gw::ai::ISAI* getSAI(int side) override { return side == 1 || side == 2 ? sais[side - 1] : nullptr; }
    bool saiEnabled = true;
    // Borrowed pointers: the test keeps the strategic AIs alive while this object may hand them
    // out.
    quor::gw::ai::ISAI* sais[2] = {};
};

}  // namespace tarvos::test
