/*
 * Keeps a window's controls in the order they were added, and that one order decides lookup, focus
 * movement and which control a click reaches. The focus is a plain pointer into that list, checked
 * again whenever it is read, since a control may stop being focusable after it was set.
 */
#include "platform/host/tui/Window.h"

#include "platform/host/tui/Session.h"

#include <algorithm>

namespace tarvos::host::tui {

Window::Window(Session& session, std::string title, int rows, int columns)
    : mSession(session), mTitle(std::move(title)), mRows(rows), mColumns(columns) {}

void Window::setTitle(std::string title) { mTitle = std::move(title); }

// The returned reference outlasts later additions: the vector may move its pointers, but the
// controls themselves stay where they are.
Control& Window::addControl(ControlId id, ControlKind kind, CellRect rect, std::string title) {
    mControls.push_back(std::make_unique<Control>(*this, id, kind, rect, std::move(title)));
    return *mControls.back();
}

Control* Window::find(ControlId id) const {
    for (const auto& control : mControls)
        if (control->id() == id)
            return control.get();
    return nullptr;
}

Control* Window::controlWithCommand(std::uint32_t command) const {
    for (const auto& control : mControls)
        if (control->command() == command && control->shown() && control->active())
            return control.get();
    return nullptr;
}

Control* Window::controlAt(int row, int column) const {
    for (auto it = mControls.rbegin(); it != mControls.rend(); ++it)
        if ((*it)->shown() && (*it)->rect().contains(row, column))
            return it->get();
    return nullptr;
}

Control* Window::focus() const { return mFocus && mFocus->focusable() ? mFocus : nullptr; }

bool Window::setFocus(Control* control) {
    if (control && (&control->window() != this || !control->focusable()))
        return false;
    mFocus = control;
    return true;
}

// Starts just outside the list when nothing has the focus, so forward tries the first control and
// backward the last.
void Window::advanceFocus(bool forward) {
    const int count = static_cast<int>(mControls.size());
    if (count == 0)
        return;
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (mControls[static_cast<std::size_t>(i)].get() == mFocus)
            at = i;
    if (at < 0)
        at = forward ? -1 : count;
    for (int step = 1; step <= count; ++step) {
        // The added count keeps the index from going negative: backward from 0 of 4 gives -1 % 4 =
        // -1, then 3. The final step comes back to the starting control.
        const int i = ((at + (forward ? step : -step)) % count + count) % count;
        Control* candidate = mControls[static_cast<std::size_t>(i)].get();
        if (candidate->focusable()) {
            mFocus = candidate;
            return;
        }
    }
    mFocus = nullptr;
}

void Window::controlChanged(Control& control) {
    // Compares mFocus itself, because focus() already answers null for a control that cannot take
    // it.
    if (mFocus == &control && !control.focusable())
        advanceFocus(true);
}

int Window::installHandler(std::vector<EventKind> kinds, Handler handler) {
    mHandlers.push_back({mNextHandler, std::move(kinds), std::move(handler)});
    return mNextHandler++;
}

void Window::removeHandler(int id) {
    std::erase_if(mHandlers, [id](const Control::Installed& installed) { return installed.id == id; });
}

}  // namespace tarvos::host::tui
