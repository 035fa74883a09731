/*
 * Finds window layouts by name and builds dialog windows from them. Files are first defined, then
 * looked up as a reference, and that reference is registered in a chain; creating a window
 * searches the chain and adds the layout's controls to a new window of the current session. The
 * two lists are separate: defining a file does not make its windows available until it is
 * registered.
 */
#include "platform/mac/Nibs.h"

#include "platform/mac/Dialogs.h"
#include "platform/mac/PSL.h"

#include <algorithm>
#include <cstring>

namespace {

namespace tui = tarvos::host::tui;

// Made on first use, so the order in which static objects start does not matter.
std::vector<void*>& nibChain() {
    static std::vector<void*> chain;
    return chain;
}

std::vector<const PSL::NibFile*>& definedNibs() {
    static std::vector<const PSL::NibFile*> files;
    return files;
}

// Only files the program defined are read: any other registered reference holds nothing.
const PSL::NibFile* defined(void* nib) {
    // Only addresses are compared, so an unknown reference is never read through.
    for (const PSL::NibFile* file : definedNibs())
        if (file == nib)
            return file;
    return nullptr;
}

void build(tui::Window& window, const PSL::NibWindow& layout) {
    for (const PSL::NibControl& entry : layout.controls) {
        tui::Control& control = window.addControl(entry.id, entry.kind, entry.rect, PSL::DialogTextToScreen(entry.title));
        control.setCommand(entry.command);
        control.setMasked(entry.masked);
        control.setMultiline(entry.multiline);
        for (const std::string& item : entry.items)
            control.appendItem({PSL::DialogTextToScreen(item), true, item == "-"});
        // A radio group with items starts at value 1 instead of having no choice made.
        if (entry.kind == tui::ControlKind::RadioGroup && !entry.items.empty())
            control.setValue(1);
    }
}

}  // namespace

// Keeps the pointer, not a copy. The same file is added once; of two files that share a name,
// CreateNibReference finds the one defined first.
void PSL::DefineNib(const NibFile* file) {
    if (file && !defined(const_cast<NibFile*>(file)))
        definedNibs().push_back(file);
}

std::int32_t PSL::CreateNibReference(const char* name, void** nib) {
    if (nib)
        *nib = nullptr;
    for (const NibFile* file : definedNibs())
        if (name && file->name == name) {
            if (nib)
                *nib = const_cast<NibFile*>(file);
            return 0;
        }
    return kErrNibItemNotFound;
}

// The first match wins, so a newer nib hides a window of the same name in an older one. The result
// points into the file's own list of windows.
const PSL::NibWindow* PSL::FindNibWindow(const char* name) {
    for (void* nib : nibChain())
        if (const NibFile* file = defined(nib))
            for (const NibWindow& window : file->windows)
                if (name && window.name == name)
                    return &window;
    return nullptr;
}

// Put at the front, which makes the search run newest first. A nib registered twice is in the
// chain twice.
void PSL::RegisterNib(void* nib) {
    if (nib)
        nibChain().insert(nibChain().begin(), nib);
}

// Removes only the newest entry of this nib; an unknown one is ignored.
void PSL::UnregisterNib(void* nib) {
    std::vector<void*>& chain = nibChain();
    const auto found = std::find(chain.begin(), chain.end(), nib);
    if (found != chain.end())
        chain.erase(found);
}

// The checks run in order: an empty chain, an unknown name, then no session. All come before the
// window is made, so a failure leaves nothing behind.
PSL::OSStatus PSL::CreateWindowFromNib(const char* name, void** window) {
    if (window)
        *window = nullptr;
    if (nibChain().empty())
        return kErrNoNibRegistered;
    const NibWindow* layout = FindNibWindow(name);
    if (!layout)
        return kErrNibItemNotFound;
    tui::Session* session = tui::Session::current();
    if (!session)
        return kErrNoDialogScreen;
    tui::Window& made = session->createWindow(DialogTextToScreen(layout->title), layout->rows, layout->columns);
    build(made, *layout);
    if (window)
        *window = &made;
    return 0;
}

// Never succeeds; the chain only decides which error is returned.
PSL::OSStatus PSL::SetMenuBarFromNib(const char*) {
    return nibChain().empty() ? kErrNoNibRegistered : kErrNibItemNotFound;
}
