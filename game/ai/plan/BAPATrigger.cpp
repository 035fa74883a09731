/*
 * Holds an input to press and the two conditions around it, which it owns and deletes. Direct
 * execution fails at once.
 */
#include "game/ai/plan/BAPATrigger.h"

#include "game/ai/plan/BAPCondition.h"

namespace quor::gw::ai {

constinit MemoryPool BAPATrigger::s_pool(sizeof(BAPATrigger), 10);

BAPATrigger::BAPATrigger(int input, BAPCondition* pressCondition, BAPCondition* breakCondition, std::uint64_t controls,
    int behaviourId)
    : BAPAction(behaviourId), mInput(input), mPressCondition(pressCondition), mBreakCondition(breakCondition) {
    this->controls = controls;
    // Either condition may be null, so the parent is set only on those given.
    if (mPressCondition)
        mPressCondition->setParent(this);
    if (mBreakCondition)
        mBreakCondition->setParent(this);
}

BAPATrigger::~BAPATrigger() {
    delete mPressCondition;
    delete mBreakCondition;
}

bool BAPATrigger::execute(Bot*, bool& ok, bool& finished) {
    ok = false;
    finished = true;
    return false;
}

// At Level0 the text stays untouched; otherwise it is replaced, for input 7 by "Pushed button with
// id '7'", whether or not the press has happened.
void BAPATrigger::debug(BotScriptDebugger::DebugLevel level, std::string& text) {
    if (level != BotScriptDebugger::Level0)
        text = "Pushed button with id '" + std::to_string(mInput) + "'";
}

}  // namespace quor::gw::ai
