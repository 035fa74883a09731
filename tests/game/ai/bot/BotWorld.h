#pragma once
// A bot record in a small world: records the test places, the AI clock (its update clock stepped by the
// test), settings for four bots and a game player that lives. The test's behaviours answer the urgency it
// gives them and note their evaluations in one log; their generators hand out statements that run as the
// test scripts them; an interpreter runs a plan's root itself.
#include "game/ai/api/AIPlanTypes.h"
#include "game/ai/api/BotMemory.h"
#include "game/ai/behaviour/BotBehaviour.h"
#include "game/ai/bot/BotMain.h"
#include "game/ai/bot/BotMoralModes.h"
#include "game/ai/bot/UrgencyMerger.h"
#include "game/ai/plan/BAPStatement.h"
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeBotPlayers.h"
#include "tests/game/ai/env/EnvTest.h"
#include "tests/support/ScopedSlot.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvos::test {

// Finishes after `steps` runs (0: never), or fails at once.
struct BotTestStatement : quor::gw::ai::BAPAction {
    explicit BotTestStatement(int steps = 0, bool fails = false) : BAPAction(-1), steps(steps), fails(fails) {}
    bool execute(quor::gw::ai::Bot*, bool& ok, bool& finished) override {
        ++runs;
        ok = !fails;
        finished = steps > 0 && runs >= steps;
        return true;
    }
    quor::gw::ai::BAPStatementType getId() override { return quor::gw::ai::BAPSTNone; }
    bool hasDefault() override { return true; }
    int steps;
    bool fails;
    int runs = 0;
};

struct BotTestInterpreter : quor::gw::ai::PlanInterpreter {
    bool execute(quor::gw::ai::BAPStatement* statement, quor::gw::ai::Bot* bot, bool& ok, bool& finished) override {
        return statement->execute(bot, ok, finished);
    }
};

// Makes a new plan each time unless it keeps the bot's; on for every bot unless the test switches it off.
struct BotTestGenerator : quor::gw::ai::PlanGenerator {
    quor::gw::ai::BotScript* createPlan(quor::gw::ai::Bot* bot) override {
        ++plans;
        if (keep && bot->getPlan())
            return bot->getPlan();
        return new BotTestStatement(steps, fails);
    }
    bool isInitiated(quor::gw::ai::Bot*) override { return initiated; }
    void unInit(quor::gw::ai::Bot*) override { ++unInits; }
    void forceInitiated(quor::gw::ai::Bot*) override {
        ++forced;
        initiated = true;
    }
    bool initiated = true, keep = false, fails = false;
    int steps = 0, plans = 0, unInits = 0, forced = 0;
};

// Its urgency is the test's times the factor; "full 2 0.5" or "light 2 0.5" goes to the log per evaluation.
class BotTestBehaviour : public quor::gw::ai::BotBehaviour {
public:
    BotTestBehaviour(unsigned char id, unsigned char level, std::vector<std::string>& log,
        quor::gw::ai::PlanGenerator* generator, float* weights = nullptr, quor::gw::ai::UrgeCurve* curve = nullptr)
        : BotBehaviour(weights, curve, 4), mLog(log) {
        setIdentity(id, level, generator, generator != nullptr);
    }
    float calculateUrgency(quor::gw::ai::Bot* bot, bool full, float factor) override;

    float urgency = 0.0f;
    bool targetChanged = false;

private:
    std::vector<std::string>& mLog;
};

// One mode, whose one sub-mode weighs every behaviour 1 and takes orders.
struct OrderTakingMoral {
    float probability[1] = {1.0f};
    float weights[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float* sets[1] = {weights};
    bool takes[1] = {true};
    quor::gw::ai::BotMoralMode mode{1, probability, sets, takes};
    quor::gw::ai::BotMoral* modes[1] = {&mode};
    float thresholds[2] = {0.0f, 1.0f};
    quor::gw::ai::BotMoralModes admin{1, modes, thresholds};
};

// The AI object of the player's vehicle, known to the bot's side under the handle (none, as a new bot's
// equipment is, so that the bot finds its vehicle unchanged).
struct BotTestSeat : quor::tal2::RefCounted<quor::gw::ai::IAIObject> {
    void init() override {}
    unsigned int getInformation(int) override { return handle; }
    unsigned int handle = 0xFFFFFFFFu;
};

class BotWorld : public EnvTest {
protected:
    using BotMain = quor::gw::ai::BotMain;
    static constexpr int kBehaviours = 4;

    BotWorld();
    ~BotWorld() override;

    // A bot (of the record's class or a test's own) over the test's player with the behaviours' merger;
    // admin and order as given. It replaces the bot made before, whose plan goes.
    template <class Record = BotMain>
    Record& makeBot(quor::gw::ai::BotMoralAdmin* admin = nullptr, quor::gw::ai::BotOrder* order = nullptr,
        float* personality = nullptr) {
        auto* made = new Record(new quor::gw::ai::AIPlayer(&gamePlayer), 2, personality, 1.0f, 1.0f, 0, 0.5f, order,
            admin, new quor::gw::ai::BotMemory(), &interpreter, 1, merger.get(), generators);
        dropBot();
        bot.reset(made);
        return *made;
    }
    void dropBot();
    // A behaviour of the bot with a generator of its own.
    BotTestBehaviour& behaviour(unsigned char id, unsigned char level, float urgency = 0.0f);
    BotTestGenerator& generatorOf(unsigned char id) { return *mGenerators.at(id); }
    // A record the bot's equipment can name: an aircraft, a soldier, a ground vehicle.
    unsigned int equipment(unsigned int types, float altitude = 0.0f);

    FakeAITimer timer;
    FakeAISettingsReader settings;
    quor::tal2::SmartPtr<BotTestSeat> seat{new BotTestSeat()};
    FakeBotGamePlayer gamePlayer{"bot", 7, 1};
    BotTestInterpreter interpreter;
    std::vector<std::string> log;
    quor::gw::ai::UrgencyGenerator* generators[kBehaviours] = {};
    std::unique_ptr<quor::gw::ai::UrgencyMerger> merger;
    std::unique_ptr<BotMain> bot;

private:
    ScopedSlot<quor::gw::ai::IAITimer*> mTimerSlot{quor::gw::ai::aiTimer, &timer};
    ScopedSlot<quor::gw::ai::IAISettings*> mSettingsSlot{quor::gw::ai::aiSettings, &settings};
    unsigned char mSavedBehaviours;
    std::vector<std::unique_ptr<BotTestGenerator>> mGenerators;
    std::vector<std::unique_ptr<BotTestBehaviour>> mBehaviours;
};

}  // namespace tarvos::test
