// The tool's interface file "DSS": the window "MainDialog" with the tab control over the five panes, the pages'
// controls inside their panes, and the bottom row.
#include "platform/mac/Nibs.h"
#include "setup/MainDialog.h"
#include "setup/MapsDialog.h"
#include "setup/SetupEntry.h"

namespace tarvos::setup {

namespace {

namespace tui = tarvos::host::tui;
using Kind = tui::ControlKind;

constexpr int kRows = 21;
constexpr int kColumns = 78;
const tui::CellRect kPaneRect{2, 0, 15, kColumns};

PSL::NibControl pane(int index) { return {{sig("PANE"), index}, Kind::UserPane, kPaneRect, "", 0, {}}; }

std::vector<PSL::NibControl> mainWindowControls() {
    std::vector<PSL::NibControl> controls{{{sig("Tdss"), 1015}, Kind::Tabs, {0, 0, 1, kColumns}, "",
        0, {"General", "Mods / Maps", "GamePlay", "Advanced", "IP Settings"}}};
    controls.push_back(pane(0));
    controls.push_back(pane(1));
    const std::uint32_t maps = sig("MODS");
    controls.push_back({{maps, 1015}, Kind::Popup, {3, 1, 1, 34}, "Mod", 0, {}});
    controls.push_back({{maps, 1030}, Kind::StaticText, {3, 40, 1, 10}, "", 0, {}});
    controls.push_back({{maps, 1014}, Kind::Popup, {3, 51, 1, 26}, "", 0, {}});
    controls.push_back({{maps, 1077}, Kind::ListView, {5, 1, 11, 32}, "", 0, {}});
    controls.push_back({{maps, 1002}, Kind::PushButton, {7, 34, 1, 10}, "Add", 0, {}});
    controls.push_back({{maps, 1003}, Kind::PushButton, {9, 34, 1, 10}, "Remove", 0, {}});
    controls.push_back({{maps, 1071}, Kind::ListView, {5, 45, 11, 31}, "", 0, {}});
    controls.push_back({{maps, 1076}, Kind::LittleArrows, {5, 76, 2, 1}, "", 0, {}});
    for (int index = 2; index < 5; ++index)
        controls.push_back(pane(index));
    controls.push_back({{sig("Tdss"), 1061}, Kind::CheckBox, {18, 1, 1, 22}, "Automatic restart", 0, {}});
    controls.push_back({{sig("Tdss"), 1060}, Kind::StaticText, {17, 1, 1, 40}, "Ctrl-Q quits", 0, {}});
    controls.push_back({{sig("Tdss"), 1}, Kind::PushButton, {19, 44, 1, 16}, "Start Server", 0, {}});
    controls.push_back({{sig("Tdss"), 2}, Kind::PushButton, {19, 62, 1, 14}, "Quit", tui::kCommandQuit, {}});
    return controls;
}

CSettingsTab* makeMapsPage() { return new CMapsDialog(); }

}  // namespace

void DefineSetupNib() {
    static const PSL::NibFile file{"DSS", {{"MainDialog", "Tarvos server setup", kRows, kColumns, mainWindowControls()}}};
    static bool defined = false;
    if (!defined)
        PSL::DefineNib(&file);
    defined = true;
}

// The General, GamePlay, Advanced and IP pages are not built into the tool yet: their tabs show empty panes.
std::vector<SetupPage> setupPageTable() {
    return {{130, "TABTITLE_GENERAL", true, nullptr}, {133, "Mods / Maps", false, &makeMapsPage},
        {131, "TABTITLE_GAMEPLAY", true, nullptr}, {132, "TABTITLE_ADVANCED", true, nullptr},
        {137, "IP Settings", false, nullptr}};
}

}  // namespace tarvos::setup
