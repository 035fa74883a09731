#pragma once
// The setup tool's pages are written as dialog classes: a dialog is the set of controls of one window that
// share a control-id signature, and each control object wraps the control found by its id. Controls stay
// unbound (every operation does nothing) when the window has no control of their id.
#include "platform/mac/DialogLists.h"
#include "platform/mac/Win32Types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarvos::setup {

inline constexpr std::uint32_t sig(const char (&code)[5]) { return tarvos::host::tui::fourCC(code); }

// Longest control text in bytes: longer texts are refused on the way in, so nothing is lost on the way out.
inline constexpr std::size_t kMaxControlText = 511;

class CCarbonControl {
public:
    explicit CCarbonControl(ControlRef control = nullptr) : m_control(control) {}
    virtual ~CCarbonControl() = default;
    CCarbonControl(const CCarbonControl&) = delete;
    CCarbonControl& operator=(const CCarbonControl&) = delete;

    virtual void SetWindowTextA(std::string text);
    virtual void GetWindowTextA(std::string& out);
    virtual int GetWindowTextLengthA() { return 0; }
    virtual void SetCurSel(int) {}
    virtual int GetCurSel() { return 0; }
    virtual void ShowWindow(int show);
    virtual void EnableWindow(int enable);
    virtual void SetRange(short minimum, short maximum);
    virtual void SetPos(short pos);
    virtual short GetPos();
    virtual bool MacIsFocused();

    bool bound() const { return m_control != nullptr; }

    ControlRef m_control;
    std::uint32_t m_signature = sig("Tdss");
    std::int32_t m_id = 0;
};

class CButton : public CCarbonControl {
public:
    void SetCheck(int check);
    int GetCheck();
};

// Static and edit texts keep their text as control data, not as the title.
class CStatic : public CCarbonControl {
public:
    void SetWindowTextA(std::string text) override;
    void GetWindowTextA(std::string& out) override;
};

class CEdit : public CStatic {
public:
    // The typing limit in bytes (never above kMaxControlText).
    void LimitText(int limit);
    void SetLimitText(int limit) { LimitText(limit); }
    void SetWindowTextA(std::string text) override;

private:
    std::size_t mLimit = kMaxControlText;
};

class CComboBox : public CCarbonControl {
public:
    void SetCurSel(int n) override;
    int GetCurSel() override;
    int AddString(const char* text);
    int AddString(const std::string& text) { return AddString(text.c_str()); }
    void GetLBText(int index, std::string& out);
};

class CTabCtrl : public CCarbonControl {
public:
    void SetCurSel(int n) override;
    int GetCurSel() override;
    void InsertItem(int, std::string) {}
};

struct UDACCEL {
    std::uint32_t nSec = 0;
    std::uint32_t nInc = 0;
};

class CSpinButtonCtrl : public CCarbonControl {
public:
    BOOL SetAccel(int count, const UDACCEL* accels);
    void SetBuddy(class CEdit* edit) { m_buddy = edit; }
    UDACCEL m_accel;
    CEdit* m_buddy = nullptr;
};

class CSliderCtrl : public CCarbonControl {};
class CMacRadioGroup : public CCarbonControl {};

class CIPAddressCtrl : public CCarbonControl {
public:
    void GetAddress(BYTE& a, BYTE& b, BYTE& c, BYTE& d);
    void SetAddress(BYTE a, BYTE b, BYTE c, BYTE d);
};

inline constexpr unsigned LVIF_TEXT = 1;
inline constexpr unsigned LVIF_STATE = 8;
inline constexpr unsigned LVIS_SELECTED = 2;
inline constexpr unsigned LVNI_SELECTED = 2;
inline constexpr std::int32_t errDataBrowserPropertyNotSupported = -4979;

struct LVITEM {
    unsigned mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    unsigned state = 0;
    unsigned stateMask = 0;
    char* pszText = nullptr;
    int cchTextMax = 0;
};
struct LVCOLUMN {
    const char* pszText = nullptr;
    int cx = 0;
};

// A list view whose cells the object keeps: the browser's item id of row r is r+1 and the property of
// column c is '0000'+c, so every row change updates all items.
class CListCtrl : public CCarbonControl {
public:
    static constexpr std::uint32_t kColumnProperty = 0x30303030;
    ~CListCtrl() override;

    int InsertColumn(int index, const LVCOLUMN* column = nullptr);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    int GetSelectedCount();
    int GetNextItem(int start, unsigned flags);
    BOOL DeleteItem(int row);
    int InsertItem(const LVITEM& item);
    BOOL SetItem(const LVITEM& item);
    BOOL GetItem(LVITEM& item);
    void SetExtendedStyle(unsigned) {}
    void GetClientRect(int rect[4]) { rect[0] = rect[1] = rect[2] = rect[3] = 0; }

    // The cell for the browser; -4979 when the list, the column or the row is missing.
    static std::int32_t ListDataCallback(ControlRef browser, std::uint32_t item, std::uint32_t property,
        std::string& text);

    std::vector<std::vector<std::string>*> m_columns;

private:
    void refreshItems();
};

class CDialog {
public:
    CDialog(int id, WindowRef* window) : m_window(window ? *window : nullptr) {}
    virtual ~CDialog() = default;
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    virtual BOOL UpdateData(int) { DoDataExchange(nullptr); return TRUE; }
    virtual void DoDataExchange(void*) {}
    virtual BOOL OnInitDialog();
    virtual BOOL Create(int id, CDialog* parent);
    virtual unsigned SetTimer(unsigned id, unsigned elapse, void* proc);
    virtual BOOL ShowWindow(int) { return TRUE; }
    virtual int DoModal() { return 0; }
    virtual void OnSysCommand(unsigned, long) {}
    virtual BOOL IsIconic() { return 0; }
    virtual void OnPaint() {}
    virtual int MessageBoxA(const char* text, const char* caption, unsigned type);
    virtual void OnTimer(unsigned) {}
    virtual BOOL PreTranslateMessage(void*) { return 0; }
    virtual void* GetFocus() { return nullptr; }
    // The page's handler of control hits and clicks on the shared window.
    virtual EventHandlerProcPtr GetEvtHandlerUPP() = 0;

    void DDX_Control(void* exchange, int id, CCarbonControl& control);

    // The control id an event's control carries; {0, 0} without one.
    static ControlID EventControlId(EventRef event);

    WindowRef m_window;
    std::uint32_t m_signature = 0;

private:
    static void CarbonEventTimerProc(void* dialog);
};

}  // namespace tarvos::setup
