#include "platform/mac/WinUser.h"

#include <cstdio>

// No window shows a box yet: the text reaches standard error and the default button answers.
int MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT type) {
    std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
    std::fflush(stderr);
    return (type & 0x0F) == MB_YESNO ? IDYES : IDOK;
}
