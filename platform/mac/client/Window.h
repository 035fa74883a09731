#pragma once
// The emulated Win32 window: an HWND is the address of an HWND_Mac, tied to one host window (its port).
// The first top-level window made without the "not main" mark is the main window, the one the rest of
// the shell talks to. Here: the window list, the window longs, the main window and the focus, as the message
// queue needs them; the host windows themselves come with the game's display.
#include "platform/mac/WinUser.h"

#include <array>
#include <vector>

struct WNDCLASSEXA {
    UINT cbSize;
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    void* hIcon;
    void* hCursor;
    void* hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
    void* hIconSm;
};

struct HWND_Mac {
public:
    // port: the host window, null for none. A class gives the window procedure, instance and class style.
    HWND_Mac(void* port, bool isWindow, bool isChild, HWND_Mac* parent, const WNDCLASSEXA* windowClass, bool notMain);
    ~HWND_Mac();
    HWND_Mac(const HWND_Mac&) = delete;
    HWND_Mac& operator=(const HWND_Mac&) = delete;

    static HWND_Mac* GetMainHWND();
    // True for a live window.
    static bool IsHWND(const HWND_Mac* window);

    // Non-negative indexes are byte offsets into the class's extra bytes; the negative ones are the Win32
    // longs. Unknown indexes and offsets outside the bytes read 0 and store nothing. Set returns the old value.
    LONG_PTR SetWindowLongA(int index, LONG_PTR value);
    LONG_PTR GetWindowLongA(int index) const;

    void* port() const { return mPort; }
    bool isWindow() const { return mIsWindow; }
    bool isChild() const { return mIsChild; }
    HWND_Mac* parent() const { return mParent; }

private:
    LONG_PTR* longSlot(int index);

    void* mPort;
    bool mIsWindow;
    bool mIsChild;
    HWND_Mac* mParent;
    std::vector<unsigned char> mExtraBytes;
    std::array<LONG_PTR, 7> mLongs{};
};

// The window the pump gives events without a window of their own: the main window while it is tied to a
// host window (the game has one), else none.
HWND GetActiveHWND();
HWND GetHWNDfromMouseEvent(const EventRecord* event);
