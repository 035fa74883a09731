/*
 * Scrolls, focuses and hit-tests the rows of a GwListBoxData. Requests from the data are queued by
 * setState and run in order by onUpdate, which then serves either a scrollbar drag or the tooltip
 * hover; button events act at once. The focus lives in the data and the scroll index here, so a
 * move may have to change both. Double clicks are recognised from times and a row kept between
 * press, release and update.
 */
#include "game/menu/widgets/GwNewListBoxNode.h"

#include <algorithm>
#include <cmath>

#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/MouseButton.h"
#include "menu/Action.h"
#include "menu/Button.h"
#include "menu/EventData.h"
#include "menu/Mode.h"
#include "menu/Stream.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(GwListBoxNode, Node, "quor::vyne::GwListBoxNode")
VYNE_DEFINE_CLASS(GwNewListBoxNode, GwListBoxNode, "quor::vyne::GwNewListBoxNode")

namespace {

bool streamColor(Stream& stream, Color& c, const char* red, const char* green, const char* blue, const char* alpha) {
    return stream.streamFloat(c.red, red) && stream.streamFloat(c.green, green) && stream.streamFloat(c.blue, blue) &&
           stream.streamFloat(c.alpha, alpha);
}

}  // namespace

// The data must forget this node before it goes, or its later requests would reach a destroyed
// object.
GwNewListBoxNode::~GwNewListBoxNode() {
    mRequests.clear();
    if (mData)
        mData->detach(this);
}

GwNewListBoxNode::Box GwNewListBoxNode::box(const Rectangle& r) {
    return {r.position.x, r.position.y, r.size.x, r.size.y, r.depth};
}

void GwNewListBoxNode::setData(GwListBoxData* data) {
    if (mData && mData != data)
        mData->detach(this);
    mData = data;
    // mListData is the member that onStream streams, so it has to follow mData.
    mListData = data;
    if (mData)
        mData->attach(this);
}

// The data's side of a parting: the pointers are dropped without calling detach on it. A notice
// from data that is not the current one is ignored.
void GwNewListBoxNode::dataGone(GwListBoxData* data) {
    if (mData != data)
        return;
    mData = nullptr;
    if (mListData == data)
        mListData = nullptr;
}

bool GwNewListBoxNode::onStream(System& system, Stream& stream) {
    if (!Node::onStream(system, stream) ||
        !stream.streamData(system, mListData, "Listbox data", ListBoxData::absoluteClass()))
        return false;
    // Only the game's list data is shown; another list class stays in the file but counts as absent.
    GwListBoxData* shown = classCast<GwListBoxData>(mListData);
    if (mData && mData != shown)
        mData->detach(this);
    mData = shown;
    // Attaching the same data again is harmless, since the data lists each viewer once.
    if (mData)
        mData->attach(this);
    return stream.streamFont(system, font, "Font") &&
           stream.streamAction(system, selectAction, "Select action", nullptr) &&
           stream.streamAction(system, focusAction, "Focus action", nullptr) &&
           stream.streamSound(system, stepSound, "Step sound") &&
           stream.streamSound(system, selectSound, "Select sound") &&
           stream.streamSound(system, failedSelectSound, "Failed select sound") &&
           stream.streamFloat(rowHeight, "Row height") && stream.streamBool(selectable, "IsSelectable") &&
           stream.streamBool(border, "Border or not") &&
           streamColor(stream, backgroundColor, "Background color red", "Background color green",
               "Background color blue", "Background color alpha") &&
           stream.streamFloat(scrollBarWidth, "Scrollbar width") &&
           streamColor(stream, frameColor, "Frame color red", "Frame color green", "Frame color blue",
               "Frame color alpha") &&
           streamColor(stream, selectColor, "Select color red", "Select color green", "Select color blue",
               "Select color alpha") &&
           stream.streamBool(showToolTip, "Show tooltip") &&
           stream.streamFloat(scrollBarOffset, "Scrollbar offset from border");
}

// Every code is accepted here; one that onUpdate does not know is skipped there.
bool GwNewListBoxNode::setState(int code) {
    mRequests.push_back(code);
    return true;
}

void GwNewListBoxNode::runAction(System& system, Action* action, Rectangle& rectangle, Mode& mode) {
    if (!action)
        return;
    // Actions are driven by events, so a button press is made up for them.
    EventData press(EVENT_BUTTON_PRESS);
    action->onEvent(system, rectangle, mode, press);
}

bool GwNewListBoxNode::onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) {
    const Box b = box(rectangle);
    mWidth = b.w;
    mClock += seconds;
    // A first click is good for one second: pressed at clock 10.0, its row is forgotten by an
    // update at 11.1, and the next press starts a new pair.
    if (mLastClickedRow != -1 && mClock - mPressTime > 1.0f)
        mLastClickedRow = -1;
    if (!mData)
        return true;
    // Focusing row 0 queues the focus action, which the loop below runs in this same update.
    if (!mData->noAutomaticFocus && mData->focusIndex() == -1 && mData->indexCount(system) >= 1)
        mData->setFocusIndex(0);
    // What a request queues (a move's focus action) runs in the same pass.
    for (std::size_t i = 0; i < mRequests.size() && mData; ++i) {
        // The loop goes by index because a request may append to the vector while it runs. It also
        // tests mData before each step, since an action can take the data away.
        switch (mRequests[i]) {
        case GwListBoxData::MOVE_UP:
            moveUp(system);
            break;
        case GwListBoxData::MOVE_DOWN:
            moveDown(system, rectangle);
            break;
        case GwListBoxData::SCROLL_UP:
            scrollUp(system);
            break;
        case GwListBoxData::SCROLL_DOWN:
            scrollDown(system);
            break;
        case GwListBoxData::PAGE_UP:
            pageUp(system);
            break;
        case GwListBoxData::PAGE_DOWN:
            pageDown(system);
            break;
        case GwListBoxData::FOCUS_ACTION:
            if (selectable)
                runAction(system, focusAction, rectangle, mode);
            break;
        case GwListBoxData::APPLY_SCROLL:
            // Only noted here; the wanted index waits in the data, where setScrollIndex stored it.
            mApplyScrollRequest = true;
            break;
        default:
            break;
        }
    }
    // Reached even when the data went away, so leftover requests never run against the next data.
    mRequests.clear();
    if (!mData)
        return true;
    if (mThumbDragging)
        dragThumb(system, b, seconds);
    else
        hover(system, b, seconds);
    return true;
}

// Turns pointer travel since mDragCoordinate into single-row scrolls.
void GwNewListBoxNode::dragThumb(System& system, const Box& b, float seconds) {
    mDragTimer += seconds;
    if (mDragTimer > 0.25f) {
        // The release may have happened outside the menus: the mouse itself is asked.
        if (mouseButtonUp())
            mThumbDragging = false;
        mDragTimer = 0;
    }
    if (!mThumbDragging)
        return;
    const float py = system.pointerPosition().y;
    // The travel that counts as one row. With factor 1, a box at y 75 of height 300 and 100 rows
    // it is (25 + 75 + 300) / 100 = 4 units. With a row count of 0 the division gives no finite
    // step, and the test below turns the move away.
    const float step = mData->dragStepFactor * (25 + b.y + b.h) / static_cast<float>(mRowCount);
    const float moved = std::fabs(mDragCoordinate) - std::fabs(py);
    // Demanding a positive step also keeps the loop below from running forever.
    if (!(std::fabs(moved) > step && step > 0))
        return;
    // One scroll for each step while more than a step is left: 10 units at step 4 go 10, 6, 2 and
    // scroll twice. The 2 left over are dropped, as the drag coordinate then moves to the pointer.
    for (float left = std::fabs(moved); left > step; left -= step) {
        if (py > mDragCoordinate)
            scrollDown(system);
        else
            scrollUp(system);
    }
    mDragCoordinate = py;
}

// Shows the tooltip after the pointer has rested on the rows for over a second. Leaving the area
// hides it, and so does any movement, which restarts the time.
void GwNewListBoxNode::hover(System& system, const Box& b, float seconds) {
    const float px = system.pointerPosition().x, py = system.pointerPosition().y;
    const float rh = rowHeight;
    if (!(b.x < px && px < b.x + b.w - 20 && b.y + rh < py && py < b.y + b.h - 1.5f * rh)) {
        mToolTipShown = false;
        return;
    }
    if (px == mHoverX && py == mHoverY) {
        mHoverTime += seconds;
    } else {
        mHoverX = px, mHoverY = py;
        mHoverTime = 0;
    }
    if (!(mHoverTime > 1.0f)) {
        mToolTipShown = false;
        return;
    }
    // The row at the top edge is skipped before dividing. With the box at y 100, rows of 20, the
    // pointer at 165 and scroll index 5, (65 - 20) / 20 truncates to 2, so row 7 is meant.
    mToolTipRow = mScrollIndex + static_cast<int>((std::fabs(b.y - py) - rh) / rh);
    // Looks for the first column that starts right of the pointer and takes the one before it.
    // With columns at 0, 80 and 200 and the pointer 100 in, the edge 80 fails and 200 fits at i =
    // 2, giving column 1. The last round finds no column and uses the box width as the edge.
    for (int i = 1; i <= mData->columnCount(); ++i) {
        const GwListBoxData::ColData* column = mData->getColData(i);
        const float edge = column && column->x != 0 ? static_cast<float>(column->x) : b.w;
        if (px - b.x < edge) {
            mToolTipColumn = i - 1;
            break;
        }
    }
    mToolTipShown = true;
}

bool GwNewListBoxNode::onButtonPress(System& system, Rectangle& rectangle, Mode& mode, int button, int, int) {
    if (!mData)
        return false;
    const Box b = box(rectangle);
    const float rh = rowHeight, sw = scrollBarWidth, off = scrollBarOffset;
    switch (button) {
    case Button::UPWARDS:
        moveUp(system);
        return false;
    case Button::DOWNWARDS:
        moveDown(system, rectangle);
        return false;
    case Button::PAGEUP:
        pageUp(system);
        return false;
    case Button::PAGEDOWN:
        pageDown(system);
        return false;
    case Button::SCROLLUP:
        scrollUp(system);
        return false;
    case Button::SCROLLDOWN:
        scrollDown(system);
        return false;
    case Button::ENTER:
        if (mode.focused() && mData->focusIndex() <= mVisibleRows && selectable)
            mEnterLatch = true;
        return false;
    case Button::SELECT:
        break;
    default:
        return false;
    }
    // ENTER sets this latch, and the next SELECT press or release uses it up without acting on the
    // row under the pointer.
    if (mEnterLatch) {
        mEnterLatch = false;
        return false;
    }
    // Until a release clears the latch, further SELECT presses are ignored.
    if (mPressLatch)
        return false;
    mPressLatch = true;
    const float px = system.pointerPosition().x, py = system.pointerPosition().y;
    // The scrollbar's strip, widened by 4 units to each side and 2 at either end. It is tested
    // before the rows, so a press on it never changes the focus.
    if (b.x + b.w - sw - off - 4 <= px && px <= b.x + b.w - off + 4 && b.y + 2 * rh - 2 <= py &&
        py <= b.y + b.h - 2 * rh + 2) {
        // On the thumb a drag begins, which onUpdate carries on; beside it the list turns a page
        // towards the pointer.
        if (mThumbY <= py && py <= mThumbY + mThumbHeight) {
            mThumbDragging = true;
            mDragTimer = 0;
            mDragCoordinate = py;
        } else if (py >= mThumbY) {
            pageDown(system);
        } else {
            pageUp(system);
        }
        return false;
    }
    // The rows lie from one row below the top to one above the foot, whatever their height (the bounds 2 rows
    // less 12 units in from either edge are these at the 12-unit rows they were made for).
    if (!selectable || !(px < b.x + b.w - sw - 2 * off - 4 && b.y + rh < py && py < b.y + b.h - rh))
        return false;
    mPressTime = mClock;
    int row = mScrollIndex + static_cast<int>((std::fabs(b.y - py) - rh) / rh);
    // A press below the last row takes the last row. In an empty list this gives -1, which is no
    // focus.
    if (row >= mData->getNumberOfRows())
        row = mData->getNumberOfRows() - 1;
    mData->setFocusIndex(row);
    // The first row of a pair is kept: pressing row 3 and then row 5 within a second leaves 3
    // here, so the release on 5 does not select.
    if (mLastClickedRow == -1)
        mLastClickedRow = row;
    // Runs with each press on a row, also when the row already had the focus and setFocusIndex
    // queued nothing.
    runAction(system, focusAction, rectangle, mode);
    // The focus action may have removed the data, so it is tested again.
    if (mData && mData->indexSelected(system)) {
        system.soundPlay(failedSelectSound, 1.0f);
        return true;
    }
    system.soundPlay(selectSound, 1.0f);
    return false;
}

bool GwNewListBoxNode::releaseCounts(float px, float py, const Box& b, bool outside) const {
    const float rh = rowHeight;
    if (!(px < b.x + b.w - (scrollBarWidth + scrollBarOffset) - scrollBarOffset))
        return false;
    // For a release outside, only the right and lower limits count; the top is not checked.
    if (outside)
        return py < b.y + b.h - 1.5f * rh;
    // Four units round the rows (1.5 rows less 10 units at 12-unit rows).
    return b.y + rh - 4 < py && py < b.y + b.h - rh + 4;
}

bool GwNewListBoxNode::release(System& system, Rectangle& rectangle, Mode& mode, int button, bool outside) {
    // Any button's release ends the drag and frees the press latch, which is why both come before
    // the button test.
    mThumbDragging = false;
    mPressLatch = false;
    if (button != Button::SELECT || !mData)
        return true;
    if (mEnterLatch) {
        mEnterLatch = false;
        return false;
    }
    const float px = system.pointerPosition().x, py = system.pointerPosition().y;
    if (!releaseCounts(px, py, box(rectangle), outside) || mData->focusIndex() > mData->getNumberOfRows())
        return true;
    // Selection needs a second release close on the first. Press 10.0, release 10.1, press 10.5
    // and release 10.6 on one row pass: 0.1 since the press and 0.5 since the earlier release. A
    // last release time of 0 means there was no first one.
    if (mClock - mPressTime < 1.0f && mLastReleaseTime != 0 && mClock - mLastReleaseTime < 1.0f && selectable &&
        mode.focused() && mData->focusIndex() == mLastClickedRow) {
        runAction(system, selectAction, rectangle, mode);
        // Starting all times over makes the next release a first one again, so a triple click does
        // not select twice.
        mPressTime = mLastReleaseTime = mClock = 0;
        mLastClickedRow = -1;
        return false;
    }
    mLastReleaseTime = mClock;
    return true;
}

bool GwNewListBoxNode::onButtonRelease(System& system, Rectangle& rectangle, Mode& mode, int button, int) {
    return release(system, rectangle, mode, button, false);
}

bool GwNewListBoxNode::onButtonReleaseOutside(System& system, Rectangle& rectangle, Mode& mode, int button, int) {
    return release(system, rectangle, mode, button, true);
}

bool GwNewListBoxNode::onPreShow(System& system, Rectangle& rectangle, Mode& mode) {
    mWidth = rectangle.size.x;
    if (!mData)
        return false;
    // The data goes first because it may put an outdated focus back to row 0, and the scrolling
    // below must use the corrected one.
    const bool answer = mData->onPreShow(system, rectangle, mode);
    const int focus = mData->focusIndex();
    const float rows = rectangle.size.y / rowHeight;
    // No focus (-1, as lists without automatic focus start) has no row to keep in view: a scroll index of -1
    // would paint an empty row above the first and cut the last.
    if (focus < 0)
        return answer;
    // Brings the focused row into view. At height 240 and rows of 20 there are 12 rows, 2 of them
    // not for data: focus 10 at scroll index 0 reaches 0 + 12 - 2, so the index becomes 10 - 9 =
    // 1.
    if (focus < mScrollIndex)
        mScrollIndex = focus;
    else if (static_cast<float>(focus) >= static_cast<float>(mScrollIndex) + rows - 2)
        mScrollIndex = focus - static_cast<int>(rows - 3);
    return answer;
}

bool GwNewListBoxNode::moveUp(System&) {
    const int focus = mData ? mData->focusIndex() : 0;
    // At row 0, or with no focus, nothing moves. The view follows by one row, and only when the
    // new focus lies above it.
    if (focus > 0) {
        mData->setFocusIndex(focus - 1);
        if (focus - 1 < mScrollIndex)
            --mScrollIndex;
    }
    return true;
}

bool GwNewListBoxNode::moveDown(System& system, Rectangle& rectangle) {
    if (!mData)
        return true;
    const int focus = mData->focusIndex();
    if (focus < mData->indexCount(system) - 1) {
        system.soundPlay(stepSound, 1.0f);
        mData->setFocusIndex(focus + 1);
        // Height 240 and rows of 20 give (240 - 40) / 20 - 1 = 9, so moving from row 8 to 9 at
        // scroll index 0 already scrolls to 1.
        if (static_cast<float>(focus + 1) >=
            static_cast<float>(mScrollIndex) + (rectangle.size.y - 2 * rowHeight) / rowHeight - 1)
            ++mScrollIndex;
    }
    return true;
}

bool GwNewListBoxNode::scrollUp(System&) {
    mScrollIndex = std::max(mScrollIndex - 1, 0);
    return true;
}

bool GwNewListBoxNode::scrollDown(System&) {
    mScrollIndex = std::min(mScrollIndex + 1, mRowCount - mVisibleRows);
    return true;
}

bool GwNewListBoxNode::pageUp(System&) {
    // A page back from index 4 with 10 visible rows stops at 0.
    mScrollIndex = std::max(mScrollIndex - mVisibleRows, 0);
    return true;
}

bool GwNewListBoxNode::pageDown(System& system) {
    const int count = mData ? mData->indexCount(system) : 0;
    const int next = mScrollIndex + mVisibleRows;
    // The last page stays full: with 25 rows and 10 visible the index goes 0, 10, 15. A list
    // shorter than one page stays at 0.
    mScrollIndex = next <= count - mVisibleRows ? next : std::max(count - mVisibleRows, 0);
    return true;
}

}  // namespace quor::vyne
