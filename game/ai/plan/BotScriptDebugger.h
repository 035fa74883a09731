#pragma once
// What a plan debugger attached to a bot hears from the plan interpreter: the statements it pushes before
// they run and pops once they finished, failed or were not carried out, and a debug call before and after
// each. Only at level 2 does a watched statement's text reach the log.
namespace quor::gw::ai {

class BAPStatement;

class BotScriptDebugger {
public:
    enum DebugLevel : int { Level0 = 0, Level1 = 1, Level2 = 2, Level3 = 3 };
    enum DebugPlace : int { Before = 0, After = 1 };

    virtual ~BotScriptDebugger() = default;
    virtual void debug(DebugLevel level, BAPStatement* statement, DebugPlace place, int botId) = 0;
    virtual void clear() = 0;
    // 0 for the interface, 1 for the plan debugger.
    virtual int getImplementation() const { return 0; }

    // The stack of statements in progress, kept for the interpreter.
    virtual void pushStatement(BAPStatement* statement) = 0;
    // False when the stack does not hold the statement.
    virtual bool popStatement(BAPStatement* statement) = 0;
    virtual DebugLevel getDebugLevel() const = 0;
};

}  // namespace quor::gw::ai
