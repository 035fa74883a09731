#pragma once
// A terminal dialog's window: a framed box of content cells holding controls in focus order, a title, the
// handlers on it as a target, and the keyboard focus. A sheet hangs under its parent's title.
#include "platform/host/tui/Control.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvos::host::tui {

class Session;

class Window {
public:
    Window(Session& session, std::string title, int rows, int columns);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Session& session() const { return mSession; }
    const std::string& title() const { return mTitle; }
    void setTitle(std::string title);
    // The content's size in cells, inside the frame.
    int rows() const { return mRows; }
    int columns() const { return mColumns; }

    Control& addControl(ControlId id, ControlKind kind, CellRect rect, std::string title = {});
    // The first control of that id; null when none has it.
    Control* find(ControlId id) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return mControls; }
    // The enabled, shown control whose command it is; null when none.
    Control* controlWithCommand(std::uint32_t command) const;
    // The control at a content cell, the last one drawn there first; null when none.
    Control* controlAt(int row, int column) const;

    // The keyboard focus; a control that can no longer take it loses it.
    Control* focus() const;
    // False when the control cannot take the focus.
    bool setFocus(Control* control);
    // The next (forward) or previous control that can take the focus, round the end.
    void advanceFocus(bool forward);
    // A control that lost its visibility or enabling: the focus moves on when it stood there.
    void controlChanged(Control& control);

    bool visible() const { return mVisible; }
    Window* sheetParent() const { return mSheetParent; }
    void* refCon() const { return mRefCon; }
    void setRefCon(void* refCon) { mRefCon = refCon; }

    int installHandler(std::vector<EventKind> kinds, Handler handler);
    void removeHandler(int id);
    const std::vector<Control::Installed>& handlers() const { return mHandlers; }

    // The screen cell of the content's top left corner, as last placed.
    int screenRow() const { return mScreenRow; }
    int screenColumn() const { return mScreenColumn; }

private:
    friend class Session;

    Session& mSession;
    std::string mTitle;
    int mRows;
    int mColumns;
    std::vector<std::unique_ptr<Control>> mControls;
    Control* mFocus = nullptr;
    bool mVisible = false;
    Window* mSheetParent = nullptr;
    void* mRefCon = nullptr;
    std::vector<Control::Installed> mHandlers;
    int mNextHandler = 1;
    bool mQuitModal = false;
    int mScreenRow = 0;
    int mScreenColumn = 0;
};

}  // namespace tarvos::host::tui
