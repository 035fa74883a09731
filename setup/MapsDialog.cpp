/*
 * Builds the map page when it opens: OnInitDialog collects the mod folders, scans their level
 * archives for game modes, sorts the maps it keeps and fills the list for the selected mod and
 * mode. Indexes tie the code together. A mod's place in m_modNames is compared with its combo row,
 * a mode's place in kGameModes is both combo row and bit number, and a cycle entry stores a map's
 * place in the sorted m_maps. These orders must not change while such indexes are held. SaveData
 * turns the cycle back into script lines.
 */
#include "setup/MapsDialog.h"

#include "core/Debug.h"
#include "core/StringHelpers.h"
#include "io/file/StandaloneFiles.h"
#include "platform/mac/Files.h"
#include "setup/MainDialog.h"
#include "setup/SetupLexicon.h"

#include <algorithm>
#include <cstdlib>
#include <strings.h>

namespace tarvos::setup {

std::string g_commandLine;

namespace {

// The lexicon key gives the combo text, script is the leaf name looked for in a level archive, and
// word stands for the mode in the map-list lines. With exactCase set, "ctf.con" does not count as
// CTF, while "conquest.CON" still counts as CONQUEST.
struct GameMode {
    const char* key;
    const char* script;
    bool exactCase;
    const char* word;
};
// The row order is a contract: a row is the bit in GWMap::gameModes, the slot in inCycle and the
// row of the mode combo, and checkValidGameModesMaplist names rows 3 and 4 by number. An archive
// with Conquest.con and tdm.con sets bits 1 and 2, so gameModes is 2 + 4 = 6.
constexpr GameMode kGameModes[CMapsDialog::kModes] = {{"CTF", "Ctf.con", true, "GPM_CTF"},
    {"CONQUEST", "Conquest.con", false, "GPM_CQ"}, {"TDM", "tdm.con", false, "GPM_TDM"},
    {"COOP", "Coop.con", false, "GPM_COOP"}, {"OBJECTIVE", "ObjectiveMode.con", false, "GPM_OBJECTIVEMODE"}};

constexpr LVCOLUMN kMapColumn{"Map", 28};
constexpr LVCOLUMN kCycleColumns[3] = {{"Map", 12}, {"Mod", 8}, {"Game mode", 9}};

bool sameText(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

// The entries of a search, folders or files.
std::vector<std::string> search(const std::string& pattern, bool folders) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA data{};
    HANDLE found = FindFirstFileA(pattern.c_str(), &data);
    if (found == INVALID_HANDLE_VALUE)
        return names;
    // The opening call already delivers the first entry, so it is tested before the next one is
    // asked for.
    do {
        if (((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) == folders)
            names.emplace_back(data.cFileName);
    } while (FindNextFileA(found, &data));
    FindClose(found);
    return names;
}

}  // namespace

bool acceptableMapName(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos)
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Without the cast, a platform with signed char would see bytes from 0x80 up as negative,
        // and the test against 0x20 would reject accented UTF-8 names.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F || c == '"' || c == '\'' || c == '/' || c == '\\' || c == ':';
    });
}

std::string capitalized(std::string text) {
    quor::tal2::setLowerCase(text);
    // Only an ASCII letter is raised; a digit or a UTF-8 byte in first place stays as it is. "GULF
    // of oman" becomes "Gulf of oman".
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

CMapsDialog::CMapsDialog() : CDialog(133, nullptr) { m_signature = sig("MODS"); }

CMapsDialog::~CMapsDialog() {
    // The page owns the entries of both vectors through raw pointers; what maps() and cycle() hand
    // out is borrowed and ends with the page.
    for (GWSelectedMap* entry : m_cycle)
        delete entry;
    for (GWMap* map : m_maps)
        delete map;
}

void CMapsDialog::DoDataExchange(void* exchange) {
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, 1015, m_modCombo);
    DDX_Control(exchange, 1030, m_modeTitle);
    DDX_Control(exchange, 1077, m_mapList);
    DDX_Control(exchange, 1014, m_modeCombo);
    DDX_Control(exchange, 1071, m_cycleList);
    DDX_Control(exchange, 1076, m_orderSpin);
    DDX_Control(exchange, 1002, m_addButton);
    DDX_Control(exchange, 1003, m_removeButton);
}

BOOL CMapsDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    m_modeTitle.SetWindowTextA(excelLexicon().text("TITLE_GAMEMODE"));
    for (const GameMode& mode : kGameModes)
        m_modeCombo.AddString(excelLexicon().text(mode.key));
    m_modeCombo.SetCurSel(1);
    FindMods();
    // The index stays -1 when no folder has this name. It must be settled before FindMaps, which
    // scans that mod first and lets the others inherit from it.
    m_baseModIndex = -1;
    for (std::size_t i = 0; i < m_modNames.size() && m_baseModIndex < 0; ++i)
        if (sameText(m_modNames[i], "tarvos"))
            m_baseModIndex = static_cast<int>(i);
    // The base mod is the default, or row 0 without one; a folder matching g_commandLine in any
    // case overrides it. The texts are added in the order of m_modNames because PopulateLists
    // compares the combo row with a map's modIndex.
    int chosen = std::max(m_baseModIndex, 0);
    for (std::size_t i = 0; i < m_modNames.size(); ++i) {
        if (sameText(m_modNames[i], g_commandLine))
            chosen = static_cast<int>(i);
        m_modCombo.AddString(sameText(m_modNames[i], "RIrez2") ? std::string("Hidden Arsenal")
                                                               : excelLexicon().text(m_modNames[i]));
    }
    // The process ends here, so the lookup of m_modNames[chosen] below always has an entry to
    // read.
    if (m_modNames.empty()) {
        MessageBoxA("No games found", nullptr, 0);
        std::exit(0);
    }
    m_modCombo.SetCurSel(chosen);
    m_currentMod = m_modNames[static_cast<std::size_t>(chosen)];
    for (CListCtrl* list : {&m_mapList, &m_cycleList})
        if (list->m_control)
            SetDataBrowserMultipleSelection(list->m_control, true);
    m_mapList.InsertColumn(0, &kMapColumn);
    for (int column = 0; column < 3; ++column)
        m_cycleList.InsertColumn(column, &kCycleColumns[column]);
    // The scan needs the mod list and the base index, and filling the list needs the selections of
    // both combos, hence this place after them.
    FindMaps();
    PopulateLists();
    m_addButton.EnableWindow(FALSE);
    m_removeButton.EnableWindow(FALSE);
    m_orderSpin.EnableWindow(FALSE);
    return TRUE;
}

void CMapsDialog::FindMods() {
    for (const std::string& name : search("Mods\\*", true)) {
        // A folder search also yields "." and "..", which this drops together with hidden folders.
        if (name.empty() || name[0] == '.')
            continue;
        if (!acceptableMapName(name)) {
            quor::tal2::debugError() << "The mod folder \"" << name
                                     << "\" is left out: the server takes no blank, quote or control character";
            continue;
        }
        m_modNames.push_back(name);
    }
}

void CMapsDialog::FindMaps() {
    for (GWMap* map : m_maps)
        delete map;
    m_maps.clear();
    // The base game's maps first: a later mod's expansion takes its modes from them.
    std::vector<std::size_t> order;
    // With the base mod at index 2 of four mods, the order is 2, 0, 1, 3. Only the scan follows
    // it; modIndex keeps the place in m_modNames.
    if (m_baseModIndex >= 0)
        order.push_back(static_cast<std::size_t>(m_baseModIndex));
    for (std::size_t m = 0; m < m_modNames.size(); ++m)
        if (static_cast<int>(m) != m_baseModIndex)
            order.push_back(m);
    for (std::size_t m : order) {
        const std::string folder = "Mods\\" + m_modNames[m] + "\\Archives\\TARVOS\\Levels\\";
        for (const std::string& file : search(folder + "*.tpa", false))
            if (GWMap* map = FindGameModes(folder, file, static_cast<int>(m))) {
                m_maps.push_back(map);
                ++m_mapCount;
            }
    }
    // Sorting waits until the scan is over and settles the positions that cycle entries keep as
    // mapIndex. Another scan would leave entries made before it pointing at the wrong maps.
    std::sort(m_maps.begin(), m_maps.end(), &CMapsDialog::compareMaps);
}

GWMap* CMapsDialog::FindGameModes(const std::string& folder, const std::string& fileName, int modIndex) {
    // Five characters are the least that leave a name once the four of ".tpa" are cut off.
    if (fileName.size() < 5)
        return nullptr;
    const std::string name = fileName.substr(0, fileName.size() - 4);
    if (!acceptableMapName(name)) {
        quor::tal2::debugError() << "The level archive \"" << folder << fileName
                                 << "\" is left out: the server takes no blank, quote or control character";
        return nullptr;
    }
    const std::string path = "tarvos/Levels/" + name + "/GameTypes/";
    // Tests the two characters that stand three before the extension: "Delta_001.tpa" has 13
    // characters, and positions 6 and 7 hold "00", so it counts as numbered.
    const bool numbered = fileName.size() >= 7 && fileName.compare(fileName.size() - 7, 2, "00") == 0;
    std::vector<quor::tal2::io::FileInfo> files;
    if (!quor::tal2::io::listPackedArchive(folder + fileName, path, files))
        return nullptr;

    auto* map = new GWMap();
    map->name = name;
    map->sequence = m_mapCount;
    map->official = quor::matchmaking::statsIdents().translateMap(name) != -1;
    map->displayName = capitalized(excelLexicon().text(name));
    map->modIndex = static_cast<unsigned>(modIndex);
    bool found = false;
    for (const quor::tal2::io::FileInfo& info : files) {
        const std::size_t slash = info.mName.find_last_of('/');
        const std::string leaf = slash == std::string::npos ? info.mName : info.mName.substr(slash + 1);
        for (int mode = 0; mode < kModes; ++mode) {
            const GameMode& m = kGameModes[mode];
            // One file stands for at most one mode, so the search stops at the first match;
            // further files in the archive add their own bits.
            if (m.exactCase ? leaf == m.script : sameText(leaf, m.script)) {
                map->gameModes |= 1u << mode;
                found = true;
                break;
            }
        }
    }
    // A map of another mod also gets the modes of the first base map whose whole name begins its
    // own, in any case: "Delta_Night" takes those of "Delta". They are added to the modes found in
    // its own archive. Numbered archives take part in no inheritance and must bring their own
    // scripts.
    if (modIndex != m_baseModIndex && !numbered) {
        for (const GWMap* base : m_maps) {
            if (static_cast<int>(base->modIndex) != m_baseModIndex || base->gameModes == 0 ||
                base->name.size() > name.size() || strncasecmp(base->name.c_str(), name.c_str(), base->name.size()))
                continue;
            map->gameModes |= base->gameModes;
            found = true;
            break;
        }
    }
    // A map with no mode could never be listed, so it is freed here and the caller gets null;
    // otherwise the caller takes ownership.
    if (!found) {
        delete map;
        return nullptr;
    }
    return map;
}

void CMapsDialog::PopulateLists() {
    m_mapList.DeleteAllItems();
    const int mode = m_modeCombo.GetCurSel();
    const int mod = m_modCombo.GetCurSel();
    int row = 0;
    for (GWMap* map : m_maps) {
        // Reset for each map, shown or not, so that -1 reliably means "not in the list" and no row
        // from an earlier filling survives.
        map->listRow = -1;
        // A map is listed when it offers the mode, belongs to the selected mod and is not yet in
        // the cycle for this mode. The range test comes first because an empty selection would
        // make the shift invalid.
        if (mode < 0 || mode >= kModes || !(map->gameModes & (1u << mode)) || static_cast<int>(map->modIndex) != mod ||
            map->inCycle[static_cast<std::size_t>(mode)])
            continue;
        map->listRow = row;
        LVITEM item;
        item.mask = LVIF_TEXT;
        item.iItem = row++;
        item.pszText = map->displayName.data();
        m_mapList.InsertItem(item);
    }
}

void CMapsDialog::OnSelchangeModList() {
    // The settings are saved while m_currentMod still names the old mod, since SaveData and
    // GetCommandLineArgument read it; ChangeMod runs once the new name is in place.
    if (m_mainDialog)
        m_mainDialog->SaveSettingsToFile();
    const int mod = m_modCombo.GetCurSel();
    if (mod >= 0 && mod < static_cast<int>(m_modNames.size()))
        m_currentMod = m_modNames[static_cast<std::size_t>(mod)];
    if (m_mainDialog)
        m_mainDialog->ChangeMod();
    PopulateLists();
}

bool CMapsDialog::GetReady(std::ostream& errors) {
    if (!m_cycle.empty())
        return true;
    errors << excelLexicon().text("ALERT_NOMAP");
    return false;
}

std::string CMapsDialog::getGameTypeShortString(int mode) {
    return mode >= 0 && mode < kModes ? kGameModes[mode].word : "NOT FOUND";
}

void CMapsDialog::SaveData(std::ostream&, std::ostream& mapList) {
    if (m_cycle.empty())
        return;
    // Gives one entry as map, mode and mod, for example "Delta GPM_CQ tarvos". An entry whose mod
    // index is out of range falls back to the current mod.
    auto words = [&](const GWSelectedMap& entry) {
        const std::string& mod = entry.modIndex >= 0 && entry.modIndex < static_cast<int>(m_modNames.size())
                                     ? m_modNames[static_cast<std::size_t>(entry.modIndex)]
                                     : m_currentMod;
        return m_maps[static_cast<std::size_t>(entry.mapIndex)]->name + " " + getGameTypeShortString(entry.gameMode) +
               " " + mod;
    };
    // Names stay unquoted: the server reads the list word by word, and only names without blanks are listed.
    for (const GWSelectedMap* entry : m_cycle)
        mapList << "Game.addLevel " << words(*entry) << "\n";
    // The first entry is named again as the current level; the early return for an empty cycle is
    // what makes front() valid.
    mapList << "Game.setCurrentLevel " << words(*m_cycle.front()) << "\n";
}

bool CMapsDialog::checkValidGameModesMaplist() {
    // Modes 3 and 4 are the COOP and OBJECTIVE rows of kGameModes. An empty cycle passes, here and
    // in the check below.
    return std::none_of(m_cycle.begin(), m_cycle.end(),
        [](const GWSelectedMap* entry) { return entry->gameMode == 3 || entry->gameMode == 4; });
}

bool CMapsDialog::checkIfOfficialGWOnlyMapList() {
    return std::all_of(m_cycle.begin(), m_cycle.end(), [&](const GWSelectedMap* entry) {
        const std::string& mod = m_modNames[static_cast<std::size_t>(entry->modIndex)];
        return m_maps[static_cast<std::size_t>(entry->mapIndex)]->official &&
               (sameText(mod, "tarvos") || sameText(mod, "rirez1") || sameText(mod, "rirez2"));
    });
}

}  // namespace tarvos::setup
