#pragma once
// What the plan language meets of its neighbours: a bot with the level of detail, the spawn mark, the
// debugger, the interpreter and the script context the test gives it; and vehicle entries that note their
// runs and answer as told.
#include "game/ai/api/AIPlanTypes.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/plan/BAPStatement.h"
#include "game/ai/plan/BotScriptDebugger.h"

#include <string>
#include <vector>

namespace tarvos::test {

struct FakePlanBot : quor::gw::ai::Bot {
    ~FakePlanBot() override;
    int getBotId() override { return id; }
    int getPlayerId() override { return 100 + id; }
    int getSide() override { return 1; }
    bool isDeactivated() override { return false; }
    quor::gw::ai::AIPlayer* getPlayer() override { return nullptr; }
    quor::gw::ai::BotLodLevel getLodLevel() override { return level; }
    bool isJustSpawned() override { return justSpawned; }
    quor::gw::ai::BotScriptDebugger* getDebugger() override { return debugger; }
    quor::gw::ai::PlanInterpreter* getPlanInterpreter() override { return interpreter; }
    quor::gw::ai::BAPContext* getScriptContext() override { return context; }
    quor::tal2::io::PlayerInput* getPlayerInput() override { return input; }

    int id = 7;
    quor::gw::ai::BotLodLevel level = quor::gw::ai::BLLFull;
    bool justSpawned = false;
    quor::gw::ai::BotScriptDebugger* debugger = nullptr;
    quor::gw::ai::PlanInterpreter* interpreter = nullptr;
    quor::gw::ai::BAPContext* context = nullptr;
    quor::tal2::io::PlayerInput* input = nullptr;
};

// Notes "<name>" on the log for every run; answers ok, finished and the result as set.
struct FakeEntry : quor::gw::ai::BAPEntry {
    FakeEntry(std::string name, int type, std::vector<std::string>& log);
    ~FakeEntry() override;
    bool execute(quor::gw::ai::BAPStatement*, quor::gw::ai::Bot*, bool& ok, bool& finished) override {
        log.push_back(name);
        ok = answersOk;
        finished = answersFinished;
        return true;
    }
    int getTargetId() override { return type; }

    std::string name;
    int type;
    std::vector<std::string>& log;
    bool answersOk = true;
    bool answersFinished = true;
};

}  // namespace tarvos::test
