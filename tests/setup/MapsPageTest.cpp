// The Maps page on generated mods and level archives: which maps offer which modes, the cycle and the lines
// it writes.
#include "setup/MapsDialog.h"

#include "platform/mac/Nibs.h"
#include "platform/mac/PSL.h"
#include "setup/SetupEntry.h"
#include "tests/platform/TempFolderTest.h"
#include "tests/support/ArchiveWriter.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/MemoryCharacterScreen.h"
#include "tests/support/ScriptedClock.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tarvos::setup {
namespace {

namespace tui = tarvos::host::tui;

// A level archive offering the game-type scripts given.
std::string level(const std::string& name, std::initializer_list<const char*> scripts) {
    std::vector<tarvos::test::ArchiveFile> files;
    for (const char* script : scripts)
        files.push_back({"Tarvos/Levels/" + name + "/GameTypes/" + script, "rem\n"});
    // Added whatever the scripts, so a level with an empty script list is still an archive with
    // content.
    files.push_back({"Tarvos/Levels/" + name + "/heightmap.raw", "x"});
    return tarvos::test::packArchive(files);
}

// Builds mods and levels in a temporary folder and drives the real page through its controls and
// handlers. Levels must be added before open(), which looks for the maps.
class MapsPage : public InTempFolder {
protected:
    void addLevel(const std::string& mod, const std::string& file, std::initializer_list<const char*> scripts) {
        // Cuts a four-character extension: "atoll.tpa" has nine characters and leaves "atoll". The
        // name inside the archive thus matches its file name.
        const std::string name = file.substr(0, file.size() - 4);
        mDir.write("Mods/" + mod + "/Archives/TARVOS/Levels/" + file, level(name, scripts));
    }
    // The page on the tool's window, its maps found.
    CMapsDialog& open() {
        DefineSetupNib();
        void* nib = nullptr;
        EXPECT_EQ(PSL::CreateNibReference("DSS", &nib), 0);
        PSL::RegisterNib(nib);
        void* made = nullptr;
        EXPECT_EQ(PSL::CreateWindowFromNib("MainDialog", &made), 0);
        PSL::UnregisterNib(nib);
        window = static_cast<WindowRef>(made);
        page = std::make_unique<CMapsDialog>();
        page->m_window = window;
        // Must be set before OnInitDialog, which picks the first mod from it. The lower-case
        // spelling still selects the mod folder TARVOS.
        g_commandLine = "tarvos";
        page->OnInitDialog();
        return *page;
    }
    std::vector<std::string> offered() {
        std::vector<std::string> names;
        for (int row = 0; row < page->m_mapList.GetItemCount(); ++row)
            names.push_back(cell(page->m_mapList, row, 0));
        return names;
    }
    static std::string cell(CListCtrl& list, int row, int column) {
        char text[256];
        LVITEM item;
        item.mask = LVIF_TEXT;
        item.iItem = row;
        item.iSubItem = column;
        item.pszText = text;
        item.cchTextMax = 255;
        return list.GetItem(item) ? std::string(text) : std::string("<none>");
    }
    // Setting the combo from code does not run its handler, so the handler is called by hand to
    // refill the list. The tests use 0 for CTF, 1 for Conquest, 2 for TDM and 3 for Coop.
    void chooseMode(int mode) {
        page->m_modeCombo.SetCurSel(mode);
        page->OnSelchangeModeList();
    }
    // The browser's item ids start at 1, so row 0 is item 1. Assign replaces the earlier selection
    // instead of adding to it.
    void selectRows(CListCtrl& list, std::initializer_list<int> rows) {
        std::vector<std::uint32_t> ids;
        for (int row : rows)
            ids.push_back(static_cast<std::uint32_t>(row + 1));
        SetDataBrowserSelectedItems(list.m_control, ids, DataBrowserSetOption::Assign);
    }
    // The rows count in the list as the mode leaves it, so the mode has to be chosen before the
    // rows are selected.
    void add(int mode, std::initializer_list<int> rows) {
        chooseMode(mode);
        selectRows(page->m_mapList, rows);
        page->OnAdd();
    }
    // Also checks that the page writes nothing to the first stream: its lines belong to the map
    // list alone.
    std::string mapList() {
        std::ostringstream settings, list;
        page->SaveData(settings, list);
        EXPECT_EQ(settings.str(), "");
        return list.str();
    }

    tarvos::test::MemoryCharacterScreen screen{24, 80};
    tarvos::test::ScriptedClock clock;
    tui::Session session{screen, 24, 80, clock};
    tarvos::test::DebugCapture capture;
    WindowRef window = nullptr;
    // Declared after the session and the window, so the page is destroyed before them.
    std::unique_ptr<CMapsDialog> page;
};

TEST_F(MapsPage, GameTypeScriptsDecideTheModesAndExpansionsInheritThem) {
    addLevel("TARVOS", "capital_city.tpa", {"conquest.con", "ctf.con"});
    addLevel("TARVOS", "atoll.tpa", {"Ctf.con", "TDM.con"});
    addLevel("TARVOS", "nothing.tpa", {"Skirmish.con"});
    // These two have no scripts of their own. The _ext level takes its modes from capital_city in
    // TARVOS, while the _001 archive is not offered as a map.
    addLevel("RIrez1", "capital_city_ext.tpa", {});
    addLevel("RIrez1", "capital_city_001.tpa", {});
    mDir.write("Mods/TARVOS/Archives/TARVOS/Levels/broken.tpa", "not an archive");
    open();
    EXPECT_EQ(page->modNames(), (std::vector<std::string>{"RIrez1", "TARVOS"}));
    EXPECT_EQ(page->GetCommandLineArgument(), "+game TARVOS");
    // The page opens on Conquest. "conquest.con" counts in lower case, "nothing" has no script of
    // a listed mode, and the broken archive is passed over without stopping the search.
    EXPECT_EQ(offered(), (std::vector<std::string>{"Capital_city"}));  // Conquest
    chooseMode(0);
    EXPECT_EQ(offered(), (std::vector<std::string>{"Atoll"}));  // ctf.con in lower case is no CTF
    chooseMode(2);
    EXPECT_EQ(offered(), (std::vector<std::string>{"Atoll"}));

    // The mods are sorted, so row 0 is RIrez1.
    page->m_modCombo.SetCurSel(0);
    page->OnSelchangeModList();
    EXPECT_EQ(page->GetCommandLineArgument(), "+game RIrez1");
    chooseMode(1);
    EXPECT_EQ(offered(), (std::vector<std::string>{"Capital_city_ext"}));
    add(1, {0});
    // The list shows a name with a capital first letter and the rest in lower case, so RIrez1
    // becomes Rirez1. The command line above keeps the folder's spelling.
    EXPECT_EQ(cell(page->m_cycleList, 0, 1), "Rirez1");
    EXPECT_EQ(cell(page->m_cycleList, 0, 2), "Conquest");
    EXPECT_FALSE(page->checkIfOfficialGWOnlyMapList());  // capital_city_ext is no official map
}

TEST_F(MapsPage, TheCycleIsBuiltEditedAndWrittenAsTheServerReadsIt) {
    addLevel("TARVOS", "capital_city.tpa", {"Conquest.con", "tdm.con", "Coop.con"});
    addLevel("TARVOS", "atoll.tpa", {"Ctf.con", "Conquest.con"});
    open();
    std::ostringstream errors;
    EXPECT_FALSE(page->GetReady(errors));
    EXPECT_EQ(errors.str(), "ALERT_NOMAP");

    EXPECT_EQ(offered(), (std::vector<std::string>{"Atoll", "Capital_city"}));
    add(1, {1});
    EXPECT_EQ(offered(), (std::vector<std::string>{"Atoll"}));  // in the cycle for Conquest
    chooseMode(2);
    EXPECT_EQ(offered(), (std::vector<std::string>{"Capital_city"}));  // offered again for TDM
    // In CTF only Atoll is offered, so row 0 is Atoll here, although Capital_city was row 0 for
    // TDM a moment ago.
    add(0, {0});
    EXPECT_TRUE(page->GetReady(errors));
    // The entries come in the order they were added, with the names as the files spell them. The
    // closing setCurrentLevel repeats the first entry.
    EXPECT_EQ(mapList(),
        "Game.addLevel capital_city GPM_CQ TARVOS\nGame.addLevel atoll GPM_CTF TARVOS\n"
        "Game.setCurrentLevel capital_city GPM_CQ TARVOS\n");
    EXPECT_TRUE(page->checkValidGameModesMaplist());
    EXPECT_TRUE(page->checkIfOfficialGWOnlyMapList());
    // Coop makes the cycle invalid for official statistics and adds a third row, which the removal
    // below relies on.
    add(3, {0});
    EXPECT_FALSE(page->checkValidGameModesMaplist());

    // The arrows move the one selected entry, only while the cycle list has the keyboard focus.
    selectRows(page->m_cycleList, {0});
    // The list has no focus yet, so this call must leave the order as it is.
    page->OnDeltaposSpin3(CMapsDialog::kSpinDown);
    EXPECT_EQ(cell(page->m_cycleList, 0, 0), "Capital_city");
    session.showWindow(*window);
    ASSERT_TRUE(window->setFocus(page->m_cycleList.m_control));
    page->OnDeltaposSpin3(CMapsDialog::kSpinDown);
    EXPECT_EQ(cell(page->m_cycleList, 0, 0), "Atoll");
    EXPECT_EQ(cell(page->m_cycleList, 1, 2), "Conquest");
    // The selection moves with the entry, from row 0 to row 1, so a further press would move the
    // same one.
    EXPECT_EQ(page->m_cycleList.GetNextItem(-1, LVNI_SELECTED), 1);
    // The first 34 characters are exactly the first line without its line end.
    EXPECT_EQ(mapList().substr(0, 34), "Game.addLevel atoll GPM_CTF TARVOS");

    // Removing several rows removes them all, whatever the order of the selection.
    selectRows(page->m_cycleList, {2, 0});
    page->OnRemove();
    ASSERT_EQ(page->cycle().size(), 1u);
    EXPECT_EQ(cell(page->m_cycleList, 0, 0), "Capital_city");
    chooseMode(0);
    EXPECT_EQ(offered(), (std::vector<std::string>{"Atoll"}));  // back on offer
}

TEST_F(MapsPage, NamesTheServerWouldRefuseAreLeftOutOneRecordEach) {
    addLevel("TARVOS", "my map.tpa", {"Conquest.con"});
    addLevel("TARVOS", "a\"b.tpa", {"Conquest.con"});
    addLevel("TARVOS", "good.tpa", {"Conquest.con"});
    addLevel("x y", "other.tpa", {"Conquest.con"});
    open();
    EXPECT_EQ(page->modNames(), (std::vector<std::string>{"TARVOS"}));
    EXPECT_EQ(offered(), (std::vector<std::string>{"Good"}));
    // One record each for the space in "my map", the quote in the second name and the space in the
    // mod "x y". The level inside that mod adds none.
    EXPECT_EQ(capture.errors().size(), 3u);
}

TEST_F(MapsPage, WithoutModsTheToolEnds) {
    // The statement runs in a child process, so the tool's exit does not end the test run, and
    // alerts are kept from waiting there for an answer nobody gives.
    EXPECT_EXIT(
        {
            PSL::SetAlertsWait(false);
            open();
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tarvos::setup
