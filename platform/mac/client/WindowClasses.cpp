// The registered window classes, by name, and their atoms.
#include "platform/mac/Kernel.h"
#include "platform/mac/client/GdiObjects.h"
#include "platform/mac/client/Window.h"

#include <map>
#include <string>

namespace {

// Classes stay registered for the life of the process; as the system does, the table frees their background
// brushes when it goes.
struct ClassTable {
    ClassTable() = default;
    ClassTable(const ClassTable&) = delete;
    ClassTable& operator=(const ClassTable&) = delete;
    ~ClassTable() {
        for (auto& [name, windowClass] : registered)
            if (windowClass.hbrBackground)
                static_cast<HGDIOBJ_Mac*>(windowClass.hbrBackground)->Delete();
    }
    std::map<std::string, WNDCLASSEXA> registered;
};

std::map<std::string, WNDCLASSEXA>& classes() {
    static ClassTable table;
    return table.registered;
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
