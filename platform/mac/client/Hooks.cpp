// The three hook slots and the default window procedure.
#include "platform/mac/Kernel.h"
#include "platform/mac/client/Paint.h"
#include "platform/mac/client/Window.h"

namespace {

// The slots of WH_KEYBOARD, WH_KEYBOARD_LL and WH_CBT; their handles are 1, 2 and 3.
constexpr int kHookIds[] = {WH_KEYBOARD, WH_KEYBOARD_LL, WH_CBT};
HOOKPROC gHooks[3] = {};

// Adding 1 keeps the first slot's handle from being null, which callers take as a failure. Slot 2,
// WH_CBT, becomes handle 3, and slotOf takes the 1 off again.
HHOOK handleOf(std::size_t slot) { return reinterpret_cast<HHOOK>(static_cast<std::uintptr_t>(slot + 1)); }

// The slot of a handle, or -1.
int slotOf(HHOOK hook) {
    auto value = reinterpret_cast<std::uintptr_t>(hook);
    // A null handle has the value 0 and falls outside 1 to 3, so it gives -1 like a foreign one.
    return value >= 1 && value <= 3 ? static_cast<int>(value - 1) : -1;
}

}  // namespace

HHOOK SetWindowsHookExA(int id, HOOKPROC procedure, HINSTANCE, DWORD) {
    for (std::size_t slot = 0; slot < std::size(kHookIds); ++slot) {
        if (kHookIds[slot] != id)
            continue;
        // A slot holds one procedure, so setting the same id again replaces the former one and
        // gives the same handle.
        gHooks[slot] = procedure;
        return handleOf(slot);
    }
    return nullptr;
}

BOOL UnhookWindowsHookEx(HHOOK hook) {
    int slot = slotOf(hook);
    if (slot < 0)
        return FALSE;
    gHooks[slot] = nullptr;
    return TRUE;
}

LRESULT CallNextHookEx(HHOOK, int, WPARAM, LPARAM) { return 0; }

HOOKPROC MacGetWindowsHook(HHOOK hook) {
    int slot = slotOf(hook);
    return slot < 0 ? nullptr : gHooks[slot];
}

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ACTIVATE:
        // The low word is the activation state. A wParam of 0x10001 has low word 1 and takes the
        // focus; a low word of 2 reaches the return of 1.
        if ((wParam & 0xFFFF) == 1) {
            SetFocus(window);
            return 0;
        }
        if ((wParam & 0xFFFF) == 0) {
            // The focus is dropped when this window holds it, so a late deactivation can't take it
            // from another window.
            if (window && GetFocus() == window)
                SetFocus(nullptr);
            return 0;
        }
        return 1;
    case WM_PAINT:
        // The pair draws nothing, but EndPaint clears the update region and so ends the request to
        // paint.
        BeginPaint(window, nullptr);
        EndPaint(window, nullptr);
        return 0;
    case WM_CLOSE:
        if (window)
            DestroyWindow(window);
        return 0;
    case WM_WINDOWPOSCHANGED:
        if (const auto* position = reinterpret_cast<const WINDOWPOS*>(lParam)) {
            SendMessageA(window, WM_SIZE, 0, MAKELPARAM(position->cx, position->cy));
            SendMessageA(window, WM_MOVE, 0, MAKELPARAM(position->x, position->y));
        }
        return 0;
    case WM_TIMER:
        if (lParam)
            reinterpret_cast<TIMERPROC>(lParam)(window, WM_TIMER, wParam, GetTickCount());
        return 0;
    default:
        return 1;
    }
}
