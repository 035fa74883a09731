#pragma once
// The game's list box: paints the columns and rows of a list data in its rectangle (background, frame, the
// active row, row backgrounds, pictures, outlined or cached text, a scroll bar and a tool tip for cut texts)
// and lets the player move the active row, scroll, page, drag the thumb and double-click a row. What the data
// asks of it (moves, scrolls, the focus action) waits in a queue for the next update.
#include <deque>

#include "menu/Node.h"
#include "menu/PaintData.h"

namespace quor::vyne {

class Action;
class Data;
class GwListBoxData;

// A plain node that the game's list box derives from.
class GwListBoxNode : public Node {
    VYNE_CLASS(GwListBoxNode)
};

class GwNewListBoxNode : public GwListBoxNode {
    VYNE_CLASS(GwNewListBoxNode)

public:
    ~GwNewListBoxNode() override;

    bool onStream(System& system, Stream& stream) override;
    bool onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    void onPaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    bool onButtonPress(System& system, Rectangle& rectangle, Mode& mode, int button, int inputIndex,
        int repeatCount) override;
    bool onButtonRelease(System& system, Rectangle& rectangle, Mode& mode, int button, int inputIndex) override;
    bool onButtonReleaseOutside(System& system, Rectangle& rectangle, Mode& mode, int button, int inputIndex) override;
    bool onPreShow(System& system, Rectangle& rectangle, Mode& mode) override;

    bool setState(int code);
    bool moveUp(System& system);
    bool moveDown(System& system, Rectangle& rectangle);
    bool scrollUp(System& system);
    bool scrollDown(System& system);
    bool pageUp(System& system);
    bool pageDown(System& system);

    // Links the node and the data both ways (a data of another list class is not shown).
    void setData(GwListBoxData* data);
    GwListBoxData* data() const { return mData; }
    // The data's destructor: the node forgets it.
    void dataGone(GwListBoxData* data);
    int scrollIndex() const { return mScrollIndex; }
    int visibleRows() const { return mVisibleRows; }
    float width() const { return mWidth; }
    float thumbY() const { return mThumbY; }
    float thumbHeight() const { return mThumbHeight; }
    bool toolTipShown() const { return mToolTipShown; }
    int pendingRequests() const { return static_cast<int>(mRequests.size()); }

    float rowHeight = 12;
    float trackTopMargin = 25;
    float scrollBarWidth = 4;
    int font = 0;
    Action* selectAction = nullptr;
    Action* focusAction = nullptr;
    int stepSound = 0, selectSound = 0, failedSelectSound = 0;
    bool selectable = true;
    bool border = true;
    Color backgroundColor{0, 0, 0, 0};
    Color frameColor{1, 1, 1, 0};
    Color selectColor{0, 0.1875f, 0.539f, 0.8f};
    float scrollBarOffset = 4;
    bool showToolTip = false;

private:
    struct Box {
        float x, y, w, h, z;
    };
    static Box box(const Rectangle& rectangle);
    void runAction(System& system, Action* action, Rectangle& rectangle, Mode& mode);
    void dragThumb(System& system, const Box& b, float seconds);
    void hover(System& system, const Box& b, float seconds);
    bool releaseCounts(float px, float py, const Box& b, bool outside) const;
    bool release(System& system, Rectangle& rectangle, Mode& mode, int button, bool outside);
    // Painting.
    void paintRows(System& system, const Box& b, Rectangle* clip, EffectPipe& pipe);
    int keptLength(System& system, int row);
    void paintText(System& system, const Box& b, int column, int row, int length, float baseline, const Color& colour,
        Rectangle* clip, EffectPipe& pipe);
    void paintScrollBar(System& system, const Box& b, Rectangle* clip, EffectPipe& pipe);
    void paintToolTip(System& system, const Box& b, Rectangle* clip, EffectPipe& pipe);

    int mScrollIndex = 0;
    int mRowCount = 0;
    int mVisibleRows = 0;
    Data* mListData = nullptr;  // as streamed
    GwListBoxData* mData = nullptr;
    float mDragCoordinate = 0;
    float mThumbY = 0, mThumbHeight = 0;
    float mClock = 0;
    float mLastReleaseTime = 0, mPressTime = 0;
    int mLastClickedRow = -1;
    bool mThumbDragging = false;
    float mDragTimer = 0;
    std::deque<int> mRequests;
    float mWidth = 0;
    bool mEnterLatch = false;
    bool mPressLatch = false;
    float mHoverTime = 0, mHoverX = 0, mHoverY = 0;
    bool mToolTipShown = false;
    int mToolTipRow = 0, mToolTipColumn = 0;
    bool mApplyScrollRequest = false;
};

}  // namespace quor::vyne
