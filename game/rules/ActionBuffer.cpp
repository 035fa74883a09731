/*
 * Queues numbered actions that enter at the back and leave at the front. Applying and skipping
 * both record the last action taken, but only applying renews the held triggers and restarts the
 * count of empty ticks.
 */
#include "game/rules/ActionBuffer.h"

namespace quor::gw {

// Nothing has been taken yet; add numbers from 0, so -1 stands apart from its first indices.
ActionBuffer::ActionBuffer() { mLastTaken.actionIndex = -1; }

PlayerAction& ActionBuffer::add(const PlayerAction& action) {
    PlayerAction& stored = mActions.emplace_back(action);
    stored.actionIndex = mNextIndex;
    mNextIndex = following(mNextIndex);
    return stored;
}

bool ActionBuffer::pushBack(const PlayerAction& action) {
    mActions.push_back(action);
    mNextIndex = action.actionIndex;
    return true;
}

void ActionBuffer::removeOlderThanIndex(std::int32_t index) {
    if (!mActions.empty() && index < mActions.front().actionIndex)
        return;
    while (!mActions.empty() && mActions.front().actionIndex != index)
        mActions.pop_front();
}

void ActionBuffer::clear(std::int32_t index) {
    mActions.clear();
    mNextIndex = index;
    mLastTakenIndex = index;
    mLastTaken = PlayerAction();
    mLastTaken.actionIndex = index;
    mHeldButtons = 0;
    mTicksWithoutAction = 0;
}

void ActionBuffer::popOldest() {
    mLastTakenIndex = mActions.front().actionIndex;
    mLastTaken = mActions.front();
    mActions.pop_front();
}

void ActionBuffer::takeOldest() {
    if (mActions.empty())
        return;
    popOldest();
    mHeldButtons = mLastTaken.buttons;
    mTicksWithoutAction = 0;
}

std::uint32_t ActionBuffer::holdThroughGap() {
    if (mTicksWithoutAction >= kHeldTicks)
        mHeldButtons = 0;
    else
        ++mTicksWithoutAction;
    return mHeldButtons;
}

void ActionBuffer::skipOldest() {
    if (mActions.empty())
        return;
    const std::uint32_t before = mLastTaken.buttons;
    popOldest();
    // With before 1 and held 1, new buttons 3 pass on 2, the fresh press; with held 0 they pass on
    // 3, as the game has not seen trigger 1 either.
    const std::uint32_t unseen = mLastTaken.buttons & (~before | ~mHeldButtons);
    if (!mActions.empty())
        mActions.front().buttons |= unseen;
}

}  // namespace quor::gw
