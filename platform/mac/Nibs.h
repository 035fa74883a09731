#pragma once
// The interface files: each names its windows with their layouts (size, title and controls in focus order).
// A program defines its files; PSL::CreateNibReference finds one by name, PSL::RegisterNib puts it in the
// chain PSL::CreateWindowFromNib searches, newest first.
#include "platform/host/tui/Types.h"

#include <string>
#include <vector>

namespace PSL {

struct NibControl {
    tarvos::host::tui::ControlId id;
    tarvos::host::tui::ControlKind kind;
    tarvos::host::tui::CellRect rect;
    std::string title;
    std::uint32_t command = 0;
    // A pop-up's or radio group's items ("-": a separator).
    std::vector<std::string> items;
    // An edit text that shows '*' for each character.
    bool masked = false;
    // An edit text that takes line ends (Return).
    bool multiline = false;
};

struct NibWindow {
    std::string name;
    std::string title;
    int rows = 1;
    int columns = 1;
    std::vector<NibControl> controls;
};

struct NibFile {
    std::string name;
    std::vector<NibWindow> windows;
};

// A file the program carries; it must outlive its use.
void DefineNib(const NibFile* file);
// The defined file of that name as a nib reference; -192 (kErrNibItemNotFound) when none is defined.
std::int32_t CreateNibReference(const char* name, void** nib);
// The window's layout in the registered nibs, newest first; null when none has it.
const NibWindow* FindNibWindow(const char* name);

}  // namespace PSL
