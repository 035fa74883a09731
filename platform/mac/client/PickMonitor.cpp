// The monitor picker: the screens in miniature in the pane's cells, the main one with a strip along its top,
// the selected one in a heavy frame. A click or the arrows pick one.
#include "platform/mac/client/DisplayPrefsDialog.h"

#include "platform/mac/PSL.h"

#include <algorithm>
#include <cmath>

namespace {

namespace tui = tarvos::host::tui;
using tarvos::host::display;
using tarvos::host::kCellBold;
using tarvos::host::kPairPane;

constexpr int kMaxScreens = 16;
// A character cell is about twice as tall as it is wide: a screen's aspect is kept on the terminal.
constexpr double kCellAspect = 2.0;

// What the dialog's callbacks share: the pane changes the selection in state, and the command
// handler sets chosen. It must outlive the modal loop.
struct Picker {
    PickMonitorState state;
    bool chosen = false;
};

std::int32_t pickerCommands(EventHandlerCallRef, EventRef event, void* data) {
    Picker& picker = *static_cast<Picker*>(data);
    // Cancel and OK both end the loop; other commands are passed on as not handled. Cancel also
    // sets the selection to -1.
    if (event->command == kHICommandCancel)
        picker.state.selected = -1;
    else if (event->command != kHICommandOK)
        return eventNotHandledErr;
    picker.chosen = event->command == kHICommandOK;
    QuitAppModalLoopForWindow(event->window);
    return 0;
}

void drawScreens(const PickMonitorState& state, tui::Canvas& canvas) {
    for (std::size_t i = 0; i < state.entries.size(); ++i) {
        const PickMonitorEntry& entry = state.entries[i];
        const bool selected = entry.screen == state.selected;
        canvas.fill(entry.rect, U' ', 0, kPairPane);
        // The strip lies inside the frame, one cell in from the left, right and top, so drawing
        // the frame last doesn't cover it.
        if (entry.main)
            canvas.fill({entry.rect.row + 1, entry.rect.column + 1, 1, entry.rect.columns - 2}, U'\u2580', 0,
                kPairPane);
        canvas.frame(entry.rect, selected, selected ? kCellBold : 0, kPairPane);
    }
}

// The selection moves to the next or previous screen in the list.
bool stepSelection(PickMonitorState& state, int key) {
    const int count = static_cast<int>(state.entries.size());
    int delta = 0;
    if (key == tarvos::host::kScreenKeyRight || key == tarvos::host::kScreenKeyDown)
        delta = 1;
    else if (key == tarvos::host::kScreenKeyLeft || key == tarvos::host::kScreenKeyUp)
        delta = -1;
    // False leaves the key unused. An arrow at the end of the list returns true even though the
    // selection stays.
    if (delta == 0 || count == 0)
        return false;
    // A selection that is not in the list counts as the first entry.
    int at = 0;
    for (int i = 0; i < count; ++i)
        if (state.entries[static_cast<std::size_t>(i)].screen == state.selected)
            at = i;
    // Clamping stops at the ends instead of wrapping: with 3 screens, a step right from index 2
    // asks for 3 and gets 2.
    state.selected = state.entries[static_cast<std::size_t>(std::clamp(at + delta, 0, count - 1))].screen;
    return true;
}

}  // namespace

bool CanUserPickMonitor() {
    int active = 0;
    // Screens with an empty rectangle don't count, and one usable screen leaves nothing to choose.
    for (int screen = 0; screen < std::min(display().screenCount(), kMaxScreens); ++screen) {
        const tarvos::host::ScreenRect rect = display().screenBounds(screen);
        active += rect.width() > 0 && rect.height() > 0 ? 1 : 0;
    }
    return active > 1;
}

OSStatus SetupUserPaneProcs(ControlRef pane, tui::Control::PaneProcs procs) {
    if (!pane)
        return tui::kParamError;
    pane->setPaneProcs(std::move(procs));
    return 0;
}

void DisposeUserPaneProcs(ControlRef pane) {
    if (pane)
        pane->setPaneProcs({});
}

// The pane must not be null. The callbacks installed here refer to state, so it has to stay in
// place until TearDownPickMonitorPane.
OSStatus SetupPickMonitorPane(ControlRef pane, unsigned long displayID, PickMonitorState& state) {
    state.selected = GameDisplayHost::ScreenOf(displayID);
    state.entries.clear();
    const int count = std::min(display().screenCount(), kMaxScreens);
    std::vector<tarvos::host::ScreenRect> bounds;
    for (int screen = 0; screen < count; ++screen) {
        const tarvos::host::ScreenRect rect = display().screenBounds(screen);
        if (rect.width() > 0 && rect.height() > 0) {
            // Empty screens are skipped, so an entry keeps its screen number and not just its
            // place in the list. Entries and bounds grow together, and the later loop relies on
            // equal indexes.
            state.entries.push_back({screen, {}, screen == 0});
            bounds.push_back(rect);
        }
    }
    // Returning here keeps the code below from reading an empty list or dividing by the size of an
    // empty desktop.
    if (bounds.empty())
        return tui::kParamError;
    // The desktop is the rectangle around all listed screens. Its left and top can be negative, so
    // they are subtracted before scaling.
    tarvos::host::ScreenRect desktop = bounds.front();
    for (const tarvos::host::ScreenRect& rect : bounds) {
        desktop.left = std::min(desktop.left, rect.left);
        desktop.top = std::min(desktop.top, rect.top);
        desktop.right = std::max(desktop.right, rect.right);
        desktop.bottom = std::max(desktop.bottom, rect.bottom);
    }
    // The pane in square units (columns wide, twice its rows tall), the desktop fitted inside and centred.
    const tui::CellRect area = pane->rect();
    const double paneWidth = area.columns;
    const double paneHeight = area.rows * kCellAspect;
    // The smaller factor makes both directions fit. A pane of 40 columns and 10 rows is 40 by 20
    // units; two 1920x1080 screens side by side give min(40/3840, 20/1080), about 0.0104, so the
    // desktop is 40 by 11.25 units and offsetY is 4.375.
    const double scale = std::min(paneWidth / desktop.width(), paneHeight / desktop.height());
    const double offsetX = (paneWidth - desktop.width() * scale) / 2;
    const double offsetY = (paneHeight - desktop.height() * scale) / 2;
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        const auto column = [&](int x) { return static_cast<int>(std::lround(offsetX + (x - desktop.left) * scale)); };
        const auto row = [&](int y) {
            return static_cast<int>(std::lround((offsetY + (y - desktop.top) * scale) / kCellAspect));
        };
        const int left = column(bounds[i].left);
        const int top = row(bounds[i].top);
        // Sizes are differences of rounded edges, so neighbours with a common edge meet without a
        // gap. In that example the first screen gets row 2, column 0, 6 rows and 20 columns, and
        // the second starts at column 20. A tiny screen still gets one cell.
        state.entries[i].rect = {top, left, std::max(1, row(bounds[i].bottom) - top),
            std::max(1, column(bounds[i].right) - left)};
    }
    tui::Control::PaneProcs procs;
    procs.draw = [&state](tui::Control&, tui::Canvas& canvas) { drawScreens(state, canvas); };
    procs.hitTest = [](tui::Control&, int, int) { return tui::kPartButton; };
    // There is no break, so where rectangles overlap the last entry wins, which is also the one
    // drawn on top. A click between the screens keeps the selection.
    procs.track = [&state](tui::Control&, int row, int column) {
        for (const PickMonitorEntry& entry : state.entries)
            if (entry.rect.contains(row, column))
                state.selected = entry.screen;
    };
    procs.key = [&state](tui::Control&, int key) { return stepSelection(state, key); };
    return SetupUserPaneProcs(pane, std::move(procs));
}

void TearDownPickMonitorPane(ControlRef pane, PickMonitorState& state) {
    DisposeUserPaneProcs(pane);
    state.entries.clear();
}

// Runs the dialog to its end and returns 0 with the choice, or userCanceledErr. A failure to build
// the dialog also counts as a cancel, and *displayID is then left as it was.
OSStatus PickMonitor(unsigned long* displayID, WindowRef parent) {
    void* made = nullptr;
    if (PSL::CreateWindowFromNib("Pick Monitor", &made) != 0)
        return userCanceledErr;
    WindowRef window = static_cast<WindowRef>(made);
    SetWindowTitle(window, PSL::FormatStringWithGameName(GetWindowTitle(window)).c_str());
    Picker picker;
    const ControlID paneId{kMonitorSignature, 1};
    ControlRef pane = nullptr;
    GetControlByID(window, &paneId, &pane);
    if (!pane || SetupPickMonitorPane(pane, displayID ? *displayID : 0, picker.state) != 0) {
        DisposeWindow(window);
        return userCanceledErr;
    }
    // The handler gets a pointer to a local, which holds because the window is disposed before
    // this function returns.
    InstallWindowEventHandler(window, &pickerCommands, {EventKind::Command}, &picker);
    if (parent)
        ShowSheetWindow(window, parent);
    else
        ShowWindow(window);
    // The pane needs the focus for the arrow keys to reach its key callback.
    window->setFocus(pane);
    RunAppModalLoopForWindow(window);
    // The callbacks are removed while the pane still exists. Clearing the entries leaves
    // state.selected for the check below.
    TearDownPickMonitorPane(pane, picker.state);
    if (parent)
        HideSheetWindow(window);
    DisposeWindow(window);
    if (!picker.chosen || picker.state.selected < 0)
        return userCanceledErr;
    // Display IDs are the screen number plus 1: screen 0 becomes ID 1.
    if (displayID)
        *displayID = static_cast<unsigned long>(picker.state.selected + 1);
    return 0;
}
