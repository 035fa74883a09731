#pragma once
// What the behaviours and plan generators meet of a bot and its neighbours: a bot that owns the plan it is
// given and counts what it is told (control resets, equipment updates, its move inclination), with its
// memory, orders, waypoints, debugger and spotted enemies as the test sets them; a radio with the message
// strengths the test gives each bot; and a generator whose answers the test scripts.
#include "game/ai/api/BotMemory.h"
#include "game/ai/api/BotOrders.h"
#include "game/ai/api/IAIRadio.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/generator/BBPPattern.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPStatement.h"
#include "game/ai/plan/BAPVariable.h"
#include "game/ai/plan/BotScriptDebugger.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tarvos::test {

struct FakeBotMemory : quor::gw::ai::BotMemory {
    ~FakeBotMemory() override;
    float getOrderFactor() override { return orderFactor; }
    float orderFactor = 1.0f;
};

// A list whose urgency and goal flag are the test's; it notes the positions it was asked from.
struct FakeUrgentWaypoints : quor::gw::ai::WaypointList {
    ~FakeUrgentWaypoints() override;
    int getId() override { return quor::gw::ai::WPKMoveTo; }
    float getUrgency(const quor::tal2::Pos3& from, quor::gw::ai::Bot*) override {
        askedFrom.push_back(from);
        return urgency;
    }
    float urgency = 0.0f;
    std::vector<quor::tal2::Pos3> askedFrom;
};

struct CountingDebugger : quor::gw::ai::BotScriptDebugger {
    ~CountingDebugger() override;
    void debug(DebugLevel, quor::gw::ai::BAPStatement*, DebugPlace, int) override {}
    void clear() override { ++clears; }
    void pushStatement(quor::gw::ai::BAPStatement*) override {}
    bool popStatement(quor::gw::ai::BAPStatement*) override { return true; }
    DebugLevel getDebugLevel() const override { return Level0; }
    int clears = 0;
};

struct FakePlanningBot : quor::gw::ai::Bot {
    using BotScript = quor::gw::ai::BotScript;
    ~FakePlanningBot();
    int getBotId() override { return id; }
    int getPlayerId() override { return id; }
    int getSide() override { return side; }
    bool isDeactivated() override { return false; }
    quor::gw::ai::AIPlayer* getPlayer() override { return nullptr; }
    quor::gw::ai::BotScriptDebugger* getDebugger() override { return withDebugger ? &debugger : nullptr; }
    quor::gw::ai::BAPContext* getScriptContext() override { return &context; }
    unsigned int getCurrentEquipment() override { return equipment; }
    quor::gw::ai::WaypointList* getWaypoints() override { return &waypoints; }
    SpottedObject* getSpottedObjectFromHandle(unsigned int handle) override {
        auto found = spotted.find(handle);
        return found == spotted.end() ? nullptr : &found->second;
    }
    BotScript* getPlan() override { return plan; }
    void setPlan(BotScript* root) override { plan = root; }
    bool hasPlan() override { return plan && planValid; }
    bool getPlanLock() override { return planLock; }
    void setPlanLock(bool on) override { planLock = on; }
    void resetAllControls(bool movement, bool look, bool buttons) override {
        controlResets += movement && look && buttons ? 1 : 100;
    }
    void setUpdateCurrentEquipment() override { ++equipmentUpdates; }
    quor::gw::ai::BotMemory* getMemory() override { return &memory; }
    bool isTakingOrders() override {
        asked.push_back("isTakingOrders");
        return takingOrders;
    }
    bool isOrderedBehaviour(int behaviour) override {
        asked.push_back("isOrderedBehaviour " + std::to_string(behaviour));
        return behaviour == orderedBehaviour;
    }
    void addToMoveInclination(float value) override { moveInclination.push_back(value); }
    // Gives the bot a plan (it owns it) that the test checks for later.
    void givePlan(BotScript* root) { plan = root; }

    int id = 1, side = 1;
    unsigned int equipment = 0;
    BotScript* plan = nullptr;
    bool planValid = true, planLock = false;
    bool withDebugger = true;
    CountingDebugger debugger;
    quor::gw::ai::BAPContext context;
    FakeBotMemory memory;
    FakeUrgentWaypoints waypoints;
    bool takingOrders = false;
    int orderedBehaviour = -1;
    int controlResets = 0, equipmentUpdates = 0;
    std::vector<float> moveInclination;
    std::vector<std::string> asked;
    std::map<unsigned int, SpottedObject> spotted;
};

// Message strengths by (message, bot id); it fills the radio slot while it lives.
struct FakeRadioStrengths : quor::gw::ai::IAIRadio {
    ~FakeRadioStrengths() override;
    void setLastUpdateTime(float) override {}
    void update() override {}
    void reset() override {}
    float getMessageStrength(int message, int bot) override {
        auto found = strengths.find({message, bot});
        return found == strengths.end() ? 0.0f : found->second;
    }
    std::map<std::pair<int, int>, float> strengths;
};

// A generator whose plans the test gives: it answers the bot's plan (keep), a new root it made (fresh), or
// null; with dropsPlan it deletes the bot's plan first, as a generator whose keep test failed does. It notes
// the parent the bot's plan had when it was asked.
struct ScriptedGenerator : quor::gw::ai::BBPPattern {
    ~ScriptedGenerator() override;
    enum Answer { Keep, Fresh, None };
    quor::gw::ai::BotScript* createPlan(quor::gw::ai::Bot* bot) override {
        ++calls;
        parentSeen = bot->getPlan() ? bot->getPlan()->getParent() : nullptr;
        if (dropsPlan)
            dropPlan(bot);
        if (answer == Keep)
            return bot->getPlan();
        return answer == Fresh ? new quor::gw::ai::BAPCombinerSerial(7) : nullptr;
    }
    Answer answer = Fresh;
    bool dropsPlan = false;
    int calls = 0;
    void* parentSeen = nullptr;
};

}  // namespace tarvos::test
