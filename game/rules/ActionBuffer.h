#pragma once
// ActionBuffer: a player's queue of actions, oldest first. A client numbers its own player's actions here
// (add) and keeps them until the server confirms them; the server appends what arrives or is made locally
// (pushBack, which keeps the action's own number) and takes the oldest one each tick.
#include "game/rules/PlayerAction.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>

namespace quor::gw {

class ActionBuffer {
public:
    // Ticks in a row without an action that keep the last applied action's triggers held: each packet
    // repeats the newest three actions, so an action that is later than that is lost, not late.
    static constexpr int kHeldTicks = 3;

    ActionBuffer();

    // Appends a copy numbered by the buffer; the stored copy.
    PlayerAction& add(const PlayerAction& action);
    // Appends a copy with its own number, which becomes the next one given. True.
    bool pushBack(const PlayerAction& action);
    // Drops the actions before the one with that index; an index below the oldest changes nothing, one that
    // no queued action has empties the buffer.
    void removeOlderThanIndex(std::int32_t index);
    // Empties the buffer; numbering starts again at index.
    void clear(std::int32_t index);
    std::size_t size() const { return mActions.size(); }
    bool empty() const { return mActions.empty(); }
    // Takes the oldest action off as the last taken, applied by the game: its held triggers are what a tick
    // without an action keeps holding. Only on a buffer that is not empty.
    void takeOldest();
    // Takes the oldest off as takeOldest does without applying it. A trigger it presses anew (not held in the
    // action before it) or holds while the last applied action did not, is passed on to the next action, so
    // a press in a skipped action (a shot, a reload) is not lost; a hold the game has already seen is not
    // passed on, so two presses with a release between stay two. Without a next action as takeOldest.
    void skipOldest();
    // The triggers held in the last action the game applied.
    std::uint32_t getHeldButtons() const { return mHeldButtons; }
    // The triggers a tick without an action holds: those of the last applied action for kHeldTicks ticks
    // in a row, then none, so a link gone quiet does not keep firing; the release counts as seen.
    std::uint32_t holdThroughGap();

    const PlayerAction& front() const { return mActions.front(); }
    const std::deque<PlayerAction>& actions() const { return mActions; }
    std::int32_t getNextIndex() const { return mNextIndex; }
    std::int32_t getLastTakenIndex() const { return mLastTakenIndex; }
    const PlayerAction& getLastTaken() const { return mLastTaken; }
    // The index after one: a peer may send any index, and the count wraps to 0 rather than overflow.
    static std::int32_t following(std::int32_t index) {
        return index == std::numeric_limits<std::int32_t>::max() ? 0 : index + 1;
    }

private:
    // Takes the oldest off as the last taken without applying it.
    void popOldest();

    std::deque<PlayerAction> mActions;
    std::int32_t mNextIndex = 0;
    std::int32_t mLastTakenIndex = 0;
    PlayerAction mLastTaken;
    std::uint32_t mHeldButtons = 0;
    int mTicksWithoutAction = 0;
};

}  // namespace quor::gw
