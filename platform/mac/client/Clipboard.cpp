// The game never exchanges data through the clipboard: it is always closed and empty.
#include "platform/mac/client/Window.h"

BOOL OpenClipboard(HWND) { return FALSE; }

BOOL CloseClipboard() { return FALSE; }

BOOL EmptyClipboard() { return FALSE; }

BOOL IsClipboardFormatAvailable(UINT) { return FALSE; }

void* GetClipboardData(UINT) { return nullptr; }
