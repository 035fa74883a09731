#pragma once
// How the input devices reach DirectInput: the entry that makes the DirectInput object (the emulation's
// DirectInput8Create unless a test installs another), opening it with its error records, and the
// cooperative level on the focused window.
#include "platform/mac/DInput.h"

namespace quor::tal2::io {

using DirectInputCreate = HRESULT (*)(HINSTANCE instance, DWORD version, REFIID id, void** out, void* outer);
extern DirectInputCreate directInputCreate;

// The DirectInput object into input; false, with the error record of the result and "init failed", when it
// cannot be made.
bool openDirectInput(IDirectInputA*& input);
// Releases the object and empties the pointer.
template <class T>
void releaseDirectInput(T*& object) {
    if (object)
        object->Release();
    object = nullptr;
}
// Asks for buffered reads of records records on the whole device; logged and not fatal when refused.
void askBufferedMode(IDirectInputDevice7A& device, DWORD records);
// The level for the window with the focus: exclusive (mode 0) or not, always foreground, plus extra.
bool setCooperativeLevel(IDirectInputDevice7A& device, int mode, DWORD extra);

}  // namespace quor::tal2::io
