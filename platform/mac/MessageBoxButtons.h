#pragma once
// The buttons of a message box by the low four bits of its type, and the Win32 answer to the button hit
// (1 the default, 2 the other): OK and Cancel answer IDOK or IDCANCEL, Yes and No IDYES or IDNO, anything
// else is OK alone.
#include "platform/mac/Win32Types.h"

#include <string>

struct MessageBoxButtons {
    std::string defaultButton;
    // Empty: one button.
    std::string cancelButton;
};

MessageBoxButtons MessageBoxButtonsOf(UINT type);
int MessageBoxAnswer(UINT type, int hit);
