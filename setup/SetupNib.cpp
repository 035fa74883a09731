// The tool's interface file "DSS": the window "MainDialog" with the tab control over the five panes, the pages'
// controls inside their panes, and the bottom row.
#include "platform/mac/Nibs.h"
#include "setup/MainDialog.h"
#include "setup/MapsDialog.h"
#include "setup/AdvancedDialog.h"
#include "setup/DualDialog.h"
#include "setup/GamePlayDialog.h"
#include "setup/GeneralDialog.h"
#include "setup/SetupEntry.h"
#include "setup/SetupPanes.h"

namespace tarvos::setup {

namespace {

namespace tui = tarvos::host::tui;
using Kind = tui::ControlKind;

constexpr int kRows = 21;
constexpr int kColumns = 78;
// Row, column, rows, columns: the pane covers rows 2 to 16, below the tabs on row 0. The window's
// own controls start at row 17.
const tui::CellRect kPaneRect{2, 0, 15, kColumns};

// The index becomes the control's id under "PANE", counted from 0 in the order of the tab titles.
PSL::NibControl pane(int index) { return {{sig("PANE"), index}, Kind::UserPane, kPaneRect, "", 0, {}}; }

// Each pane is followed by its page's controls, so the order of the calls matters. The tab titles,
// the pane indexes and setupPageTable must agree in order: GamePlay is the third title, pane 2 and
// the third table row.
std::vector<PSL::NibControl> mainWindowControls() {
    std::vector<PSL::NibControl> controls{{{sig("Tdss"), 1015}, Kind::Tabs, {0, 0, 1, kColumns}, "",
        0, {"General", "Mods / Maps", "GamePlay", "Advanced", "IP Settings"}}};
    auto append = [&](std::vector<PSL::NibControl> more) { controls.insert(controls.end(), more.begin(), more.end()); };
    controls.push_back(pane(0));
    append(generalPaneControls());
    controls.push_back(pane(1));
    // The signature keeps ids apart: 1015 is the tab control under "Tdss" and a popup under this
    // one.
    const std::uint32_t maps = sig("MODS");
    controls.push_back({{maps, 1015}, Kind::Popup, {3, 1, 1, 34}, "Mod", 0, {}});
    controls.push_back({{maps, 1030}, Kind::StaticText, {3, 40, 1, 10}, "", 0, {}});
    controls.push_back({{maps, 1014}, Kind::Popup, {3, 51, 1, 26}, "", 0, {}});
    controls.push_back({{maps, 1077}, Kind::ListView, {5, 1, 11, 32}, "", 0, {}});
    controls.push_back({{maps, 1002}, Kind::PushButton, {7, 34, 1, 10}, "Add", 0, {}});
    controls.push_back({{maps, 1003}, Kind::PushButton, {9, 34, 1, 10}, "Remove", 0, {}});
    // The list ends at column 75, which leaves column 76 for the arrows beside it.
    controls.push_back({{maps, 1071}, Kind::ListView, {5, 45, 11, 31}, "", 0, {}});
    controls.push_back({{maps, 1076}, Kind::LittleArrows, {5, 76, 2, 1}, "", 0, {}});
    controls.push_back(pane(2));
    append(gamePlayPaneControls());
    controls.push_back(pane(3));
    append(advancedPaneControls());
    controls.push_back(pane(4));
    append(ipPaneControls());
    controls.push_back({{sig("Tdss"), 1061}, Kind::CheckBox, {18, 1, 1, 22}, "Automatic restart", 0, {}});
    controls.push_back({{sig("Tdss"), 1060}, Kind::StaticText, {17, 1, 1, 40}, "Ctrl-Q quits", 0, {}});
    controls.push_back({{sig("Tdss"), 1}, Kind::PushButton, {19, 44, 1, 16}, "Start Server", 0, {}});
    controls.push_back({{sig("Tdss"), 2}, Kind::PushButton, {19, 62, 1, 14}, "Quit", tui::kCommandQuit, {}});
    return controls;
}

// Gives every page class a plain function of the same type, so the table can store its address.
// The new page is not kept here; the pointer passes to the caller.
template <class Page>
CSettingsTab* make() {
    return new Page();
}

}  // namespace

void DefineSetupNib() {
    // Static because its address is handed to DefineNib, so the description stays valid after this
    // function returns.
    static const PSL::NibFile file{"DSS", {{"MainDialog", "Tarvos server setup", kRows, kColumns, mainWindowControls()}}};
    static bool defined = false;
    if (!defined)
        PSL::DefineNib(&file);
    defined = true;
}

// The flag is true in the rows titled with a TABTITLE_ name and false where the title is the
// display text itself.
std::vector<SetupPage> setupPageTable() {
    return {{130, "TABTITLE_GENERAL", true, &make<CGeneralDialog>}, {133, "Mods / Maps", false, &make<CMapsDialog>},
        {131, "TABTITLE_GAMEPLAY", true, &make<CGamePlayDialog>},
        {132, "TABTITLE_ADVANCED", true, &make<CAdvancedDialog>}, {137, "IP Settings", false, &make<CDualDialog>}};
}

}  // namespace tarvos::setup
