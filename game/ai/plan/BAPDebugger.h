#pragma once
// The plan debugger attached to a bot: the interpreter's stack of statements in progress, and the watched
// statements, before and after they run, each with its level and the bot it is watched for (-1: any bot).
// A watched statement's own text reaches the error log when the smallest of the three levels is 2.
#include "game/ai/plan/BotScriptDebugger.h"

#include <list>
#include <map>
#include <utility>

namespace quor::gw::ai {

class BAPDebugger : public BotScriptDebugger {
public:
    static constexpr int kAnyBot = -1;

    BAPDebugger() = default;
    ~BAPDebugger() override;
    BAPDebugger(const BAPDebugger&) = delete;
    BAPDebugger& operator=(const BAPDebugger&) = delete;

    void debug(DebugLevel level, BAPStatement* statement, DebugPlace place, int botId) override;
    void clear() override;
    int getImplementation() const override { return 1; }

    void pushStatement(BAPStatement* statement) override;
    // The top entry when it holds the statement, else the oldest one that does; false when none does.
    bool popStatement(BAPStatement* statement) override;
    DebugLevel getDebugLevel() const override { return mLevel; }

    // Watches the statement before or after it runs; a later entry for it at that place replaces the earlier.
    void addDebugStatement(BAPStatement* statement, DebugLevel level, DebugPlace place, int botId = kAnyBot);
    void clearDebugStatement();
    void clearStack();

    // Oldest first.
    const std::list<BAPStatement*>& getStack() const { return mStack; }

private:
    using Table = std::map<BAPStatement*, std::pair<DebugLevel, int>>;

    Table mBefore;
    Table mAfter;
    std::list<BAPStatement*> mStack;
    DebugLevel mLevel = Level3;
};

}  // namespace quor::gw::ai
