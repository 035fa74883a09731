#pragma once
// The setup tool's entry: its window "MainDialog" of the interface file "DSS", the switching of the tab panes
// and the run of the main dialog.
#include "platform/mac/DialogLists.h"

#include <cstdint>

namespace tarvos::setup {

// Defines the interface file "DSS" (once).
void DefineSetupNib();
// Runs the tool's window until the application loop ends; 0, or the error of the interface file's calls.
std::int32_t DoMainDialog();
void InstallTabHandler(WindowRef window);
// Shows the pane of the tab control's value with its controls; hides and disables the others.
void SelectItemOfTabControl(ControlRef tabs);
// The program: shell start-up, the dialog, shell end.
int RunSetup(int argc, char** argv);

}  // namespace tarvos::setup
