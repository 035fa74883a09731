#pragma once
// The interface of the setup tool's settings pages, each a dialog of its own on the main window, and the
// questions the main dialog asks two of them before a start with official statistics.
#include <ostream>
#include <string>

namespace tarvos::setup {

class CDialog;
class CDedicatedServerDlg;

class CSettingsTab {
public:
    virtual std::string GetName() = 0;
    virtual void SetName(std::string name) = 0;
    virtual CDialog* GetDialog() = 0;
    // The controls into the page's values.
    virtual void RegisterData() = 0;
    // other: the admin settings for the Advanced page, the map list for every other page.
    virtual void SaveData(std::ostream& serverSettings, std::ostream& other) = 0;
    // False, with the reason in errors (maybe empty), when the values cannot be saved.
    virtual bool GetReady(std::ostream& errors) = 0;
    virtual std::string GetCommandLineArgument() = 0;
    // A settings script's text, which the page may split in place; the pointer stays as it was.
    virtual void LoadSettings(char*& text) = 0;
    virtual void ApplySettings() = 0;

    CDedicatedServerDlg* m_mainDialog = nullptr;

protected:
    ~CSettingsTab() = default;
};

// The map cycle's answers (the Maps page).
class MapCycleQueries {
public:
    // False when the cycle holds a mode official statistics do not know (Coop, objective mode).
    virtual bool checkValidGameModesMaplist() = 0;
    // False when a map of the cycle is not official or not of an official mod.
    virtual bool checkIfOfficialGWOnlyMapList() = 0;

protected:
    ~MapCycleQueries() = default;
};

// The Advanced page's answers.
class OfficialStatsQueries {
public:
    virtual bool getOfficialStatsStatus() = 0;
    virtual bool getContentCheckStatus() = 0;
    // Its control 1020 unchecked.
    virtual void disableOfficialStats() = 0;

protected:
    ~OfficialStatsQueries() = default;
};

}  // namespace tarvos::setup
