/*
 * Runs the setup tool's main window: it builds the settings pages from a table, fills them from
 * the saved scripts, and starts, stops and watches the server. Button and tab events arrive in
 * EvtHandler, while a one-second timer leads to CheckRunningProcess. Both ways can end in
 * startServer, which gathers every page's output before it writes a file or launches anything.
 * m_serverRunning is the state they share: it decides what the start button does and whether the
 * timer looks for a new server or for one that has ended.
 */
#include "setup/MainDialog.h"

#include "platform/mac/ServerProcess.h"
#include "setup/SettingsFiles.h"
#include "setup/SetupLexicon.h"

#include <chrono>
#include <cstdio>
#include <sstream>
#include <thread>

namespace tarvos::setup {

namespace {

constexpr const char* kQuitQuestion =
    "Automatic restart will be turned off if you quit. Are you sure you want to quit?";

void pause(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

}  // namespace

// The page table is kept as a member because OnInitDialog makes the pages from it later. The
// signature is the one EvtHandler compares with each event's control.
CDedicatedServerDlg::CDedicatedServerDlg(WindowRef* window, std::vector<SetupPage> pages)
    : CDialog(102, window), m_pageTable(std::move(pages)) {
    m_signature = sig("Tdss");
}

// The pages live as long as the dialog, which lives until the program ends.
CDedicatedServerDlg::~CDedicatedServerDlg() = default;

void CDedicatedServerDlg::DoDataExchange(void* exchange) {
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, 1061, m_autoRestart);
    DDX_Control(exchange, 1060, m_label);
    DDX_Control(exchange, 2, m_quitButton);
    DDX_Control(exchange, 1, m_startButton);
    DDX_Control(exchange, 1015, m_tabCtrl);
}

// The order matters: the lexicon is loaded before names are looked up, the pages exist before
// settings are loaded into them, and the timer starts last, when the buttons it relabels are
// ready.
BOOL CDedicatedServerDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_painted = m_inProcessCheck = m_serverRunning = false;
    excelLexicon().load("lexiconDS.dat", "English");
    for (std::size_t place = 0; place < m_pageTable.size(); ++place) {
        const SetupPage& entry = m_pageTable[place];
        if (!entry.make)
            continue;
        // m_tablePlaces and m_tabs grow together, so the same index in both means the same page
        // even when table entries without a maker are skipped.
        m_tablePlaces.push_back(place);
        CSettingsTab* tab = entry.make();
        // m_pages owns the page's dialog; the pointer in m_tabs is only borrowed.
        m_pages.emplace_back(tab->GetDialog());
        tab->GetDialog()->Create(entry.id, this);
        tab->SetName(entry.lexiconName ? excelLexicon().text(entry.name) : std::string(entry.name));
        m_tabs.push_back(tab);
        tab->m_mainDialog = this;
    }
    for (std::size_t i = 0; i < m_tabs.size(); ++i)
        m_tabCtrl.InsertItem(static_cast<int>(i), m_tabs[i]->GetName());
    // The first tab: tab values start at 1 (0 would show no pane).
    m_tabCtrl.SetCurSel(1);
    ShowTabDlg(0);
    m_startButton.SetWindowTextA(excelLexicon().text("BUTTON_START_SERVER"));
    m_quitButton.SetWindowTextA(excelLexicon().text("BUTTON_QUIT"));
    m_settingsPath = settingsPath();
    LoadSettingsFromFile();
    SetTimer(1, 1000, nullptr);
    return TRUE;
}

// The index is a place in the page table, not in m_tabs. If the entry at place 2 has no maker,
// page(3) returns m_tabs[2] and page(2) returns null.
CSettingsTab* CDedicatedServerDlg::page(std::size_t index) const {
    for (std::size_t i = 0; i < m_tabs.size(); ++i)
        if (m_tablePlaces[i] == index)
            return m_tabs[i];
    return nullptr;
}

std::string CDedicatedServerDlg::settingsPath() { return settingsFolderPath(); }

// Acts only on hits of controls that carry this dialog's signature. It mostly reports the event as
// not handled, even after acting on it, so that other handlers still get it.
std::int32_t CDedicatedServerDlg::EvtHandler(EventHandlerCallRef, EventRef event, void* dialog) {
    auto* self = static_cast<CDedicatedServerDlg*>(dialog);
    const ControlID id = EventControlId(event);
    if (event->kind != EventKind::ControlHit || id.signature != self->m_signature)
        return eventNotHandledErr;
    switch (id.id) {
    case 1:
        self->OnOK();
        break;
    case 2:
        // The question is asked only when quitting would really end automatic restarts: the server
        // runs and the box is ticked. Any answer but OK consumes the event and keeps the tool
        // open.
        if (self->m_serverRunning && self->m_autoRestart.GetCheck() == 1 &&
            self->MessageBoxA(kQuitQuestion, nullptr, 1) != 1)
            return 0;
        QuitApplicationEventLoop();
        break;
    case 1015:
        self->OnSelchangeSettingsSelector();
        break;
    default:
        break;
    }
    return eventNotHandledErr;
}

// Every page registers its data before the switch, not just the one being left.
void CDedicatedServerDlg::OnSelchangeSettingsSelector() {
    for (CSettingsTab* tab : m_tabs)
        tab->RegisterData();
    HideAllTabDialogs();
    ShowTabDlg(static_cast<unsigned>(m_tabCtrl.GetCurSel()));
}

void CDedicatedServerDlg::OnOK() {
    // A click begins a new count of quick ends. serverEnded calls startServer directly, so
    // automatic restarts keep theirs.
    m_quickEnds = 0;
    if (m_serverRunning)
        stopServer();
    else
        startServer();
}

// If the quit request fails, the button and the state stay at "running". The pause gives the
// process time to go; otherwise the next timer check could find it and take it over as running
// again.
void CDedicatedServerDlg::stopServer() {
    if (MacQuitServer() != 0)
        return;
    m_startButton.SetWindowTextA("Start Server");
    m_serverRunning = false;
    pause(m_pauseMs);
}

// Used both by the button and by an automatic restart. Each page first registers its data, then
// gives its command line part, says whether it is ready and writes its lines. The first page that
// is not ready ends the start before any file has been touched.
void CDedicatedServerDlg::startServer() {
    std::ostringstream serverSettings, mapList, adminSettings, errors;
    std::string arguments;
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        CSettingsTab* tab = m_tabs[i];
        tab->RegisterData();
        arguments += tab->GetCommandLineArgument();
        if (!tab->GetReady(errors)) {
            if (!errors.str().empty())
                MessageBoxA(errors.str().c_str(), nullptr, 0);
            return;
        }
        // The second stream depends on the page's place in the table, not its tab index, which
        // shifts when pages are missing.
        tab->SaveData(serverSettings, m_tablePlaces[i] == kAdvancedPage ? adminSettings : mapList);
    }
    // page() may return null; dynamic_cast then gives null too, and the checks that need that page
    // are skipped.
    auto* advanced = dynamic_cast<OfficialStatsQueries*>(page(kAdvancedPage));
    if (advanced && advanced->getOfficialStatsStatus()) {
        auto* maps = dynamic_cast<MapCycleQueries*>(page(kMapsPage));
        std::string message = "Official Stats Reporting cannot be enabled.\n\n";
        const std::size_t intro = message.size();
        if (maps && !maps->checkValidGameModesMaplist())
            message += "- Only the Conquest, TDM and CTF game modes are supported\n";
        if (maps && !maps->checkIfOfficialGWOnlyMapList())
            message += "- There are unofficial maps in the map cycle\n";
        if (!advanced->getContentCheckStatus())
            message += "- Content Check (pure mode) must be enabled\n";
        // The message is longer than its introduction only if at least one condition failed, so a
        // setup that meets them all is not asked about.
        if (message.size() > intro) {
            message += "\nWould you like to continue and disable Official Stats?";
            if (MessageBoxA(message.c_str(), nullptr, 1) != 1)
                return;
            advanced->disableOfficialStats();
        }
    }
    char mod[256] = {};
    // Takes the word after a leading "+game ": "+game abc +x 1" gives "abc". The width of 255
    // leaves room for the terminator, and the zeroed buffer stays an empty string when nothing
    // matches.
    std::sscanf(arguments.c_str(), "+game %255s", mod);
    // The lines the pages do not set are kept from the file the pages started from (the map list is the Maps
    // page's whole).
    std::string previousServer, previousAdmin;
    readServerSettingsFile(m_settingsPath, "ServerSettings.con", previousServer);
    readServerSettingsFile(m_settingsPath, "AdminSettings.con", previousAdmin);
    // All three texts are complete before the first write, so the old contents are merged before
    // they are replaced.
    const std::pair<const char*, std::string> files[] = {
        {"ServerSettings.con",
            withKeptLines(serverSettings.str(), previousServer,
                {"game.serverip", "game.serverport", "game.setserverwelcomemessage"})},
        {"AdminSettings.con", withKeptLines(adminSettings.str(), previousAdmin, {})},
        {"MapList.con", mapList.str()}};
    for (const auto& [name, text] : files) {
        // A failed write ends the start, but files written earlier in the loop keep their new
        // contents.
        std::string error;
        if (!writeSettingsFile(m_settingsPath, name, text, error)) {
            MessageBoxA(error.c_str(), nullptr, 0);
            return;
        }
    }
    const std::string commandLine = "+game " + std::string(mod) + " +restart 1 +dedicated 1";
    if (MacLaunchServer(commandLine.c_str()) != 0) {
        m_serverRunning = false;
        m_startButton.SetWindowTextA("Start Server");
        const std::vector<std::string> places = MacServerProgramPlaces();
        std::string missing = "The server program tarvos-ded was not found: it was looked for at " + places.front();
        missing += places.size() > 1 ? ", beside this tool, and at " + places.back() + ", beside the data folder."
                                     : ", beside this tool and the data folder.";
        MessageBoxA(missing.c_str(), nullptr, 0);
        return;
    }
    // Taken before the pause, so the pause counts towards the 30 seconds that make an end a quick
    // one.
    m_startedAt = m_now();
    pause(m_pauseMs);
    m_serverRunning = true;
    m_startButton.SetWindowTextA("Stop Server");
}

// Both scripts are offered to every page, which applies what it has read after each. A script that
// cannot be read is skipped, and the pages keep their values.
void CDedicatedServerDlg::LoadSettingsFromFile() {
    // The file the server would read: the per-user one, else the data folder's.
    for (const char* name : {"serverSettings.con", "adminSettings.con"}) {
        std::string text;
        if (!readServerSettingsFile(m_settingsPath, name, text))
            continue;
        // Each page may split its copy in place.
        for (CSettingsTab* tab : m_tabs) {
            std::vector<char> buffer(text.begin(), text.end());
            buffer.push_back('\0');
            CrlfToLf(buffer.data());
            // LoadSettings takes the pointer by reference and may move it, so it gets a variable
            // of its own while the vector keeps the memory.
            char* start = buffer.data();
            tab->LoadSettings(start);
            tab->ApplySettings();
        }
    }
}

void CDedicatedServerDlg::OnTimer(unsigned id) {
    CheckRunningProcess();
    CDialog::OnTimer(id);
}

// The flag turns away a check that comes while another is still at work, for instance while
// serverEnded shows its message.
void CDedicatedServerDlg::CheckRunningProcess() {
    if (m_inProcessCheck)
        return;
    m_inProcessCheck = true;
    if (!m_serverRunning) {
        if (MacFindServerProcess(0)) {
            m_startButton.SetWindowTextA("Stop Server");
            m_serverRunning = true;
        }
    } else if (!MacFindServerProcess(5)) {
        // Cleared before serverEnded, because startServer sets it again only once the launch has
        // succeeded.
        m_serverRunning = false;
        if (m_autoRestart.GetCheck() != 1)
            m_startButton.SetWindowTextA("Start Server");
        else
            serverEnded();
    }
    m_inProcessCheck = false;
}

// Counts quick ends in a row; a run of 30 seconds or more sets the count back to 0. With a limit
// of 2, the first and second quick ends restart the server and the third makes 3 > 2, which gives
// up.
void CDedicatedServerDlg::serverEnded() {
    m_quickEnds = m_now() - m_startedAt < kQuickEnd ? m_quickEnds + 1 : 0;
    if (m_quickEnds > kQuickRestarts) {
        m_quickEnds = 0;
        m_startButton.SetWindowTextA("Start Server");
        const std::string stopped = "Server stopped: " + MacServerLastOutputLine();
        m_label.SetWindowTextA(stopped);
        MessageBoxA(stopped.c_str(), nullptr, 0);
        return;
    }
    m_startButton.SetWindowTextA("Restarting");
    // The guard is lowered first, so a check that comes while startServer is still working is not
    // turned away.
    m_inProcessCheck = false;
    startServer();
}

}  // namespace tarvos::setup
