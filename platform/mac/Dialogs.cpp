/*
 * Gives the shell's dialogs plain functions that forward to the terminal windows and controls. A
 * DialogScreen comes first, since it makes sure that a session is open; after that a window
 * reaches its session by itself for showing, sheets, modal loops and commands. Titles and menu
 * texts pass through DialogTextToScreen on the way in and DialogTextFromScreen on the way out. A
 * null window or control is tolerated: setters do nothing, getters give zero, false, null or an
 * empty text, and calls with a status give an error code.
 */
#include "platform/mac/Dialogs.h"

#include "platform/host/CharacterScreen.h"
#include "platform/mac/Charsets.h"

#include <vector>

namespace {

namespace tui = tarvos::host::tui;

// Valid means that decoding and encoding again gives the same bytes. "caf" followed by the single
// byte E9 is not valid UTF-8, so it is taken as Windows-1252 and its last letter becomes C3 A9.
// The Windows-1252 pair C3 A9 does pass, and shows as one letter instead of two.
bool validUtf8(const std::string& text) { return tui::encodeUtf8(tui::decodeUtf8(text)) == text; }

// The handler gets the addresses of the caller's own call and event, so it must not keep them
// after it returns. userData is held as a bare pointer and has to live as long as the handler is
// installed.
tui::Handler adapt(EventHandlerProcPtr handler, void* userData) {
    return [handler, userData](const tui::HandlerCall& call, tui::Event& event) { return handler(&call, &event, userData); };
}

// A window or a control as the handler's target.
template <typename Target>
std::int32_t install(Target* target, EventHandlerProcPtr handler, std::initializer_list<EventKind> kinds,
    void* userData, int* handlerRef) {
    if (!target || !handler)
        return tui::kParamError;
    // The kinds are copied into a vector because the array behind an initializer_list ends with
    // the caller's statement. handlerRef is written only on success; it is the number
    // RemoveWindowEventHandler takes.
    const int id = target->installHandler(std::vector<EventKind>(kinds), adapt(handler, userData));
    if (handlerRef)
        *handlerRef = id;
    return tui::kNoError;
}

// Turns the 1-based item number into an index: in a menu of three, item 3 is index 2, while 0 and
// 4 give null. The functions that enable or delete items hand the 1-based number on unchanged.
const tui::MenuItem* itemOf(ControlRef popup, int item) {
    if (!popup || item < 1 || item > static_cast<int>(popup->menu().size()))
        return nullptr;
    return &popup->menu()[static_cast<std::size_t>(item - 1)];
}

}  // namespace

// When a session is already open, both members stay null and this scope merely uses the open one,
// so dialogs can nest. Otherwise 24 by 80 stands unless terminalSize overwrites it. Without a
// terminal screen no session is made, which ok() then reports.
PSL::DialogScreen::DialogScreen() {
    if (tui::Session::current())
        return;
    int rows = 24;
    int columns = 80;
    tarvos::host::terminalSize(rows, columns);
    mScreen = tarvos::host::openTerminalScreen(rows, columns);
    if (!mScreen)
        return;
    // The filter set below tests '?' by itself because UnicodeToWindows1252 also answers '?' for a
    // character it cannot map.
    mSession = std::make_unique<tui::Session>(*mScreen, rows, columns);
    // Typed text becomes the engine's: a character Windows-1252 cannot hold is refused.
    mSession->setCharacterFilter([](char32_t c) { return c == U'?' || UnicodeToWindows1252(c) != '?'; });
}

// The session was built on the screen, so it has to go first. In a nested scope both pointers are
// null and the outer scope's screen stays open.
PSL::DialogScreen::~DialogScreen() {
    mSession.reset();
    mScreen.reset();
}

std::string PSL::DialogTextToScreen(const std::string& text) {
    return validUtf8(text) ? text : Windows1252ToUtf8(text);
}

// Not an exact inverse of DialogTextToScreen: a UTF-8 file name that went in unchanged comes back
// in Windows-1252, so C3 A9 returns as E9.
std::string PSL::DialogTextFromScreen(const std::string& utf8) { return Utf8ToWindows1252(utf8); }

std::int32_t GetControlByID(WindowRef window, const ControlID* id, ControlRef* control) {
    ControlRef found = window && id ? window->find(*id) : nullptr;
    // Written on failure too, so the caller is left with null and not with an old control.
    if (control)
        *control = found;
    return found ? tui::kNoError : errUnknownControl;
}

std::int32_t GetControl32BitValue(ControlRef control) { return control ? control->value() : 0; }

void SetControl32BitValue(ControlRef control, std::int32_t value) {
    if (control)
        control->setValue(value);
}

void SetControl32BitMinimum(ControlRef control, std::int32_t minimum) {
    if (control)
        control->setMinimum(minimum);
}

void SetControl32BitMaximum(ControlRef control, std::int32_t maximum) {
    if (control)
        control->setMaximum(maximum);
}

void EnableControl(ControlRef control) {
    if (control)
        control->setEnabled(true);
}

void DisableControl(ControlRef control) {
    if (control)
        control->setEnabled(false);
}

bool IsControlEnabled(ControlRef control) { return control && control->enabled(); }

void ShowControl(ControlRef control) {
    if (control)
        control->setVisible(true);
}

void HideControl(ControlRef control) {
    if (control)
        control->setVisible(false);
}

// Every loop paints what changed; nothing to do at once.
void DrawOneControl(ControlRef) {}

void SetControlTitle(ControlRef control, const char* title) {
    if (control)
        control->setTitle(PSL::DialogTextToScreen(title ? title : ""));
}

std::string GetControlTitle(ControlRef control) {
    return control ? PSL::DialogTextFromScreen(control->title()) : std::string();
}

void AppendMenuItemText(ControlRef popup, const char* title) {
    if (popup)
        popup->appendItem({PSL::DialogTextToScreen(title ? title : "")});
}

void AppendMenuSeparator(ControlRef popup) {
    // A separator takes an item number like other items: in "Open", separator, "Close", the last
    // is item 3 and CountMenuItems gives 3.
    if (popup)
        popup->appendItem({"-", true, true});
}

void DeleteMenuItems(ControlRef popup, int first, int count) {
    if (popup)
        popup->deleteItems(first, count);
}

int CountMenuItems(ControlRef popup) { return popup ? static_cast<int>(popup->menu().size()) : 0; }

std::string GetMenuItemText(ControlRef popup, int item) {
    const tui::MenuItem* entry = itemOf(popup, item);
    return entry ? PSL::DialogTextFromScreen(entry->title) : std::string();
}

void EnableMenuItem(ControlRef popup, int item) {
    if (popup)
        popup->setItemEnabled(item, true);
}

void DisableMenuItem(ControlRef popup, int item) {
    if (popup)
        popup->setItemEnabled(item, false);
}

bool IsMenuItemEnabled(ControlRef popup, int item) {
    const tui::MenuItem* entry = itemOf(popup, item);
    // The separator test is needed because AppendMenuSeparator sets both of its flags to true.
    return entry && entry->enabled && !entry->separator;
}

void SetWindowTitle(WindowRef window, const char* title) {
    if (window)
        window->setTitle(PSL::DialogTextToScreen(title ? title : ""));
}

std::string GetWindowTitle(WindowRef window) {
    return window ? PSL::DialogTextFromScreen(window->title()) : std::string();
}

void SetWRefCon(WindowRef window, void* refCon) {
    if (window)
        window->setRefCon(refCon);
}

void* GetWRefCon(WindowRef window) { return window ? window->refCon() : nullptr; }

void ShowWindow(WindowRef window) {
    if (window)
        window->session().showWindow(*window);
}

void HideWindow(WindowRef window) {
    if (window)
        window->session().hideWindow(*window);
}

void DisposeWindow(WindowRef window) {
    if (window)
        window->session().disposeWindow(window);
}

std::int32_t ShowSheetWindow(WindowRef sheet, WindowRef parent) {
    if (!sheet || !parent)
        return tui::kParamError;
    sheet->session().showSheet(*sheet, *parent);
    return tui::kNoError;
}

std::int32_t HideSheetWindow(WindowRef sheet) {
    if (!sheet)
        return tui::kParamError;
    sheet->session().hideWindow(*sheet);
    return tui::kNoError;
}

std::int32_t RunAppModalLoopForWindow(WindowRef window) {
    return window ? window->session().runModal(*window) : tui::kParamError;
}

std::int32_t QuitAppModalLoopForWindow(WindowRef window) {
    if (!window)
        return tui::kParamError;
    window->session().quitModal(*window);
    return tui::kNoError;
}

std::int32_t InstallWindowEventHandler(WindowRef window, EventHandlerProcPtr handler,
    std::initializer_list<EventKind> kinds, void* userData, int* handlerRef) {
    return install(window, handler, kinds, userData, handlerRef);
}

std::int32_t InstallControlEventHandler(ControlRef control, EventHandlerProcPtr handler,
    std::initializer_list<EventKind> kinds, void* userData, int* handlerRef) {
    return install(control, handler, kinds, userData, handlerRef);
}

void RemoveWindowEventHandler(WindowRef window, int handlerRef) {
    if (window)
        window->removeHandler(handlerRef);
}

std::int32_t CallNextEventHandler(EventHandlerCallRef next, EventRef event) {
    // Without a next handler or an event the answer is "not handled", the same as when a handler
    // passes the event on.
    return next && event ? next->next(*event) : eventNotHandledErr;
}

std::int32_t SendWindowCommand(WindowRef window, std::uint32_t command) {
    return window ? window->session().sendCommand(*window, command) : tui::kParamError;
}
