#pragma once
// The page "Mods / Maps": the mods beside the tool, the maps their level archives offer per game mode, and
// the server's map cycle, written as the map-list script.
#include "setup/Dialog.h"
#include "setup/SettingsTab.h"

#include <array>
#include <string>
#include <vector>

namespace tarvos::setup {

struct GWMap {
    std::string name;
    std::string displayName;
    unsigned sequence = 0;
    int listRow = -1;
    unsigned gameModes = 0;
    std::array<std::int32_t, 5> inCycle{};
    unsigned modIndex = 0;
    bool official = false;
};

struct GWSelectedMap {
    std::int32_t mapIndex = 0;
    std::int32_t gameMode = 0;
    std::int32_t modIndex = 0;
};

// A level or mod name the server takes: no blank, quote, control character, path separator or "..".
bool acceptableMapName(const std::string& name);
// The text lower-cased with its first character upper-cased.
std::string capitalized(std::string text);

class CMapsDialog : public CDialog, public CSettingsTab, public MapCycleQueries {
public:
    static constexpr int kModes = 5;
    static constexpr int kSpinUp = -1;
    static constexpr int kSpinDown = 1;

    CMapsDialog();
    ~CMapsDialog() override;

    std::string GetName() override { return m_name; }
    void SetName(std::string name) override { m_name = std::move(name); }
    CDialog* GetDialog() override { return this; }
    void RegisterData() override {}
    void SaveData(std::ostream& serverSettings, std::ostream& mapList) override;
    bool GetReady(std::ostream& errors) override;
    std::string GetCommandLineArgument() override { return "+game " + m_currentMod; }
    void LoadSettings(char*&) override {}
    void ApplySettings() override {}

    BOOL OnInitDialog() override;
    void DoDataExchange(void* exchange) override;
    EventHandlerProcPtr GetEvtHandlerUPP() override { return &EvtHandler; }

    void FindMods();
    void FindMaps();
    GWMap* FindGameModes(const std::string& folder, const std::string& fileName, int modIndex);
    void PopulateLists();
    void OnSelchangeModList();
    void OnSelchangeModeList() { PopulateLists(); }
    void OnAdd();
    void OnRemove();
    // step: -1 up, +1 down.
    void OnDeltaposSpin3(int step);
    void OnSelectionChanged();

    bool checkValidGameModesMaplist() override;
    bool checkIfOfficialGWOnlyMapList() override;
    static std::string getGameTypeShortString(int mode);
    static bool compareMaps(const GWMap* a, const GWMap* b) { return a->displayName < b->displayName; }

    const std::vector<GWMap*>& maps() const { return m_maps; }
    const std::vector<GWSelectedMap*>& cycle() const { return m_cycle; }
    const std::vector<std::string>& modNames() const { return m_modNames; }

    CComboBox m_modCombo;
    CStatic m_modeTitle;
    CListCtrl m_mapList;
    CComboBox m_modeCombo;
    CListCtrl m_cycleList;
    CSpinButtonCtrl m_orderSpin;
    CButton m_addButton;
    CButton m_removeButton;

private:
    static std::int32_t EvtHandler(EventHandlerCallRef call, EventRef event, void* page);

    std::vector<GWMap*> m_maps;
    std::vector<GWSelectedMap*> m_cycle;
    unsigned m_mapCount = 0;
    std::string m_name;
    std::vector<std::string> m_modNames;
    std::string m_currentMod;
    int m_baseModIndex = -1;
    bool mListFocusedAtClick = false;
};

// The mod the page selects when it opens.
extern std::string g_commandLine;

}  // namespace tarvos::setup
