/*
 * Runs child statements in sequence or side by side and merges their ok and finished results. Both
 * kinds delete their children on destruction through deleteChildren. The serial one keeps its
 * place in mPosition between calls and runs at most one child per execute; the parallel one visits
 * all its children each time and uses their control masks to settle conflicts.
 */
#include "game/ai/plan/BAPCombiner.h"

namespace quor::gw::ai {

constinit MemoryPool BAPCombinerSerial::s_pool(sizeof(BAPCombinerSerial), 20);
constinit MemoryPool BAPCombinerParallel::s_pool(sizeof(BAPCombinerParallel), 20);

void BAPCombiner::deleteChildren() {
    for (BAPStatement* child : mChildren)
        delete child;
    mChildren.clear();
}

BAPCombinerSerial::BAPCombinerSerial(int behaviourId) : BAPCombiner(behaviourId) {}

BAPCombinerSerial::BAPCombinerSerial(const std::vector<BAPStatement*>& children, int behaviourId)
    : BAPCombiner(behaviourId) {
    for (BAPStatement* child : children)
        mChildren.push_back(adopt(child, this));
}

BAPCombinerSerial::~BAPCombinerSerial() { deleteChildren(); }

BAPStatement* BAPCombinerSerial::getCurrentStatement() const {
    return mPosition < mChildren.size() ? mChildren[mPosition] : nullptr;
}

bool BAPCombinerSerial::execute(Bot* bot, bool& ok, bool& finished) {
    BAPStatement* current = getCurrentStatement();
    // Nothing to run, as in an empty combiner, counts as an immediate success.
    if (!current) {
        ok = true;
        finished = true;
        mPosition = 0;
        return true;
    }
    runStatement(current, bot, ok, finished);
    if (!finished)
        return true;
    // Only finished moves the sequence on; ok is passed through unexamined. With three children,
    // finishing the first makes mPosition 1 and clears finished, so the second runs at the next
    // execute. Finishing the third leaves finished set and rewinds.
    if (++mPosition < mChildren.size())
        finished = false;
    else
        mPosition = 0;
    return true;
}

std::uint64_t BAPCombinerSerial::getControls() {
    BAPStatement* current = getCurrentStatement();
    return current ? current->getControls() : 0;
}

void BAPCombinerSerial::addStatement(BAPStatement* child) {
    mChildren.push_back(adopt(child, this));
    // Adding a child restarts the sequence, even if it was partly done.
    mPosition = 0;
}

BAPCombinerParallel::BAPCombinerParallel(int behaviourId, bool allMode) : BAPCombiner(behaviourId) {
    mAllMode = allMode;
}

BAPCombinerParallel::~BAPCombinerParallel() { deleteChildren(); }

bool BAPCombinerParallel::execute(Bot* bot, bool& ok, bool& finished) {
    // The neutral start for each mode: true to be and-ed in all mode, false to be or-ed in any
    // mode. Without children, all mode therefore finishes at once and any mode does not.
    finished = mAllMode;
    ok = true;
    std::uint64_t used = 0;
    for (std::size_t i = 0; i < mChildren.size(); ++i) {
        BAPStatement* child = mChildren[i];
        const std::uint64_t wanted = child ? child->getControls() : 0;
        // For masks 011, 110 and 100 the second child is skipped, and as its bits are not claimed
        // the third still runs. A skipped child affects neither ok nor finished, and its mFinished
        // entry keeps its old value.
        if (wanted & used)
            continue;  // an earlier child drives one of its inputs
        used |= wanted;
        bool childOk = true;
        bool childFinished = false;
        runStatement(child, bot, childOk, childFinished);
        ok = ok && childOk;
        finished = mAllMode ? finished && childFinished : finished || childFinished;
        mFinished[i] = childFinished;
    }
    return true;
}

void BAPCombinerParallel::addStatement(BAPStatement* child) {
    if (child)
        controls |= child->getControls();
    mChildren.push_back(adopt(child, this));
    // Grows together with mChildren, since execute indexes both with the same i.
    mFinished.push_back(false);
}

}  // namespace quor::gw::ai
