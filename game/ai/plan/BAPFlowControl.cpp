/*
 * Decides from conditions which child statement of a plan runs, how long the plan waits and when
 * it ends. Conditions go through holds, which treats a null one as false, and children go through
 * runStatement, so ok and finished come from the child unless the flow statement overrides them.
 * The if and the while remember the branch or iteration in progress between updates and reset that
 * once it finishes; the wait and the end keep no such state and test anew in each update.
 */
#include "game/ai/plan/BAPFlowControl.h"

#include "game/ai/plan/BAPCondition.h"

namespace quor::gw::ai {

constinit MemoryPool BAPFlowCIf::s_pool(sizeof(BAPFlowCIf), 10);
constinit MemoryPool BAPFlowCWait::s_pool(sizeof(BAPFlowCWait), 10);
constinit MemoryPool BAPFlowCWhile::s_pool(sizeof(BAPFlowCWhile), 10);
constinit MemoryPool BAPFlowCEnd::s_pool(sizeof(BAPFlowCEnd), 10);

namespace {

// A missing condition never holds.
bool holds(BAPCondition* condition, Bot* bot) { return condition && condition->evaluate(bot); }

std::uint64_t controlsOf(BAPStatement* statement) { return statement ? statement->getControls() : 0; }

}  // namespace

BAPFlowCIf::BAPFlowCIf(BAPCondition* condition, BAPStatement* thenStatement, BAPStatement* elseStatement,
    int behaviourId, bool retest)
    : BAPFlowControl(behaviourId), mCondition(adopt(condition, this)), mThen(adopt(thenStatement, this)),
      mElse(adopt(elseStatement, this)), mRetest(retest) {}

BAPFlowCIf::~BAPFlowCIf() {
    delete mCondition;
    delete mThen;
    delete mElse;
}

bool BAPFlowCIf::execute(Bot* bot, bool& ok, bool& finished) {
    // Without retest a running branch is kept even if the condition changes meanwhile. With retest
    // the test is repeated in each update, so a changed answer switches to the other branch and
    // leaves the first one unfinished.
    if (mRetest || !mActive)
        mActive = holds(mCondition, bot) ? mThen : mElse;
    if (!mActive) {
        ok = true;
        finished = true;
        return true;
    }
    runStatement(mActive, bot, ok, finished);
    if (finished)
        mActive = nullptr;
    return true;
}

std::uint64_t BAPFlowCIf::getControls() { return controlsOf(mThen) | controlsOf(mElse); }

void BAPFlowCIf::debug(BotScriptDebugger::DebugLevel, std::string& text) {
    if (!mActive)
        text = "If, now about to test condition...";
    else
        text = std::string("If, currently executing ") + (mActive == mThen ? "Then" : "Else") + " block...";
}

BAPFlowCWait::BAPFlowCWait(BAPCondition* condition, int behaviourId)
    : BAPFlowControl(behaviourId), mCondition(adopt(condition, this)) {}

BAPFlowCWait::~BAPFlowCWait() { delete mCondition; }

bool BAPFlowCWait::execute(Bot* bot, bool& ok, bool& finished) {
    // A null condition keeps the bot waiting for good, with ok true.
    finished = holds(mCondition, bot);
    ok = true;
    return true;
}

BAPFlowCWhile::BAPFlowCWhile(BAPCondition* condition, BAPStatement* body, bool finishBodyFirst, int behaviourId)
    : BAPFlowControl(behaviourId), mCondition(adopt(condition, this)), mBody(adopt(body, this)),
      mFinishBodyFirst(finishBodyFirst) {}

BAPFlowCWhile::~BAPFlowCWhile() {
    delete mCondition;
    delete mBody;
}

bool BAPFlowCWhile::execute(Bot* bot, bool& ok, bool& finished) {
    if (!mAtIterationStart || holds(mCondition, bot)) {
        runStatement(mBody, bot, ok, finished);
        // With mFinishBodyFirst, a body that needs three updates has the condition tested in
        // updates 1 and 4; without it, in each update. finished is cleared next because the end of
        // the body ends an iteration, not the loop.
        mAtIterationStart = mFinishBodyFirst ? finished : true;
        finished = false;
    } else {
        ok = true;
        finished = true;
    }
    return true;
}

std::uint64_t BAPFlowCWhile::getControls() { return controlsOf(mBody); }

BAPFlowCEnd::BAPFlowCEnd(int behaviourId, EndType endKind, BAPCondition* condition)
    : BAPFlowControl(behaviourId), mCondition(adopt(condition, this)), mEndKind(endKind) {}

BAPFlowCEnd::~BAPFlowCEnd() { delete mCondition; }

bool BAPFlowCEnd::execute(Bot* bot, bool& ok, bool& finished) {
    const bool has = mCondition != nullptr;
    const bool met = holds(mCondition, bot);
    // Without a condition, FailWhenTrue and FinishWhenTrue finish at once with ok false, while
    // FinishWhenFalse does not finish and reports ok false.
    switch (mEndKind) {
    case FailWhenTrue:
        finished = !has || met;
        ok = has && !met;
        break;
    case FinishWhenTrue:
        finished = !has || met;
        ok = has;
        break;
    case FinishWhenFalse:
        finished = has && !met;
        ok = has;
        break;
    default:
        break;  // an unknown kind decides nothing
    }
    return true;
}

}  // namespace quor::gw::ai
