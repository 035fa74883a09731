/*
 * Offers the dialogs plain functions over the tui toolkit's controls, list browsers, timers and
 * event loop. A null control is accepted throughout: setters do nothing and getters return a
 * neutral value. Text is converted to the screen's form on its way into a control and back on its
 * way out. Timer and loop calls look up the current session each time, so they can also be made
 * without one.
 */
#include "platform/mac/DialogLists.h"

#include <cmath>

namespace tui = tarvos::host::tui;

void SetControlText(ControlRef control, const char* text) {
    if (control)
        control->setText(PSL::DialogTextToScreen(text ? text : ""));
}

std::string GetControlText(ControlRef control) {
    return control ? PSL::DialogTextFromScreen(control->text()) : std::string();
}

// A null control also answers UserPane, so this result does not prove that the control exists.
tui::ControlKind GetControlKind(ControlRef control) { return control ? control->kind() : tui::ControlKind::UserPane; }

void SetControlVisibility(ControlRef control, bool visible) {
    if (control)
        control->setVisible(visible);
}

void SetControlInShownPane(ControlRef control, bool shown) {
    if (control)
        control->setPaneShown(shown);
}

bool IsKeyboardFocus(ControlRef control) { return control && control->window().focus() == control; }

void SetControlProperty(ControlRef control, std::uint32_t creator, std::uint32_t tag, void* data) {
    if (control)
        control->setProperty(creator, tag, data);
}

void* GetControlProperty(ControlRef control, std::uint32_t creator, std::uint32_t tag) {
    return control ? control->property(creator, tag) : nullptr;
}

void SetControlTextLimit(ControlRef control, int limit) {
    if (control)
        control->setTextLimit(limit);
}

void SetDataBrowserItemDataCallback(ControlRef browser, DataBrowserItemDataProc proc) {
    if (!browser)
        return;
    // A null callback is handled apart, since wrapping it would leave the list with a function
    // that calls a null pointer.
    if (!proc) {
        browser->setItemData({});
        return;
    }
    // Only the function pointer is captured. The text is converted each time the list asks for an
    // item, so the callback returns unconverted dialog text.
    browser->setItemData([proc](tui::Control& list, std::uint32_t item, std::uint32_t property) {
        return PSL::DialogTextToScreen(proc(&list, item, property));
    });
}

void AddDataBrowserColumn(ControlRef browser, std::uint32_t property, const char* title, int width) {
    if (browser)
        browser->addColumn({property, PSL::DialogTextToScreen(title ? title : ""), width});
}

void SetDataBrowserMultipleSelection(ControlRef browser, bool multiple) {
    if (browser)
        browser->setMultipleSelection(multiple);
}

void AddDataBrowserItems(ControlRef browser, const std::vector<std::uint32_t>& items) {
    if (browser)
        browser->addItems(items);
}

void RemoveDataBrowserItems(ControlRef browser, const std::vector<std::uint32_t>& items) {
    if (browser)
        browser->removeItems(items);
}

int GetDataBrowserItemCount(ControlRef browser, bool selectedOnly) {
    if (!browser)
        return 0;
    return static_cast<int>(selectedOnly ? browser->selection().size() : browser->items().size());
}

std::vector<std::uint32_t> GetDataBrowserSelectedItems(ControlRef browser) {
    return browser ? browser->selectedItems() : std::vector<std::uint32_t>();
}

// With 1 and 2 selected in a multiple-selection list and items 2 and 3 given, Assign leaves 2 and
// 3, Remove leaves 1, and Toggle leaves 1 and 3.
void SetDataBrowserSelectedItems(ControlRef browser, const std::vector<std::uint32_t>& items, DataBrowserSetOption how) {
    if (!browser)
        return;
    if (how == DataBrowserSetOption::Assign)
        for (std::uint32_t item : browser->selectedItems())
            browser->setSelected(item, false);
    for (std::uint32_t item : items) {
        // Read afresh for each item, so under Toggle an item listed twice ends as it began.
        const bool selected = browser->selection().count(item) != 0;
        browser->setSelected(item, how == DataBrowserSetOption::Remove ? false
                                   : how == DataBrowserSetOption::Toggle ? !selected
                                                                          : true);
    }
}

int InstallEventLoopTimer(double firstDelaySeconds, double intervalSeconds, EventLoopTimerProc proc, void* userData,
    WindowRef owner) {
    tui::Session* session = tui::Session::current();
    // Here 0 means that no timer was installed.
    if (!session || !proc)
        return 0;
    // Rounds to the nearest millisecond: 0.25 s becomes 250, and 0.0004 s becomes 0.
    const auto ms = [](double seconds) { return static_cast<int>(std::lround(seconds * 1000.0)); };
    // The closure keeps the raw userData pointer, so what it points to must outlive the timer.
    return session->installTimer(ms(firstDelaySeconds), ms(intervalSeconds), [proc, userData] { proc(userData); },
        owner);
}

void RemoveEventLoopTimer(int timer) {
    if (tui::Session* session = tui::Session::current())
        session->removeTimer(timer);
}

std::int32_t RunApplicationEventLoop() {
    tui::Session* session = tui::Session::current();
    // Without a session there is no loop to enter, so the call returns an error at once.
    return session ? session->runApplicationLoop() : tui::kParamError;
}

void QuitApplicationEventLoop() {
    if (tui::Session* session = tui::Session::current())
        session->quitApplicationLoop();
}

WindowRef FrontWindow() {
    tui::Session* session = tui::Session::current();
    return session ? session->frontWindow() : nullptr;
}
