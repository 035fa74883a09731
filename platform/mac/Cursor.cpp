// The Win32 cursor level and cursors over the host's cursor: a cursor is its CURS resource id.
#include "platform/host/Display.h"
#include "platform/mac/WinUser.h"

namespace {

constexpr int kDefaultArrow = 4000;
// The cursor shows while this is 0 or more.
int gLevel = 0;
HCURSOR gCurrent = nullptr;

// The handle is the number itself in pointer form; it must not be dereferenced.
HCURSOR cursorOf(int resource) { return reinterpret_cast<HCURSOR>(static_cast<std::uintptr_t>(resource)); }

tarvos::host::CursorShape shapeOf(int resource) {
    switch (resource) {
    case 4002:
        return tarvos::host::CursorShape::Wait;
    case 4003:
        return tarvos::host::CursorShape::IBeam;
    case 4004:
        return tarvos::host::CursorShape::Hand;
    default:
        return tarvos::host::CursorShape::Arrow;
    }
}

}  // namespace

// A name up to 0xFFFF is a number, not a pointer to text. 32651 becomes 4005, which shapeOf shows
// as the arrow.
HCURSOR LoadCursorA(HINSTANCE, LPCSTR name) {
    auto id = reinterpret_cast<std::uintptr_t>(name);
    // Named resources: the shell has none of its own, so they are the arrow.
    if (id > 0xFFFF)
        return cursorOf(4001);
    switch (id) {
    case 32512:
        return cursorOf(4001);
    case 32513:
        return cursorOf(4003);
    case 32514:
    case 32650:
        return cursorOf(4002);
    case 32649:
        return cursorOf(4004);
    case 32651:
        return cursorOf(4005);
    default:
        return cursorOf(static_cast<int>(id));
    }
}

// Calls nest, and the host hears only of the crossings between -1 and 0: after two hides from 0,
// the first show reaches -1 and changes nothing.
int ShowCursor_Win32(BOOL show) {
    if (show) {
        if (++gLevel == 0) {
            // A cursor set while hidden was only remembered, so its shape is applied now, before
            // it shows.
            if (gCurrent)
                tarvos::host::display().setCursor(shapeOf(CursorResourceOf(gCurrent)));
            tarvos::host::display().showCursor(true);
        }
    } else if (--gLevel == -1) {
        tarvos::host::display().showCursor(false);
    }
    return gLevel;
}

// Returns the cursor it replaces, which is null on the first change.
HCURSOR SetCursor_Win32(HCURSOR cursor) {
    if (!cursor)
        cursor = cursorOf(kDefaultArrow);
    if (cursor == gCurrent)
        return cursor;
    HCURSOR previous = gCurrent;
    gCurrent = cursor;
    if (gLevel >= 0)
        tarvos::host::display().setCursor(shapeOf(CursorResourceOf(cursor)));
    return previous;
}

// Steps through ShowCursor_Win32 so that crossing zero reaches the host; the returned level can be
// passed back to restore it.
int MacForceWin32CursorLevel(int level) {
    int previous = gLevel;
    while (gLevel < level)
        ShowCursor_Win32(TRUE);
    while (gLevel > level)
        ShowCursor_Win32(FALSE);
    return previous;
}
