/*
 * Carries an MFC-style set of dialog and control classes on Carbon-style control calls. A wrapper
 * starts without a control; CDialog::DDX_Control looks it up in the window by signature and id,
 * and until then setters change nothing on screen and getters give empty or zero results. Creating
 * a dialog takes over the parent's window, exchanges the data and installs the event handler, so
 * controls are bound before events arrive. Timers and events find their way back to the dialog
 * object through a raw pointer.
 */
#include "setup/Dialog.h"

#include "platform/mac/WinUser.h"

#include <cstdio>

namespace tui = tarvos::host::tui;

namespace tarvos::setup {

namespace {

// Texts past the limit are refused whole rather than cut or read back empty.
bool fits(const std::string& text) { return text.size() <= kMaxControlText; }

}  // namespace

// Sets the control's title; CStatic has its own version, since static and edit controls keep their
// content as control text instead.
void CCarbonControl::SetWindowTextA(std::string text) {
    if (m_control && fits(text))
        SetControlTitle(m_control, text.c_str());
}

void CCarbonControl::GetWindowTextA(std::string& out) {
    out.clear();
    if (m_control)
        out = GetControlTitle(m_control);
}

void CCarbonControl::ShowWindow(int show) {
    if (!m_control)
        return;
    SetControlVisibility(m_control, show != 0);
    DrawOneControl(m_control);
}

void CCarbonControl::EnableWindow(int enable) {
    if (!m_control)
        return;
    if (enable)
        EnableControl(m_control);
    else
        DisableControl(m_control);
}

// Takes no account of the present value, which the caller sets separately with SetPos.
void CCarbonControl::SetRange(short minimum, short maximum) {
    if (!m_control)
        return;
    SetControl32BitMinimum(m_control, minimum);
    SetControl32BitMaximum(m_control, maximum);
}

void CCarbonControl::SetPos(short pos) {
    if (m_control)
        SetControl32BitValue(m_control, pos);
}

short CCarbonControl::GetPos() { return m_control ? static_cast<short>(GetControl32BitValue(m_control)) : 0; }

bool CCarbonControl::MacIsFocused() { return m_control && IsKeyboardFocus(m_control); }

// Values other than 0 and 1 are ignored and leave the box as it was, so callers reduce their
// numbers first.
void CButton::SetCheck(int check) {
    if (m_control && (check == 0 || check == 1))
        SetControl32BitValue(m_control, check);
}

// Any control value other than 1 reads as unchecked.
int CButton::GetCheck() {
    const int value = m_control ? GetControl32BitValue(m_control) : 0;
    return value == 1 ? 1 : 0;
}

void CStatic::SetWindowTextA(std::string text) {
    if (!m_control || !fits(text))
        return;
    SetControlText(m_control, text.c_str());
    DrawOneControl(m_control);
}

void CStatic::GetWindowTextA(std::string& out) {
    out.clear();
    if (m_control)
        out = GetControlText(m_control);
}

// A limit of zero, below zero or not under kMaxControlText means kMaxControlText. The limit is
// remembered even without a control, for SetWindowTextA to use later.
void CEdit::LimitText(int limit) {
    mLimit = limit > 0 && static_cast<std::size_t>(limit) < kMaxControlText ? static_cast<std::size_t>(limit)
                                                                             : kMaxControlText;
    if (m_control)
        SetControlTextLimit(m_control, static_cast<int>(mLimit));
}

// Text over the limit is refused whole: with a limit of 2, "100" leaves the old text standing.
void CEdit::SetWindowTextA(std::string text) {
    if (!m_control || text.size() > mLimit)
        return;
    // Passed on again because LimitText may have been called before the control was bound.
    SetControlTextLimit(m_control, static_cast<int>(mLimit));
    CStatic::SetWindowTextA(std::move(text));
}

// Menu items count from 1, while callers count from 0: entry 0 is control value 1, and -1 gives 0,
// no item.
void CComboBox::SetCurSel(int n) {
    if (m_control)
        SetControl32BitValue(m_control, n + 1);
}

int CComboBox::GetCurSel() { return m_control ? GetControl32BitValue(m_control) - 1 : 0; }

// Returns the new entry's index from 0, or -1 when nothing was added. The maximum has to grow with
// the menu so that the new item can be selected: the first entry makes it 1 and returns 0.
int CComboBox::AddString(const char* text) {
    if (!m_control || !text || !fits(text))
        return -1;
    AppendMenuItemText(m_control, text);
    const int count = CountMenuItems(m_control);
    SetControl32BitMaximum(m_control, count);
    return count - 1;
}

// An index out of range leaves the caller's string untouched, unlike GetWindowTextA, which empties
// it first.
void CComboBox::GetLBText(int index, std::string& out) {
    if (!m_control || index < 0 || index >= CountMenuItems(m_control))
        return;
    out = GetMenuItemText(m_control, index + 1);
}

// The number goes to the control unchanged, without the shift by one that CComboBox makes.
void CTabCtrl::SetCurSel(int n) {
    if (m_control)
        SetControl32BitValue(m_control, n);
}

int CTabCtrl::GetCurSel() { return m_control ? GetControl32BitValue(m_control) : 0; }

// Only the first entry is kept; further steps of the acceleration table are ignored.
BOOL CSpinButtonCtrl::SetAccel(int count, const UDACCEL* accels) {
    if (count > 0 && accels)
        m_accel = accels[0];
    return TRUE;
}

void CIPAddressCtrl::GetAddress(BYTE& a, BYTE& b, BYTE& c, BYTE& d) {
    a = b = c = d = 0;
    if (!m_control)
        return;
    // Parts that cannot be read stay 0, so "10.0.5" gives 10.0.5.0. Each part then keeps its low
    // eight bits: 300 becomes 44.
    int n[4] = {0, 0, 0, 0};
    std::sscanf(GetControlText(m_control).c_str(), "%d.%d.%d.%d", &n[0], &n[1], &n[2], &n[3]);
    a = static_cast<BYTE>(n[0] & 0xFF);
    b = static_cast<BYTE>(n[1] & 0xFF);
    c = static_cast<BYTE>(n[2] & 0xFF);
    d = static_cast<BYTE>(n[3] & 0xFF);
}

void CIPAddressCtrl::SetAddress(BYTE a, BYTE b, BYTE c, BYTE d) {
    char text[32];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", a, b, c, d);
    if (!m_control)
        return;
    SetControlText(m_control, text);
    DrawOneControl(m_control);
}

// A page shares its parent's window instead of opening one. OnInitDialog is virtual, so this runs
// the page's own set-up.
BOOL CDialog::Create(int, CDialog* parent) {
    if (parent)
        m_window = parent->m_window;
    return OnInitDialog();
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    // Pages in one window each install a handler on it, with themselves as its data; the object
    // must therefore live as long as events can reach the handler.
    if (m_window)
        InstallWindowEventHandler(m_window, GetEvtHandlerUPP(), {EventKind::ControlHit, EventKind::ControlClick},
            this);
    return TRUE;
}

unsigned CDialog::SetTimer(unsigned id, unsigned elapse, void*) {
    // Milliseconds to seconds, in floating point so that 100 gives 0.1 and not 0. The same time
    // serves as first delay and as interval.
    const double seconds = elapse / 1000.0;
    InstallEventLoopTimer(seconds, seconds, &CDialog::CarbonEventTimerProc, this, m_window);
    return id;
}

// Ticks are dropped while another window is in front. OnTimer receives 1 whatever id SetTimer was
// given.
void CDialog::CarbonEventTimerProc(void* dialog) {
    auto* self = static_cast<CDialog*>(dialog);
    if (FrontWindow() == self->m_window)
        self->OnTimer(1);
}

int CDialog::MessageBoxA(const char* text, const char* caption, unsigned type) {
    // The leading :: reaches the global function; without it the method would be looked up
    // instead.
    return ::MessageBoxA(nullptr, text, caption, type);
}

ControlID CDialog::EventControlId(EventRef event) {
    return event && event->control ? event->control->id() : ControlID{};
}

namespace {

// Adapts the list's callback, which fills a string, to the browser's, which returns one.
std::string listCell(ControlRef browser, std::uint32_t item, std::uint32_t property) {
    std::string text;
    CListCtrl::ListDataCallback(browser, item, property, text);
    return text;
}

}  // namespace

void CDialog::DDX_Control(void*, int id, CCarbonControl& control) {
    control.m_signature = m_signature;
    control.m_id = id;
    // A control already bound is left alone; otherwise a second exchange would empty a popup that
    // has been filled since.
    if (control.m_control || !m_window)
        return;
    const ControlID controlId{m_signature, id};
    ControlRef found = nullptr;
    if (GetControlByID(m_window, &controlId, &found) != 0 || !found)
        return;
    control.m_control = found;
    switch (GetControlKind(found)) {
    case tui::ControlKind::Popup:
        // Items that came with the window are removed, so the first AddString gets index 0.
        DeleteMenuItems(found, 1, CountMenuItems(found));
        SetControl32BitMaximum(found, 0);
        break;
    case tui::ControlKind::ListView:
        if (auto* list = dynamic_cast<CListCtrl*>(&control)) {
            // The browser's callback is handed only the control, so the CListCtrl is attached to
            // it as a property. This is a plain pointer, and the list object must outlive its use.
            SetControlProperty(found, sig("Tdss"), sig("CLST"), list);
            SetDataBrowserItemDataCallback(found, &listCell);
        }
        break;
    default:
        // Sliders report their value on every hit; no tracking procedure is needed.
        break;
    }
}

}  // namespace tarvos::setup
