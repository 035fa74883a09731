#pragma once
// More of the shell's dialog calls over the terminal dialogs: texts of static and edit texts, control kinds,
// properties and focus, list views (data browsers) with their columns, items and selection, event-loop timers and
// the application loop.
#include "platform/mac/Dialogs.h"

#include <vector>

// The text of a static or edit text, in the engine's Windows-1252.
void SetControlText(ControlRef control, const char* text);
std::string GetControlText(ControlRef control);
// Most characters typing may give an edit text (-1: no limit).
void SetControlTextLimit(ControlRef control, int limit);
tarvos::host::tui::ControlKind GetControlKind(ControlRef control);
void SetControlVisibility(ControlRef control, bool visible);
// A control of a pane shown or hidden with its pane: its own visibility and enabling are kept for when the pane
// shows again.
void SetControlInShownPane(ControlRef control, bool shown);
// True when the control is its window's keyboard focus.
bool IsKeyboardFocus(ControlRef control);
void SetControlProperty(ControlRef control, std::uint32_t creator, std::uint32_t tag, void* data);
// Null when the control has none of that creator and tag.
void* GetControlProperty(ControlRef control, std::uint32_t creator, std::uint32_t tag);

// A list view's cell text (Windows-1252) for an item id and a column's property.
using DataBrowserItemDataProc = std::string (*)(ControlRef browser, std::uint32_t item, std::uint32_t property);
void SetDataBrowserItemDataCallback(ControlRef browser, DataBrowserItemDataProc proc);
void AddDataBrowserColumn(ControlRef browser, std::uint32_t property, const char* title, int width);
void SetDataBrowserMultipleSelection(ControlRef browser, bool multiple);
void AddDataBrowserItems(ControlRef browser, const std::vector<std::uint32_t>& items);
// An empty list removes every item.
void RemoveDataBrowserItems(ControlRef browser, const std::vector<std::uint32_t>& items);
int GetDataBrowserItemCount(ControlRef browser, bool selectedOnly);
// The selected items in row order.
std::vector<std::uint32_t> GetDataBrowserSelectedItems(ControlRef browser);
enum class DataBrowserSetOption { Assign, Add, Remove, Toggle };
void SetDataBrowserSelectedItems(ControlRef browser, const std::vector<std::uint32_t>& items, DataBrowserSetOption how);

// A repeating timer of the application loop; the ticks of a window's timer are skipped while another window
// is in front. 0 without a dialog screen.
using EventLoopTimerProc = void (*)(void* userData);
int InstallEventLoopTimer(double firstDelaySeconds, double intervalSeconds, EventLoopTimerProc proc, void* userData,
    WindowRef owner = nullptr);
void RemoveEventLoopTimer(int timer);
std::int32_t RunApplicationEventLoop();
void QuitApplicationEventLoop();
// The front shown window; null when none.
WindowRef FrontWindow();
