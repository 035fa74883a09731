// The registered window classes, by name, and their atoms.
#include "platform/mac/Kernel.h"
#include "platform/mac/client/Window.h"

#include <map>
#include <string>

namespace {

std::map<std::string, WNDCLASSEXA>& classes() {
    static std::map<std::string, WNDCLASSEXA> registered;
    return registered;
}

WORD gLastAtom = 0;

}  // namespace

WORD RegisterClassExA(const WNDCLASSEXA* windowClass) {
    if (!windowClass) {
        SetLastError(87);
        return FALSE;
    }
    std::string name = windowClass->lpszClassName ? windowClass->lpszClassName : "";
    if (!classes().emplace(name, *windowClass).second)
        return 0;
    gLastAtom = gLastAtom == 0xFFFF ? 1 : static_cast<WORD>(gLastAtom + 1);
    return gLastAtom;
}

const WNDCLASSEXA* FindWindowClass(LPCSTR name) {
    if (!name)
        return nullptr;
    auto it = classes().find(name);
    return it == classes().end() ? nullptr : &it->second;
}
