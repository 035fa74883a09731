/*
 * Hands out counted device contexts, brackets a paint, and keeps the update requests of windows
 * going until they are painted. Invalidating a window makes CheckUpdate report it to the pump or
 * UpdateWindow send WM_PAINT at once, and EndPaint ends the request. One global record allows a
 * single paint at a time, so BeginPaint has to be followed by EndPaint for the same window before
 * another paint can start.
 */
#include "platform/mac/client/Paint.h"

#include "platform/mac/Kernel.h"
#include "platform/mac/client/GdiObjects.h"
#include "platform/mac/client/Window.h"

#include <map>

namespace {

constexpr DWORD kErrorInvalidParameter = 87;

// The one paint in progress: its window and the references its handles hold.
struct Paint {
    HWND window = nullptr;
    int references = 0;
};
Paint gPaint;

// Made on the first GetDC of the screen and kept.
HDC gScreenContext = nullptr;

// The shell keeps one reference of its own contexts (the screen's and each window's): no release takes it.
bool onlyTheShellsReference(HDC context) {
    if (context->refCount() != 1)
        return false;
    // The last reference to a shared context must stay, because its owner keeps using the pointer.
    if (context == gScreenContext)
        return true;
    for (const HWND_Mac* window : HWND_Mac::FrontToBack())
        if (window->context() == context)
            return true;
    return false;
}

}  // namespace

HDC GetDC(HWND window) {
    if (window && !HWND_Mac::IsHWND(window))
        return nullptr;
    if (!window && !gScreenContext)
        gScreenContext = new HDC_Mac(nullptr, 0);
    HDC context = window ? window->context() : gScreenContext;
    if (window)
        window->port();  // at the window's size now
    context->AddRef();
    return context;
}

int ReleaseDC(HWND, HDC context) {
    if (!context || onlyTheShellsReference(context))
        return 0;
    context->Delete();
    return 1;
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
    if (!HWND_Mac::IsHWND(window) || !window->port() || gPaint.window)
        return nullptr;
    HDC context = window->context();
    // A non-null window in gPaint marks a paint in progress. The count is 1 for the returned
    // handle and 2 when the record holds one as well.
    gPaint = {window, 1};
    if (paint) {
        *paint = PAINTSTRUCT{};
        paint->hdc = context;
        paint->rcPaint = RECT{0, 0, window->port()->width(), window->port()->height()};
        ++gPaint.references;
    }
    for (int i = 0; i < gPaint.references; ++i)
        context->AddRef();
    return context;
}

BOOL EndPaint(HWND window, const PAINTSTRUCT*) {
    // Without a matching BeginPaint nothing is released or cleared, though the result is still
    // TRUE.
    if (HWND_Mac::IsHWND(window) && gPaint.window == window) {
        for (; gPaint.references > 0; --gPaint.references)
            window->context()->Delete();
        gPaint = {};
        window->validate();
    }
    return TRUE;
}

BOOL UpdateWindow(HWND window) {
    if (!HWND_Mac::IsHWND(window))
        return FALSE;
    if (window->needsUpdate())
        SendMessageA(window, WM_PAINT, 0, 0);
    return TRUE;
}

BOOL GetClientRect(HWND window, RECT* rectangle) {
    // The rectangle is cleared first, so a failure leaves zeros in it and not old values.
    if (rectangle)
        *rectangle = RECT{0, 0, 0, 0};
    if (!window || !rectangle) {
        SetLastError(kErrorInvalidParameter);
        return FALSE;
    }
    GrafPort* surface = HWND_Mac::IsHWND(window) ? window->port() : nullptr;
    if (!surface)
        return FALSE;
    *rectangle = RECT{0, 0, surface->width(), surface->height()};
    return TRUE;
}

HICON LoadIconA(HINSTANCE instance, LPCSTR) {
    // Map nodes don't move, so a pointer handed out stays valid as more instances are added. The
    // same instance gets the same pointer.
    static std::map<HINSTANCE, HICON_Mac> icons;
    return &icons.try_emplace(instance, HICON_Mac{instance, 1}).first->second;
}

void InvalidateHostWindow(tarvos::host::WindowId window) {
    if (HWND target = GetHWNDFromWindowRef(window))
        target->invalidate();
}

bool CheckUpdate(EventRecord& event) {
    for (HWND_Mac* window : HWND_Mac::FrontToBack()) {
        // The region is not cleared here, so the same window is reported again until it has been
        // painted. The event is left untouched when none is pending.
        if (window->hostWindow() && window->needsUpdate()) {
            event.what = tarvos::host::kUpdateEvent;
            event.message = window->hostWindow();
            return true;
        }
    }
    return false;
}
