#pragma once
// The nodes of a bot's plan: BotScript (a node with an owner), the statement base with its type, the
// player inputs it drives and the behaviour whose generator built it, and the action base. A statement
// owns its conditions and children, so deleting a plan's root deletes the whole tree. Every concrete
// node comes from its class's pool (TARVOS_AI_POOLED).
//
// The execute contract: finished true when the statement has completed, ok false when it failed or
// cannot be carried out, the result true when it was carried out in this update.
#include "game/ai/api/AIEnums.h"
#include "game/ai/path/MemoryPool.h"
#include "game/ai/plan/BotScriptDebugger.h"

#include <cstdint>
#include <string>

namespace quor::gw::ai {

class Bot;

class BAPStatement;

class BotScript {
public:
    virtual bool execute(Bot* bot, bool& ok, bool& finished) = 0;
    virtual ~BotScript() = default;
    // The node as a statement, or null: a bot's plan runs every frame, so it is asked without a cast.
    virtual BAPStatement* asStatement() { return nullptr; }

    // The node's owner (a statement, a generator or the bot); nothing follows it upward.
    void* getParent() const { return parent; }
    void setParent(void* owner) { parent = owner; }

private:
    void* parent = nullptr;
};

class BAPStatement : public BotScript {
public:
    // For statements whose constructor takes no behaviour id.
    static constexpr int kNoBehaviour = -1;

    explicit BAPStatement(int behaviourId = kNoBehaviour) : behaviourId(behaviourId) { ++news; }
    ~BAPStatement() override { ++destroys; }
    BAPStatement* asStatement() final { return this; }
    BAPStatement(const BAPStatement&) = delete;
    BAPStatement& operator=(const BAPStatement&) = delete;

    // Bit i: player input i.
    virtual std::uint64_t getControls() { return controls; }
    virtual BAPStatementType getId() = 0;
    // True when the statement's own execute is its whole behaviour, false when vehicle entries do the work.
    virtual bool hasDefault() = 0;
    // What the statement is doing, for the plan debugger.
    virtual void debug(BotScriptDebugger::DebugLevel level, std::string& text);
    // The sub-plan an info wrapper runs in its place (may be null); null for every other statement.
    virtual BAPStatement* getWrappedStatement() { return nullptr; }

    int getBehaviourId() const { return behaviourId; }

    // Statements made and destroyed, of every class; for diagnostics only.
    static int news;
    static int destroys;

protected:
    std::uint64_t controls = 0;
    int behaviourId;
};

// Acts for the bot: aims, looks, moves, presses.
class BAPAction : public BAPStatement {
public:
    using BAPStatement::BAPStatement;
};

// The statement takes the node (a condition or a child statement, may be null) as its own.
template <class Node>
Node* adopt(Node* node, BAPStatement* owner) {
    if (node)
        node->setParent(owner);
    return node;
}

// Runs a child through the bot's plan interpreter, so the type and level test applies to it. Without a
// child or an interpreter: ok false, finished true, not carried out.
bool runStatement(BAPStatement* child, Bot* bot, bool& ok, bool& finished);

}  // namespace quor::gw::ai
