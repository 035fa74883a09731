#pragma once
// The setup tool's main dialog: the start/stop and quit buttons, the automatic-restart box and the tab
// control over the settings pages. A start collects the pages' lines into the three settings scripts and
// launches the server; once a second it looks for the server, takes over one started by hand and restarts
// one that ended when asked to: a server that ends within 30 s of its start is started at most twice more, then
// the tool says "Server stopped:" with the last line of its output and offers Start again.
#include "setup/Dialog.h"
#include "setup/SettingsTab.h"

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace tarvos::setup {

// One page of the tab table: its Create id, its tab name (a lexicon key or the literal name) and its maker
// (null: the page is not built into the tool).
struct SetupPage {
    int id;
    const char* name;
    bool lexiconName;
    CSettingsTab* (*make)();
};
// The tool's five pages in tab order.
std::vector<SetupPage> setupPageTable();

class CDedicatedServerDlg : public CDialog {
public:
    static constexpr std::size_t kAdvancedPage = 3;
    static constexpr std::size_t kMapsPage = 1;

    explicit CDedicatedServerDlg(WindowRef* window, std::vector<SetupPage> pages = setupPageTable());
    ~CDedicatedServerDlg() override;

    void DoDataExchange(void* exchange) override;
    BOOL OnInitDialog() override;
    void OnPaint() override { m_painted = true; }
    void OnTimer(unsigned id) override;
    EventHandlerProcPtr GetEvtHandlerUPP() override { return &EvtHandler; }
    virtual void OnOK();

    void CheckRunningProcess();
    void OnSelchangeSettingsSelector();
    bool ShowTabDlg(unsigned index) { return index < m_tabs.size(); }
    void HideAllTabDialogs() {}
    void ChangeMod() { m_settingsPath = settingsPath(); }
    void SaveSettingsToFile() {}
    void LoadSettingsFromFile();
    bool serverRunning() const { return m_serverRunning; }
    // The page at its place in the page table; null when the tool has none there.
    CSettingsTab* page(std::size_t index) const;

    CButton m_autoRestart;
    CStatic m_label;
    CButton m_quitButton;
    CButton m_startButton;
    CTabCtrl m_tabCtrl;
    std::string m_settingsPath;
    // The pause after a start or a stop, so that the server's process comes up or goes.
    int m_pauseMs = 2000;
    // The tool's clock (tests set their own).
    std::function<std::chrono::steady_clock::time_point()> m_now = [] { return std::chrono::steady_clock::now(); };
    static constexpr std::chrono::seconds kQuickEnd{30};
    static constexpr int kQuickRestarts = 2;

private:
    static std::int32_t EvtHandler(EventHandlerCallRef call, EventRef event, void* dialog);
    void startServer();
    void stopServer();
    // The server ended by itself: started again, or given up after too many quick ends.
    void serverEnded();
    std::string settingsPath();

    std::vector<SetupPage> m_pageTable;
    std::vector<CSettingsTab*> m_tabs;
    // Each tab's place in the page table: the Advanced page's second stream is the admin settings.
    std::vector<std::size_t> m_tablePlaces;
    std::vector<std::unique_ptr<CDialog>> m_pages;
    bool m_inProcessCheck = false;
    bool m_serverRunning = false;
    bool m_painted = false;
    std::chrono::steady_clock::time_point m_startedAt{};
    int m_quickEnds = 0;
};

}  // namespace tarvos::setup
