#pragma once
// The display preferences dialog ("Preferences") and its monitor picker sheet ("Pick Monitor"): full screen
// or window, resolution, refresh rate, display and whether the dialog shows at every start. The chosen
// values take effect at the next start.
#include "platform/mac/Dialogs.h"
#include "platform/mac/GameDisplay.h"

#include <vector>

inline constexpr std::uint32_t kPrefSignature = tarvos::host::tui::fourCC("PREF");
inline constexpr std::uint32_t kMonitorSignature = tarvos::host::tui::fourCC("MONI");
inline constexpr std::uint32_t kCommandFull = tarvos::host::tui::fourCC("Full");
inline constexpr std::uint32_t kCommandWind = tarvos::host::tui::fourCC("Wind");
inline constexpr std::uint32_t kCommandMoni = tarvos::host::tui::fourCC("Moni");
inline constexpr std::uint32_t kCommandRefr = tarvos::host::tui::fourCC("Refr");
inline constexpr std::uint32_t kCommandReso = tarvos::host::tui::fourCC("Reso");

struct PrefInfo {
    std::uint32_t mode = 0;
    std::uint32_t displayID = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t depth = 0;
    std::int32_t frequency = 0;  // 16.16 hertz; 0: the default
    bool showAlways = false;
    bool accepted = false;
    WindowRef window = nullptr;
    ControlRef fullScreen = nullptr;
    ControlRef windowed = nullptr;
    ControlRef resolution = nullptr;
    ControlRef refresh = nullptr;
    ControlRef monitor = nullptr;
    ControlRef always = nullptr;
    GameDisplay::ResFilter filter = nullptr;
    bool canPickMonitor = false;
    std::vector<long> refreshRates;
    int refreshItem = 1;
};

// The one instance, made on first use.
PrefInfo& ThePrefInfo();

OSStatus CreateGameDisplayPreferencesDialog(GameDisplay::GameDisplayInfo* info, WindowRef* window,
    GameDisplay::ResFilter filter);
// 0 when accepted (the chosen values are then in info), -128 when cancelled.
OSStatus RunGameDisplayPreferencesDialog(GameDisplay::GameDisplayInfo* info, WindowRef window);

// 0 and the chosen display id, or -128 (also when the window cannot be made).
OSStatus PickMonitor(unsigned long* displayID, WindowRef parent);
// More than one active screen.
bool CanUserPickMonitor();

void AdjustDisplayControls(PrefInfo* prefs);
void BuildResolutionPopupButton(ControlRef popup, unsigned long displayID, GameDisplay::ResFilter filter);
void BuildRefreshPopupButton(ControlRef popup, const std::vector<long>& rates);
// 3 plus the rate's index, or 1 when the rate is not in the list.
int FindRefreshPopupMenuItem(const std::vector<long>& rates, long frequency);
// The display's 32-bit refresh rates at exactly that size, 16.16 hertz, ascending, without 0 and repeats.
std::vector<long> BuildRefreshList(unsigned long displayID, int width, int height, GameDisplay::ResFilter filter);

// The monitor picker's pane: the screens in miniature, in the pane's cells.
struct PickMonitorEntry {
    int screen = 0;
    tarvos::host::tui::CellRect rect;
    bool main = false;
};
struct PickMonitorState {
    // The selected screen (-1: none) and up to 16 screens.
    int selected = -1;
    std::vector<PickMonitorEntry> entries;
};
// -50 when there is no active screen.
OSStatus SetupPickMonitorPane(ControlRef pane, unsigned long displayID, PickMonitorState& state);
void TearDownPickMonitorPane(ControlRef pane, PickMonitorState& state);
OSStatus SetupUserPaneProcs(ControlRef pane, tarvos::host::tui::Control::PaneProcs procs);
void DisposeUserPaneProcs(ControlRef pane);

namespace PSL {

// The application menu's Preferences command.
bool DoPreferences();

}  // namespace PSL
