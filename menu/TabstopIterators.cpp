/*
 * Three searches test the nodes of a chain with TabstopNode::enabledAt and count the enabled ones
 * from 0, so that an index from one can be looked up by another. The directional search has to see
 * the whole chain before its choice is final, while the two lookups ignore further nodes once they
 * have a match.
 */
#include "menu/TabstopIterators.h"

#include <cmath>

#include "menu/Button.h"
#include "menu/Node.h"
#include "menu/System.h"
#include "menu/Tabstop.h"

namespace quor::vyne {

namespace {

bool same(const Coordinate2& a, const Coordinate2& b) { return a.x == b.x && a.y == b.y; }

}  // namespace

TabstopIterator::~TabstopIterator() { mSystem.pointerMove(mChosen.x, mChosen.y); }

void TabstopIterator::iterateNext(System& system, Node*& node, Rectangle& rectangle, Mode& mode) {
    if (!node)
        return;
    Coordinate2 centre;
    if (TabstopNode::enabledAt(system, node, rectangle, centre)) {
        if (mButton == Button::TAB)
            tab(centre);
        else
            consider(centre);
        // Counted after the choice, so the first enabled tabstop has index 0.
        ++mCount;
    }
    descend(system, node, rectangle, mode);
}

void TabstopIterator::consider(const Coordinate2& centre) {
    const float dx = centre.x - mStart.x, dy = centre.y - mStart.y;
    const float ax = std::fabs(dx), ay = std::fabs(dy);
    bool candidate = false;
    // The larger offset must lie along the button's axis: from (0, 0), a centre at (30, 10) is a
    // candidate for RIGHTWARDS, one at (10, 10) for no direction. y grows downwards.
    switch (mButton) {
    case Button::LEFTWARDS:
        candidate = dx < 0 && ax > ay;
        break;
    case Button::RIGHTWARDS:
        candidate = dx > 0 && ax > ay;
        break;
    case Button::UPWARDS:
        candidate = dy < 0 && ay > ax;
        break;
    case Button::DOWNWARDS:
        candidate = dy > 0 && ay > ax;
        break;
    default:
        break;
    }
    if (!candidate)
        return;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // A candidate's offset is never zero, so a best of 0 can stand for none yet. On a tie the one
    // visited first stays.
    if (mBest != 0.0f && distance >= mBest)
        return;
    mChosen = centre;
    mBest = distance;
    mChosenIndex = mCount;
}

void TabstopIterator::tab(const Coordinate2& centre) {
    // mBest is a state here: 0 nothing seen, 1 the first tabstop held as a fallback, 2 the start's
    // tabstop seen, 3 done. With A, B, C and the start on B, A is chosen, B sets 2 and C replaces
    // A. With the start on C nothing follows, so A stays and Tab wraps round.
    if (mBest == 0.0f) {
        mChosen = centre;
        mBest = same(centre, mStart) ? 2.0f : 1.0f;
    } else if (mBest == 1.0f) {
        if (same(centre, mStart))
            mBest = 2.0f;
    } else if (mBest == 2.0f) {
        mChosen = centre;
        mBest = 3.0f;
    }
}

void FindTabstopIndexCoordinateIterator::iterateNext(System& system, Node*& node, Rectangle& rectangle, Mode& mode) {
    if (!node || mCurrent == mWanted)
        return;
    Coordinate2 centre;
    // The && skips the increment for anything but an enabled tabstop; counting from -1, the third
    // one makes it 2.
    if (TabstopNode::enabledAt(system, node, rectangle, centre) && ++mCurrent == mWanted) {
        mFound = centre;
        return;
    }
    descend(system, node, rectangle, mode);
}

void FindTabstopCoordinateIndexIterator::iterateNext(System& system, Node*& node, Rectangle& rectangle, Mode& mode) {
    if (!node || mFound)
        return;
    Coordinate2 centre;
    if (TabstopNode::enabledAt(system, node, rectangle, centre)) {
        const float dx = centre.x - mSought.x, dy = centre.y - mSought.y;
        // Less than one unit away counts as a match: offsets of 0.6 and 0.6 give 0.72 and match, 1
        // and 0 do not. mIndex rises on a miss too, which leaves the last index when nothing
        // matches.
        mFound = dx * dx + dy * dy < 1.0f;
        ++mIndex;
        if (mFound)
            return;
    }
    descend(system, node, rectangle, mode);
}

}  // namespace quor::vyne
