#pragma once
// The shell's dialog, control and alert calls, by the names the shell's dialogs use, over the terminal
// dialogs (platform/host/tui). Windows come from the registered interface files (Nibs.h) into the open
// dialog screen. Texts handed in and out are the engine's Windows-1252; a text that already is valid UTF-8
// (a file name) shows as it is.
#include "platform/host/tui/Session.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

using WindowRef = tarvos::host::tui::Window*;
using ControlRef = tarvos::host::tui::Control*;
using ControlID = tarvos::host::tui::ControlId;
using EventRef = tarvos::host::tui::Event*;
using EventHandlerCallRef = const tarvos::host::tui::HandlerCall*;
using EventKind = tarvos::host::tui::EventKind;
using EventHandlerProcPtr = std::int32_t (*)(EventHandlerCallRef next, EventRef event, void* userData);

inline constexpr std::int32_t eventNotHandledErr = tarvos::host::tui::kEventNotHandled;
inline constexpr std::int32_t userCanceledErr = tarvos::host::tui::kUserCancelled;
inline constexpr std::int32_t errUnknownControl = tarvos::host::tui::kUnknownControl;
inline constexpr std::uint32_t kHICommandOK = tarvos::host::tui::kCommandOk;
inline constexpr std::uint32_t kHICommandCancel = tarvos::host::tui::kCommandCancel;

namespace PSL {

// The screen dialogs show on: the open one, else the terminal's, opened for the scope when standard input and
// output are a terminal. ok() is false when there is neither.
class DialogScreen {
public:
    DialogScreen();
    ~DialogScreen();
    DialogScreen(const DialogScreen&) = delete;
    DialogScreen& operator=(const DialogScreen&) = delete;
    bool ok() const { return tarvos::host::tui::Session::current() != nullptr; }

private:
    std::unique_ptr<tarvos::host::CharacterScreen> mScreen;
    std::unique_ptr<tarvos::host::tui::Session> mSession;
};

// Engine text (Windows-1252, or valid UTF-8 as it is) as the screen's UTF-8, and typed UTF-8 back.
std::string DialogTextToScreen(const std::string& text);
std::string DialogTextFromScreen(const std::string& utf8);

}  // namespace PSL

std::int32_t GetControlByID(WindowRef window, const ControlID* id, ControlRef* control);
std::int32_t GetControl32BitValue(ControlRef control);
void SetControl32BitValue(ControlRef control, std::int32_t value);
void SetControl32BitMinimum(ControlRef control, std::int32_t minimum);
void SetControl32BitMaximum(ControlRef control, std::int32_t maximum);
void EnableControl(ControlRef control);
void DisableControl(ControlRef control);
bool IsControlEnabled(ControlRef control);
void ShowControl(ControlRef control);
void HideControl(ControlRef control);
void DrawOneControl(ControlRef control);
void SetControlTitle(ControlRef control, const char* title);
std::string GetControlTitle(ControlRef control);

// A pop-up's menu, items numbered from 1.
void AppendMenuItemText(ControlRef popup, const char* title);
void AppendMenuSeparator(ControlRef popup);
void DeleteMenuItems(ControlRef popup, int first, int count);
int CountMenuItems(ControlRef popup);
std::string GetMenuItemText(ControlRef popup, int item);
void EnableMenuItem(ControlRef popup, int item);
void DisableMenuItem(ControlRef popup, int item);
bool IsMenuItemEnabled(ControlRef popup, int item);

void SetWindowTitle(WindowRef window, const char* title);
std::string GetWindowTitle(WindowRef window);
void SetWRefCon(WindowRef window, void* refCon);
void* GetWRefCon(WindowRef window);
void ShowWindow(WindowRef window);
void HideWindow(WindowRef window);
void DisposeWindow(WindowRef window);
std::int32_t ShowSheetWindow(WindowRef sheet, WindowRef parent);
std::int32_t HideSheetWindow(WindowRef sheet);
std::int32_t RunAppModalLoopForWindow(WindowRef window);
std::int32_t QuitAppModalLoopForWindow(WindowRef window);

// Handlers for the kinds given; the newest runs first. Answer eventNotHandledErr to pass the event on.
std::int32_t InstallWindowEventHandler(WindowRef window, EventHandlerProcPtr handler,
    std::initializer_list<EventKind> kinds, void* userData, int* handlerRef = nullptr);
std::int32_t InstallControlEventHandler(ControlRef control, EventHandlerProcPtr handler,
    std::initializer_list<EventKind> kinds, void* userData, int* handlerRef = nullptr);
void RemoveWindowEventHandler(WindowRef window, int handlerRef);
std::int32_t CallNextEventHandler(EventHandlerCallRef next, EventRef event);
// A command event to the window, as its control would send it.
std::int32_t SendWindowCommand(WindowRef window, std::uint32_t command);
