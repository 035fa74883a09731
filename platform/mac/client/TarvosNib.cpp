// The game's interface file "TARVOS": the display preferences dialog (with the game's control-click box) and
// the monitor picker, laid out in character cells.
#include "platform/mac/Nibs.h"
#include "platform/mac/client/DisplayPrefsDialog.h"
#include "platform/mac/client/TARVOS.h"

namespace {

using tarvos::host::tui::ControlKind;

// Each control gives its id, kind, place, title, command and, for a popup, its items. A place is
// row, column, height and width in cells: "Start" at {9, 34, 1, 10} fills columns 34 to 43 of row
// 9, inside the dialog's 11 rows and 46 columns. Control 7 is looked up by that number in the
// preferences code, so it must keep it. The static object keeps one address until the program
// ends.
const PSL::NibFile& tarvosNib() {
    static const PSL::NibFile file{"TARVOS",
        {
            {"Preferences", "<<<kGameName>>> Preferences", 11, 46,
                {
                    {{kPrefSignature, 1}, ControlKind::RadioButton, {0, 1, 1, 16}, "Full screen", kCommandFull},
                    {{kPrefSignature, 2}, ControlKind::RadioButton, {0, 20, 1, 16}, "Window", kCommandWind},
                    {{kPrefSignature, 3}, ControlKind::Popup, {2, 1, 1, 40}, "Resolution:  ", kCommandReso},
                    {{kPrefSignature, 4}, ControlKind::Popup, {3, 1, 1, 40}, "Refresh rate:", kCommandRefr,
                        {"Default", "-"}},
                    {{kPrefSignature, 5}, ControlKind::PushButton, {5, 1, 1, 22}, "Choose Monitor...", kCommandMoni},
                    {{kPrefSignature, 6}, ControlKind::CheckBox, {6, 1, 1, 44}, "Show this dialog at every start"},
                    {{kPrefSignature, 7}, ControlKind::CheckBox, {7, 1, 1, 44}, "Control-click is a right click"},
                    {{kPrefSignature, 8}, ControlKind::PushButton, {9, 22, 1, 10}, "Quit", kHICommandCancel},
                    {{kPrefSignature, 9}, ControlKind::PushButton, {9, 34, 1, 10}, "Start", kHICommandOK},
                }},
            {"Pick Monitor", "Pick a Monitor for <<<kGameName>>>", 13, 44,
                {
                    {{kMonitorSignature, 1}, ControlKind::UserPane, {0, 1, 10, 42}, ""},
                    {{kMonitorSignature, 2}, ControlKind::PushButton, {11, 20, 1, 10}, "Cancel", kHICommandCancel},
                    {{kMonitorSignature, 3}, ControlKind::PushButton, {11, 32, 1, 10}, "OK", kHICommandOK},
                }},
        }};
    return file;
}

}  // namespace

// The file is defined before a reference to it is asked for by name. Only a result of 0 registers
// the reference; the string table is registered either way.
void TARVOS::RegisterNibAndStringFiles() {
    PSL::DefineNib(&tarvosNib());
    void* nib = nullptr;
    if (PSL::CreateNibReference("TARVOS", &nib) == 0)
        PSL::RegisterNib(nib);
    PSL::RegisterStringFile("TARVOS");
}
