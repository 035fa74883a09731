// The game's display preferences at start: the dialog with the game's control-click box, shown when the
// player asked for it at every start or held the Command key (here --display-prefs) while starting.
#include "platform/host/CharacterScreen.h"
#include "platform/mac/Preferences.h"
#include "platform/mac/TarvosShell.h"
#include "platform/mac/client/DisplayPrefsDialog.h"
#include "platform/mac/client/TARVOS.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool gDisplayPrefsAsked = false;

constexpr char kControlClickKey[] = "ControlClickAsRightClick";

bool acceptEveryMode(unsigned long, int, int, int, long) { return true; }

ControlRef controlClickBox(WindowRef window) {
    const ControlID id{kPrefSignature, 7};
    ControlRef box = nullptr;
    GetControlByID(window, &id, &box);
    return box;
}

// Never answers for the event: the dialog's own handler runs after it.
std::int32_t gameHandler(EventHandlerCallRef, EventRef event, void*) {
    ControlRef box = controlClickBox(event->window);
    if (event->kind == EventKind::WindowShowing) {
        SetControl32BitValue(box, PSL::GetPrefAsBoolean(kControlClickKey, false) ? 1 : 0);
    } else if (event->kind == EventKind::Command && event->command == kHICommandOK) {
        const bool on = GetControl32BitValue(box) == 1;
        // The Control key now clicks with the right button: its binding is left free once.
        if (on && !PSL::GetPrefAsBoolean(kControlClickKey, false))
            TARVOS::gUnbindControlKey = true;
        PSL::SetPrefAsBoolean(kControlClickKey, on);
        PSL::FlushPreferencesToDisk();
    }
    return eventNotHandledErr;
}

}  // namespace

bool TARVOS::TakeDisplayPrefsOption(int& argc, char** argv) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--display-prefs") == 0)
            gDisplayPrefsAsked = true;
        else
            argv[kept++] = argv[i];
    }
    for (int i = kept; i < argc; ++i)
        argv[i] = nullptr;
    argc = kept;
    return gDisplayPrefsAsked;
}

bool TARVOS::DoPreferences() {
    GameDisplay::GameDisplayInfo info;
    GameDisplay::GetGameDisplayInfo(&info);
    GameDisplay::GetPreferences(&info, nullptr);
    PSL::DialogScreen screen;
    WindowRef window = nullptr;
    if (!screen.ok() || CreateGameDisplayPreferencesDialog(&info, &window, &acceptEveryMode) != 0)
        return false;
    InstallWindowEventHandler(window, &gameHandler, {EventKind::WindowShowing, EventKind::Command}, nullptr);
    if (RunGameDisplayPreferencesDialog(&info, window) != 0)
        return false;
    GameDisplay::SetPreferences(&info);
    return true;
}

void TARVOS::CheckPreferences() {
    if (!PSL::GetPrefAsBoolean("PrefsDialogAlways", false) && !gDisplayPrefsAsked)
        return;
    bool accepted = false;
    {
        // A game started without a terminal (from the desktop) cannot show the dialog: it starts as stored.
        PSL::DialogScreen screen;
        if (!screen.ok()) {
            std::fprintf(stderr, "tarvos: no terminal for the display preferences; starting with the stored ones\n");
            return;
        }
        accepted = DoPreferences();
    }
    if (!accepted)
        std::exit(EXIT_SUCCESS);
}
