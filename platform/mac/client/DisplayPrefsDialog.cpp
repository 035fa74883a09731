/*
 * Runs the display preferences dialog on one shared PrefInfo, which the creation code fills, the
 * command handler edits and the run code copies back. DoPreferences drives the order: create, run,
 * then store the values if the player accepted. Each change of mode or monitor goes through
 * AdjustDisplayControls, which rebuilds the resolutions first, settles on a size, and then
 * rebuilds the refresh rates that depend on it. The menu titles hold the sizes, which are parsed
 * back out of the text.
 */
#include "platform/mac/client/DisplayPrefsDialog.h"

#include "platform/mac/AlertBracket.h"
#include "platform/mac/PSL.h"
#include "platform/mac/Preferences.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

using tarvos::host::display;

// Takes the place of a display id when the resolution list is built for window mode.
constexpr unsigned long kBuiltInList = 0xFFFFFFFFul;

// The alert bracket, open from the dialog's making to the end of its run.
std::optional<AlertBracket>& dialogBracket() {
    static std::optional<AlertBracket> bracket;
    return bracket;
}

ControlRef control(WindowRef window, std::int32_t id) {
    ControlID controlId{kPrefSignature, id};
    ControlRef found = nullptr;
    GetControlByID(window, &controlId, &found);
    return found;
}

void setEnabled(ControlRef control, bool enabled) {
    if (enabled)
        EnableControl(control);
    else
        DisableControl(control);
}

// The radio buttons show the mode; the refresh pop-up is enabled only in full screen, the monitor button when
// a monitor can be picked; then the resolutions and rates follow the mode.
void commonUpdate(PrefInfo& prefs) {
    // AdjustDisplayControls must come last, since its enabling wins: in window mode it disables
    // the monitor button, and through selectRefresh an empty rate list disables the refresh pop-up
    // even in full screen.
    SetControl32BitValue(prefs.fullScreen, prefs.mode == GameDisplay::kModeFullScreen ? 1 : 0);
    SetControl32BitValue(prefs.windowed, prefs.mode == GameDisplay::kModeWindow ? 1 : 0);
    setEnabled(prefs.refresh, prefs.mode == GameDisplay::kModeFullScreen);
    setEnabled(prefs.monitor, prefs.canPickMonitor);
    AdjustDisplayControls(&prefs);
}

// Keeps the chosen frequency if the new list still has it; otherwise item 1 is selected and the
// frequency falls back to 0, the default.
void selectRefresh(PrefInfo& prefs) {
    prefs.refreshItem = FindRefreshPopupMenuItem(prefs.refreshRates, prefs.frequency);
    if (prefs.refreshItem == 1)
        prefs.frequency = 0;
    SetControl32BitValue(prefs.refresh, prefs.refreshItem);
    setEnabled(prefs.refresh, prefs.mode == GameDisplay::kModeFullScreen && !prefs.refreshRates.empty());
}

std::int32_t commandHandler(EventHandlerCallRef, EventRef event, void* data) {
    PrefInfo& prefs = *static_cast<PrefInfo*>(data);
    switch (event->command) {
    case kCommandFull:
    case kCommandWind:
        prefs.mode = event->command == kCommandFull ? GameDisplay::kModeFullScreen : GameDisplay::kModeWindow;
        commonUpdate(prefs);
        return 0;
    case kCommandMoni: {
        // PickMonitor takes an unsigned long, the field is 32 bits wide, hence the local copy. On
        // cancel the old display stays, and the controls are rebuilt either way.
        unsigned long id = prefs.displayID;
        if (PickMonitor(&id, prefs.window) == 0)
            prefs.displayID = static_cast<std::uint32_t>(id);
        AdjustDisplayControls(&prefs);
        return eventNotHandledErr;
    }
    case kCommandRefr: {
        const int item = GetControl32BitValue(prefs.refresh);
        const std::size_t index = static_cast<std::size_t>(item - 3);
        // Item 2 is the separator: never a rate.
        if (item == 1)
            prefs.frequency = 0, prefs.refreshItem = 1;
        else if (item >= 3 && index < prefs.refreshRates.size())
            prefs.frequency = static_cast<std::int32_t>(prefs.refreshRates[index]), prefs.refreshItem = item;
        else
            SetControl32BitValue(prefs.refresh, prefs.refreshItem);
        return eventNotHandledErr;
    }
    case kCommandReso: {
        int width = 0;
        int height = 0;
        const std::string title = GetMenuItemText(prefs.resolution, GetControl32BitValue(prefs.resolution));
        // With no item selected or a title that does not parse, the old size stays, and the rates
        // are rebuilt for that one.
        if (std::sscanf(title.c_str(), "%d x %d", &width, &height) == 2) {
            prefs.width = width;
            prefs.height = height;
            prefs.depth = 32;
        }
        prefs.refreshRates = BuildRefreshList(prefs.displayID, prefs.width, prefs.height, prefs.filter);
        BuildRefreshPopupButton(prefs.refresh, prefs.refreshRates);
        selectRefresh(prefs);
        return eventNotHandledErr;
    }
    case kHICommandCancel:
        prefs.accepted = false;
        QuitAppModalLoopForWindow(prefs.window);
        return 0;
    case kHICommandOK:
        prefs.accepted = true;
        // The check box is read here because the window is already disposed of when the run
        // function copies the results. This setting goes to disk at once, while the display values
        // wait for DoPreferences.
        prefs.showAlways = GetControl32BitValue(prefs.always) == 1;
        PSL::SetPrefAsBoolean("PrefsDialogAlways", prefs.showAlways);
        PSL::FlushPreferencesToDisk();
        QuitAppModalLoopForWindow(prefs.window);
        return 0;
    default:
        return eventNotHandledErr;
    }
}

}  // namespace

PrefInfo& ThePrefInfo() {
    static PrefInfo prefs;
    return prefs;
}

std::vector<long> BuildRefreshList(unsigned long displayID, int width, int height, GameDisplay::ResFilter filter) {
    std::vector<long> rates;
    for (const tarvos::host::DisplayMode& mode : display().modes(GameDisplayHost::ScreenOf(displayID))) {
        if (mode.bitsPerPixel != 32 || mode.width != width || mode.height != height)
            continue;
        // 16.16 fixed point with the fraction cut off: 60 Hz becomes 60 * 65536 = 3932160. Modes
        // that report 0 Hz are dropped below, as 0 means the default rate here.
        const long rate = static_cast<long>(static_cast<double>(mode.refreshHz) * 65536.0);
        if (rate != 0 && (!filter || filter(displayID, width, height, 32, rate)))
            rates.push_back(rate);
    }
    // unique removes only neighbouring repeats, so the sort has to come first.
    std::sort(rates.begin(), rates.end());
    rates.erase(std::unique(rates.begin(), rates.end()), rates.end());
    return rates;
}

void BuildResolutionPopupButton(ControlRef popup, unsigned long displayID, GameDisplay::ResFilter filter) {
    // The first call, with a null buffer, only counts; the second fills the vector. Both need the
    // same display and filter, or the count would not match the buffer.
    std::vector<GameDisplay::Res> sizes(static_cast<std::size_t>(GameDisplay::BuildResolutionList(displayID, nullptr, filter)));
    GameDisplay::BuildResolutionList(displayID, sizes.data(), filter);
    DeleteMenuItems(popup, 1, -1);
    char title[64];
    for (const GameDisplay::Res& size : sizes) {
        // This format is also what the sscanf calls in this dialog read back, so a change here
        // must be made there too.
        std::snprintf(title, sizeof title, "%d x %d", size.width, size.height);
        AppendMenuItemText(popup, title);
    }
}

void BuildRefreshPopupButton(ControlRef popup, const std::vector<long>& rates) {
    // Items 1 and 2, the default and the separator, stay; rates start at item 3.
    DeleteMenuItems(popup, 3, -1);
    char title[64];
    for (long rate : rates) {
        std::snprintf(title, sizeof title, "%g Hertz", static_cast<double>(rate) / 65536.0);
        AppendMenuItemText(popup, title);
    }
}

int FindRefreshPopupMenuItem(const std::vector<long>& rates, long frequency) {
    const auto found = std::find(rates.begin(), rates.end(), frequency);
    // With rates 3932160 and 4915200, the frequency 4915200 has index 1 and gives item 4.
    return found == rates.end() ? 1 : 3 + static_cast<int>(found - rates.begin());
}

void AdjustDisplayControls(PrefInfo* prefs) {
    const bool full = prefs->mode == GameDisplay::kModeFullScreen;
    if (full) {
        BuildResolutionPopupButton(prefs->resolution, prefs->displayID, prefs->filter);
        setEnabled(prefs->monitor, prefs->canPickMonitor);
    } else {
        BuildResolutionPopupButton(prefs->resolution, kBuiltInList, prefs->filter);
        DisableControl(prefs->monitor);
        // A window is not tied to a picked display, so the choice is dropped before the screen
        // bounds are read; the fit test below then measures against the screen of id 0.
        prefs->displayID = 0;
    }
    const tarvos::host::ScreenRect screen = display().screenBounds(GameDisplayHost::ScreenOf(prefs->displayID));
    const int count = CountMenuItems(prefs->resolution);
    int selected = 0;
    for (int item = 1; item <= count; ++item) {
        int width = 0;
        int height = 0;
        std::sscanf(GetMenuItemText(prefs->resolution, item).c_str(), "%d x %d", &width, &height);
        // Full-screen sizes come from the display's own list and need no fit test. In a window,
        // 1920 x 1080 on a 1440 x 900 screen is disabled.
        const bool fits = full || (width <= screen.width() && height <= screen.height());
        if (fits)
            EnableMenuItem(prefs->resolution, item);
        else
            DisableMenuItem(prefs->resolution, item);
        if (width == prefs->width && height == prefs->height && prefs->depth == 32)
            selected = item;
    }
    // If the wanted size is missing, disabled or not 32 bits deep, the first enabled item replaces
    // it in prefs too. With none enabled, selected stays 0 and the old size is kept.
    if (selected == 0 || !IsMenuItemEnabled(prefs->resolution, selected)) {
        selected = 0;
        for (int item = 1; item <= count && selected == 0; ++item)
            if (IsMenuItemEnabled(prefs->resolution, item))
                selected = item;
        int width = 0;
        int height = 0;
        if (selected && std::sscanf(GetMenuItemText(prefs->resolution, selected).c_str(), "%d x %d", &width, &height) == 2) {
            prefs->width = width;
            prefs->height = height;
            prefs->depth = 32;
        }
    }
    SetControl32BitValue(prefs->resolution, selected);
    prefs->refreshRates = BuildRefreshList(prefs->displayID, prefs->width, prefs->height, prefs->filter);
    BuildRefreshPopupButton(prefs->refresh, prefs->refreshRates);
    selectRefresh(*prefs);
}

OSStatus CreateGameDisplayPreferencesDialog(GameDisplay::GameDisplayInfo* info, WindowRef* window,
    GameDisplay::ResFilter filter) {
    PrefInfo& prefs = ThePrefInfo();
    // Clears what an earlier run left, accepted above all, so that a dialog ended without OK
    // counts as cancelled. The window and its handler keep the address of this instance, so it
    // must outlive them.
    prefs = PrefInfo{};
    prefs.mode = info->mode;
    prefs.displayID = info->displayID;
    prefs.width = info->width;
    prefs.height = info->height;
    prefs.depth = info->depth;
    prefs.frequency = info->frequency;
    prefs.showAlways = PSL::GetPrefAsBoolean("PrefsDialogAlways", false);
    prefs.filter = filter;
    if (!GameDisplay::ValidDisplayID(prefs.displayID))
        prefs.displayID = 0;
    void* made = nullptr;
    if (const OSStatus status = PSL::CreateWindowFromNib("Preferences", &made); status != 0)
        return status;
    prefs.window = static_cast<WindowRef>(made);
    SetWRefCon(prefs.window, &prefs);
    SetWindowTitle(prefs.window, PSL::FormatStringWithGameName(GetWindowTitle(prefs.window)).c_str());
    prefs.fullScreen = control(prefs.window, 1);
    prefs.windowed = control(prefs.window, 2);
    prefs.resolution = control(prefs.window, 3);
    prefs.refresh = control(prefs.window, 4);
    prefs.monitor = control(prefs.window, 5);
    prefs.always = control(prefs.window, 6);
    prefs.canPickMonitor = CanUserPickMonitor();
    if (!prefs.canPickMonitor) {
        DisableControl(prefs.monitor);
        prefs.displayID = 0;
    }
    // Needs the controls and the values set above; it may change the size and the frequency to
    // ones on offer.
    AdjustDisplayControls(&prefs);
    SetControl32BitValue(prefs.refresh, prefs.refreshItem);
    SetControl32BitValue(prefs.fullScreen, prefs.mode == GameDisplay::kModeFullScreen ? 1 : 0);
    SetControl32BitValue(prefs.windowed, prefs.mode == GameDisplay::kModeWindow ? 1 : 0);
    SetControl32BitValue(prefs.always, prefs.showAlways ? 1 : 0);
    InstallWindowEventHandler(prefs.window, &commandHandler, {EventKind::Command}, &prefs);
    // Opened only once the window exists, so the early return above leaves no bracket open;
    // RunGameDisplayPreferencesDialog closes it, so each successful creation must be followed by a
    // run.
    dialogBracket().emplace();
    if (window)
        *window = prefs.window;
    return 0;
}

OSStatus RunGameDisplayPreferencesDialog(GameDisplay::GameDisplayInfo* info, WindowRef window) {
    PrefInfo& prefs = ThePrefInfo();
    ShowWindow(window);
    RunAppModalLoopForWindow(window);
    DisposeWindow(window);
    prefs.window = nullptr;
    dialogBracket().reset();
    // On cancel, info is left as the caller passed it.
    if (!prefs.accepted)
        return userCanceledErr;
    info->mode = prefs.mode;
    info->width = static_cast<std::int16_t>(prefs.width);
    info->height = static_cast<std::int16_t>(prefs.height);
    info->depth = static_cast<std::int16_t>(prefs.depth);
    info->frequency = prefs.frequency;
    info->displayID = prefs.displayID;
    return 0;
}

bool PSL::DoPreferences() {
    GameDisplay::GameDisplayInfo info;
    GameDisplay::GetGameDisplayInfo(&info);
    if (info.mode == GameDisplay::kModeNone) {
        // The copy gives GetPreferences two separate structures to work with instead of the same
        // one twice.
        GameDisplay::GameDisplayInfo current = info;
        GameDisplay::GetPreferences(&info, &current);
    }
    DialogScreen screen;
    WindowRef window = nullptr;
    // The screen is tested first, so no dialog is made without one, and it lives until this
    // function returns, past the dialog's end. The null filter lets every 32-bit mode with a
    // nonzero rate into the refresh list.
    if (!screen.ok() || CreateGameDisplayPreferencesDialog(&info, &window, nullptr) != 0)
        return false;
    if (RunGameDisplayPreferencesDialog(&info, window) != 0)
        return false;
    GameDisplay::SetPreferences(&info);
    return true;
}
