#pragma once
// The shell's document and address opening, as the root menu's web page buttons use it: only the "open" of an
// http or https address is done, by the host's opener (xdg-open), without a shell between. The answer is
// above 32 when the opener was started, as Win32's is on success; 2 (file not found) for anything else.
#include "platform/mac/Win32Types.h"

HINSTANCE ShellExecuteA(HWND window, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory, int show);
