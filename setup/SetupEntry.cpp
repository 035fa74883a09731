/*
 * Starts the setup tool, runs its one window and takes everything down again. RunSetup prepares
 * the platform layer, the file manager and the archive list, then DoMainDialog loads the window,
 * installs the tab handler and runs the event loop until it ends. Panes and their controls lie
 * side by side in the window, so a change of tab works out from their order which controls belong
 * to which pane. Shared globals point at locals of RunSetup and are cleared before those go away.
 */
#include "setup/SetupEntry.h"

#include "io/api/ArchiveIds.h"
#include "io/api/IFileManager.h"
#include "io/file/StandaloneFiles.h"
#include "core/SmartPtr.h"
#include "platform/mac/Nibs.h"
#include "platform/mac/PSL.h"
#include "setup/MainDialog.h"
#include "setup/MapsDialog.h"

#include <cstdio>
#include <cstring>

namespace tarvos::setup {

namespace {

constexpr std::int16_t kNoTab = -1;
// Holds the tab control's value, counted from 1, so that a hit on the tab already shown can be
// told from a real change.
std::int16_t sLastTabIndex = kNoTab;
const ControlID kTabId{sig("Tdss"), 1015};

constexpr char kUsage[] =
    "Usage: ded-setup [--data DIR]\n"
    "  --data DIR   the data folder (else TARVOS_DATA_DIR, else Data beside the program); the server program\n"
    "               tarvos-ded lies beside this program, else beside the data folder\n"
    "  --help, -h   this text\n";

// The archives the server accepts: the game's and both expansions' (the game's build asks this list).
class ServerArchiveIds final : public quor::tal2::io::IArchiveIdList {
public:
    int getArchiveIdCount() override { return static_cast<int>(std::size(ids)); }
    int getArchiveId(int index) override {
        // An index outside the list gives -1 rather than a read past the array.
        return index >= 0 && index < getArchiveIdCount() ? static_cast<int>(ids[static_cast<std::size_t>(index)]) : -1;
    }

private:
    const std::uint32_t ids[5] = {quor::tal2::io::kGameArchiveIds[0], quor::tal2::io::kGameArchiveIds[1],
        quor::tal2::io::kGameArchiveIds[2], quor::tal2::io::kXpackArchiveIds[0], quor::tal2::io::kXpackArchiveIds[1]};
};

// The controls of a pane: those after it in the window's order up to the next pane or main-window control.
std::vector<ControlRef> paneMembers(WindowRef window, ControlRef pane) {
    // Membership follows from order alone: for pane 0, a, b, pane 1, c, the members of pane 0 are
    // a and b. A control moved in the layout therefore changes its pane. A pane the window does
    // not hold gives an empty list.
    std::vector<ControlRef> members;
    bool inside = false;
    for (const auto& control : window->controls()) {
        if (control.get() == pane) {
            inside = true;
            continue;
        }
        if (!inside)
            continue;
        const std::uint32_t signature = control->id().signature;
        if (signature == sig("PANE") || signature == sig("Tdss"))
            break;
        members.push_back(control.get());
    }
    return members;
}

void showPane(WindowRef window, ControlRef pane, bool shown) {
    // The pane itself stays disabled: in the terminal an enabled pane would take the keyboard focus.
    SetControlVisibility(pane, shown);
    DisableControl(pane);
    // The pages' own hiding and disabling of their controls outlast a change of tab.
    for (ControlRef control : paneMembers(window, pane))
        SetControlInShownPane(control, shown);
}

std::int32_t TabEventHandler(EventHandlerCallRef, EventRef event, void*) {
    ControlRef control = event ? event->control : nullptr;
    // A hit on the tab already shown is reported as not handled, which lets the event go on; only
    // a change of value switches panes.
    if (!control || !(control->id() == kTabId) || GetControl32BitValue(control) == sLastTabIndex)
        return eventNotHandledErr;
    SelectItemOfTabControl(control);
    return 0;
}

}  // namespace

void SelectItemOfTabControl(ControlRef tabs) {
    const int value = GetControl32BitValue(tabs);
    sLastTabIndex = static_cast<std::int16_t>(value);
    WindowRef window = &tabs->window();
    ControlRef chosen = nullptr;
    for (int i = 1; i <= tabs->maximum(); ++i) {
        // Tab values count from 1 and pane ids from 0, so value 3 shows pane 2. A tab without a
        // pane is skipped.
        const ControlID id{sig("PANE"), i - 1};
        ControlRef pane = nullptr;
        if (GetControlByID(window, &id, &pane) != 0 || !pane)
            continue;
        if (i == value)
            chosen = pane;
        else
            showPane(window, pane, false);
    }
    // The chosen pane is shown after the loop has hidden the others. A value that matches no pane
    // leaves them all hidden.
    if (chosen)
        showPane(window, chosen, true);
    DrawOneControl(tabs);
}

void InstallTabHandler(WindowRef window) {
    ControlRef tabs = nullptr;
    if (GetControlByID(window, &kTabId, &tabs) != 0 || !tabs)
        return;
    InstallControlEventHandler(tabs, &TabEventHandler, {EventKind::ControlHit}, nullptr);
    // Tab values start at 1: a layout's 0 shows no pane at all.
    if (GetControl32BitValue(tabs) < 1)
        SetControl32BitValue(tabs, 1);
    // The value is read again after the correction above, and the call below brings the panes into
    // line with it, as no hit has arrived yet.
    sLastTabIndex = static_cast<std::int16_t>(GetControl32BitValue(tabs));
    SelectItemOfTabControl(tabs);
}

std::int32_t DoMainDialog() {
    DefineSetupNib();
    void* nib = nullptr;
    std::int32_t status = PSL::CreateNibReference("DSS", &nib);
    void* made = nullptr;
    if (status == 0) {
        // The nib is registered just for the making of the window and is released whether or not
        // that succeeds.
        PSL::RegisterNib(nib);
        status = PSL::CreateWindowFromNib("MainDialog", &made);
        PSL::UnregisterNib(nib);
    }
    // A success status without a window is turned into an error code, so a return of 0 means that
    // the window really ran.
    if (status != 0 || !made)
        return status ? status : PSL::kErrNibItemNotFound;
    WindowRef window = static_cast<WindowRef>(made);
    InstallTabHandler(window);
    // Must be set before the dialog is created, because the map page looks for this name among the
    // mods when it opens.
    g_commandLine = "tarvos";
    {
        // The block ends the dialog's life before DisposeWindow: the dialog holds the window's
        // address and must not outlive it.
        CDedicatedServerDlg dialog(&window);
        dialog.Create(102, nullptr);
        ::ShowWindow(window);
        RunApplicationEventLoop();
    }
    DisposeWindow(window);
    return 0;
}

int RunSetup(int argc, char** argv) {
    // Asking for help ends the run before any set-up, so it needs neither a data folder nor a
    // terminal.
    if (PSL::PrintUsageWhenAsked(argc, argv, kUsage))
        return 0;
    MaximizeOSXStackSize();
    PSL::EnterPSL();
    std::snprintf(PSL::mGameName, sizeof PSL::mGameName, "%s", "ded-setup");
    if (!PSL::BuildCommandLine(argc, argv))
        return 1;
    PSL::GetHDInfo();
    PSL::CheckConfig();
    for (const char* extension : {".tga", ".pid", ".con", ".dat", ".db"})
        PSL::RegisterFilenameExtension(extension, std::strcmp(extension, ".tga") == 0 ? PSL::FourCharCode("prvw")
                                                                                     : PSL::FourCharCode("TRVS"),
            std::strcmp(extension, ".tga") == 0 ? PSL::FourCharCode("TPIC") : 0);
    // The texts come through the file manager, from the data folder.
    quor::tal2::SmartPtr<quor::tal2::io::IFileManager> files(quor::tal2::io::newDiskFileManager());
    // The global only borrows the manager; files keeps it alive until RunSetup returns.
    quor::tal2::io::fileManager = files.get();
    ServerArchiveIds archiveIds;
    // A list that is already installed is respected. The matching test at the end clears the
    // global only if it still points at the local list, which would otherwise dangle after the
    // return.
    if (!quor::tal2::io::archiveIdList)
        quor::tal2::io::archiveIdList = &archiveIds;
    int result = 0;
    {
        // The block closes the screen before the globals are cleared and the platform layer is
        // left. Without a usable screen no window is tried; that and a failed window both give
        // exit code 1.
        PSL::DialogScreen screen;
        if (!screen.ok()) {
            std::fprintf(stderr, "ded-setup: it runs in a terminal; standard input and output are none\n");
            result = 1;
        } else if (const std::int32_t status = DoMainDialog(); status != 0) {
            std::fprintf(stderr, "ded-setup: the window cannot be made (%d)\n", static_cast<int>(status));
            result = 1;
        }
    }
    quor::tal2::io::fileManager = nullptr;
    if (quor::tal2::io::archiveIdList == &archiveIds)
        quor::tal2::io::archiveIdList = nullptr;
    PSL::ExitPSL();
    return result;
}

}  // namespace tarvos::setup
