#pragma once
// One control of a terminal dialog: found by its id, of one kind, in cells of its window. Its value, range,
// title, text, visibility, enabling and command are plain state; a pop-up keeps its menu, a list view its
// columns, items and selection, a user pane its procedures. Texts are UTF-8.
#include "platform/host/tui/Types.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tarvos::host::tui {

class Canvas;

struct MenuItem {
    std::string title;
    bool enabled = true;
    // A separator line: never chosen.
    bool separator = false;
};

// A list view's column: the property its cells are asked by, its title and width in cells.
struct ListColumn {
    std::uint32_t property = 0;
    std::string title;
    int width = 10;
};

class Control {
public:
    // The list view's cell text: for an item id and a column's property.
    using ItemData = std::function<std::string(Control& list, std::uint32_t item, std::uint32_t property)>;
    // The user pane's procedures: drawing into its rectangle (the canvas's origin is its top left cell),
    // the part at a cell of it (0: none), tracking a click at a cell, and keys given to it while it has the
    // focus (true: taken).
    struct PaneProcs {
        std::function<void(Control& pane, Canvas& canvas)> draw;
        std::function<int(Control& pane, int row, int column)> hitTest;
        std::function<void(Control& pane, int row, int column)> track;
        std::function<bool(Control& pane, int key)> key;
    };

    Control(Window& window, ControlId id, ControlKind kind, CellRect rect, std::string title);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Window& window() const { return mWindow; }
    ControlId id() const { return mId; }
    ControlKind kind() const { return mKind; }
    CellRect rect() const { return mRect; }
    void setRect(const CellRect& rect);

    int value() const { return mValue; }
    // Kept within the range.
    void setValue(int value);
    int minimum() const { return mMinimum; }
    int maximum() const { return mMaximum; }
    void setMinimum(int minimum);
    void setMaximum(int maximum);

    const std::string& title() const { return mTitle; }
    void setTitle(std::string title);
    // Static and edit texts' text; the caret stands at its end after a set.
    const std::string& text() const { return mText; }
    void setText(std::string text);
    int caret() const { return mCaret; }
    // Most characters typing may give the text (-1: no limit); a set text is not cut.
    int textLimit() const { return mTextLimit; }
    void setTextLimit(int limit) { mTextLimit = limit; }

    bool visible() const { return mVisible; }
    void setVisible(bool visible);
    bool enabled() const { return mEnabled; }
    void setEnabled(bool enabled);
    // Inside a hidden pane a control neither shows nor takes input, while its own visibility and enabling
    // stay as they were set.
    void setPaneShown(bool shown);
    bool shown() const { return mVisible && mPaneShown; }
    bool active() const { return mEnabled && mPaneShown; }
    // An edit text that shows one '*' per character (a password).
    bool masked() const { return mMasked; }
    void setMasked(bool masked);
    // An edit text of several lines: Return puts a line end (CR LF) into it instead of pressing the default
    // button.
    bool multiline() const { return mMultiline; }
    void setMultiline(bool multiline) { mMultiline = multiline; }
    std::uint32_t command() const { return mCommand; }
    void setCommand(std::uint32_t command) { mCommand = command; }
    // The keyboard can stand on it: shown, enabled and of a kind that takes keys.
    bool focusable() const;

    // A pop-up's items, numbered from 1 as the value chooses them; the maximum follows the count.
    const std::vector<MenuItem>& menu() const { return mMenu; }
    void appendItem(MenuItem item);
    // The items from number first on, count of them (-1: all).
    void deleteItems(int first, int count = -1);
    void setItemEnabled(int item, bool enabled);
    // A radio group's choices and a tab control's tabs are its menu's titles too.

    // List views.
    void addColumn(ListColumn column);
    const std::vector<ListColumn>& columns() const { return mColumns; }
    void setItemData(ItemData data) { mItemData = std::move(data); }
    std::string cell(std::uint32_t item, std::uint32_t property);
    const std::vector<std::uint32_t>& items() const { return mItems; }
    void addItems(const std::vector<std::uint32_t>& items);
    // Empty: every item.
    void removeItems(const std::vector<std::uint32_t>& items);
    bool multipleSelection() const { return mMultiple; }
    void setMultipleSelection(bool multiple) { mMultiple = multiple; }
    const std::set<std::uint32_t>& selection() const { return mSelection; }
    void setSelected(std::uint32_t item, bool selected);
    // The selected items in row order.
    std::vector<std::uint32_t> selectedItems() const;
    // The row the keyboard stands on (-1: none).
    int currentRow() const { return mCurrentRow; }
    int firstShownRow() const { return mFirstShown; }

    // User panes.
    void setPaneProcs(PaneProcs procs) { mProcs = std::move(procs); }
    const PaneProcs& paneProcs() const { return mProcs; }

    // Tagged data another layer keeps on the control.
    void setProperty(std::uint32_t creator, std::uint32_t tag, void* data) { mProperties[{creator, tag}] = data; }
    // Null when missing.
    void* property(std::uint32_t creator, std::uint32_t tag) const;

    // A key while it has the focus; true when it took it (and maybe hit itself).
    bool key(int key);
    // What Space or Enter do to a button-like control: toggle, set or press; then the hit.
    void press();
    // A click at a cell of it (from its top left cell), not taken by a handler; part as its hit test gave it.
    void clicked(int row, int column, int part);
    void paint(Canvas& canvas, bool focused) const;

    // Handlers on the control as a target.
    int installHandler(std::vector<EventKind> kinds, Handler handler);
    void removeHandler(int id);
    struct Installed {
        int id;
        std::vector<EventKind> kinds;
        Handler handler;
    };
    const std::vector<Installed>& handlers() const { return mHandlers; }

private:
    bool menuLike() const;
    bool stepValue(int delta);
    bool stepMenu(int delta);
    bool stepRow(int delta);
    bool editKey(int key);

    Window& mWindow;
    ControlId mId;
    ControlKind mKind;
    CellRect mRect;
    int mValue = 0;
    int mMinimum = 0;
    int mMaximum = 1;
    std::string mTitle;
    std::string mText;
    int mCaret = 0;
    int mTextLimit = -1;
    bool mVisible = true;
    bool mEnabled = true;
    bool mPaneShown = true;
    bool mMasked = false;
    bool mMultiline = false;
    std::uint32_t mCommand = 0;
    std::vector<MenuItem> mMenu;
    std::vector<ListColumn> mColumns;
    ItemData mItemData;
    std::vector<std::uint32_t> mItems;
    std::set<std::uint32_t> mSelection;
    bool mMultiple = false;
    int mCurrentRow = -1;
    int mFirstShown = 0;
    PaneProcs mProcs;
    std::map<std::pair<std::uint32_t, std::uint32_t>, void*> mProperties;
    std::vector<Installed> mHandlers;
    int mNextHandler = 1;
};

}  // namespace tarvos::host::tui
