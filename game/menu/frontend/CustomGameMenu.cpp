/*
 * Fills the custom-game list from the host, shows the chosen mod's text and address, and starts a
 * mod or opens its web page. After init has set the system, registerMenuData makes the list and
 * the items, which initCustomGame and showMod then fill. The list itself holds the choice:
 * activeId reads the mod id back from the active row, and selectCustomGame and activateCustomGame
 * work from that id. While a game runs, activation and web page share one confirmation value, and
 * mWebPagePending records which of the two asked.
 */
#include "game/menu/frontend/CustomGameMenu.h"

#include "core/Locale.h"
#include "core/StringHelpers.h"
#include "game/api/CustomGame.h"
#include "game/api/GwMenu.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "game/menu/widgets/MenuVariables.h"
#include "menu/RefData.h"
#include "menu/ValueData.h"
#include "platform/mac/client/ShellExecute.h"

#include <utility>

namespace quor::gw::menu {

namespace {

constexpr const char* kFolder = "CustomGame";
// initCustomGame writes the mod id into this column and activeId reads it back, so both must use
// the same one.
constexpr int kIdColumn = 4;

struct RowColour {
    float r, g, b;
};
constexpr RowColour kRunning{0.6796f, 0.7109f, 0.5195f};
constexpr RowColour kOther{0.8f, 0.8f, 0.8f};

// Stands in when the constructor gets no opener; the result of the call is not looked at.
void shellOpen(const std::string& url) { ShellExecuteA(nullptr, "open", url.c_str(), nullptr, nullptr, 1); }

// Without a host the list is empty, so callers can loop over the result without a test of their
// own.
std::vector<CustomGame> installedMods(FrontEndHost* host) {
    return host ? host->getCustomGameList() : std::vector<CustomGame>();
}

// No root menu counts as no running game, and then neither action asks for confirmation.
bool gameRunning(GwMenu* root) { return root && root->gameStarted(); }

}  // namespace

// An empty function object tests as false and is replaced by shellOpen, so mOpenUrl can be called
// in visitWebPage without a test.
CustomGameMenu::CustomGameMenu(const PageParts& parts, OpenUrl openUrl)
    : mParts(parts), mOpenUrl(openUrl ? std::move(openUrl) : shellOpen) {}

CustomGameMenu::~CustomGameMenu() = default;

// Writes through mSystem without a test, so init must have been given a system before.
bool CustomGameMenu::registerMenuData() {
    MenuPublisher publish(*mSystem);
    mInfoItem = publish.data<vyne::WstringData>(kFolder, "CustomGameInfo", mInfo.c_str());
    mUrlItem = publish.data<vyne::StringData>(kFolder, "CustomGameUrl", mUrl.c_str());
    if (!publish.required(CustomGameList, kFolder, "CustomGameList"))
        return false;
    // The pointer is tested apart from the result above; the other methods that use the list test
    // it as well.
    if (CustomGameList) {
        for (int x : {8, 170, 210})
            CustomGameList->addColumn(x);
        CustomGameList->addHiddenColumn();
    }
    // The item gets the member's address, not its value: the code here writes just 0 and 1, and
    // the 2 of a confirmation arrives through this item.
    publish.data<vyne::IntRefData>(kFolder, "ShowCustomGameDisconnectConfirm", &ShowCustomGameDisconnectConfirm);
    return true;
}

bool CustomGameMenu::registerMenuFunctions() {
    MenuPublisher publish(*mSystem);
    publish.function(kFolder, "InitCustomGame", this, &CustomGameMenu::initCustomGame);
    publish.function(kFolder, "SelectCustomGame", this, &CustomGameMenu::selectCustomGame);
    publish.function(kFolder, "ActivateCustomGame", this, &CustomGameMenu::activateCustomGame);
    publish.function(kFolder, "VisitWebPage", this, &CustomGameMenu::visitWebPage);
    publish.function(kFolder, "ScrollUpCustomGameList", this, &CustomGameMenu::scrollUpCustomGameList);
    publish.function(kFolder, "ScrollDownCustomGameList", this, &CustomGameMenu::scrollDownCustomGameList);
    return true;
}

void CustomGameMenu::showMod(const CustomGame& mod) {
    if (!mod.info.empty())
        mInfo = tal2::locale.getWideLocale(mod.info);
    // The lexicon gives an unknown key back as it stands: shown as plain text then.
    if (mInfo == stringToWideString(mod.info))
        mInfo = getWithoutUnderScoreAsWide(mod.info);
    mInfo = set(*mSystem, mInfoItem, mInfo);
    // visitWebPage later tests and opens this member, so showing another mod also changes the
    // address it goes to.
    mUrl = set(*mSystem, mUrlItem, mod.url);
}

bool CustomGameMenu::initCustomGame() {
    if (!CustomGameList)
        return true;
    // Emptied first so that row i belongs to mods[i]; setFocusIndex below relies on that.
    CustomGameList->clearAll();
    const std::vector<CustomGame> mods = installedMods(mParts.host);
    const std::string running = mParts.host ? mParts.host->getModId() : std::string();
    for (std::size_t i = 0; i < mods.size(); ++i) {
        const CustomGame& mod = mods[i];
        const RowColour c = mod.modId == running ? kRunning : kOther;
        std::wstring name = tal2::locale.getWideLocale(mod.name);
        if (name == stringToWideString(mod.name))
            name = getWithoutUnderScoreAsWide(mod.name);
        CustomGameList->addCellData(0, vyne::GwListBoxData::getPictureHandle(*mSystem, mod.serverInfoIcon), 16.0f,
            16.0f, -5.0f, 14.0f);
        CustomGameList->addCellData(1, name, c.r, c.g, c.b, 1.0f);
        CustomGameList->addCellData(2, mod.version, c.r, c.g, c.b, 1.0f);
        CustomGameList->addCellData(3, std::string(), 1.0f, 1.0f, 1.0f, 1.0f);
        CustomGameList->addCellData(kIdColumn, mod.modId, 1.0f, 1.0f, 1.0f, 1.0f);
        // This comes after the row's cells are added, because selectCustomGame reads the id back
        // from the focused row: the cell must exist and the focus must be set before the call.
        if (tal2::equalsIgnoreCase(mod.modId, running)) {
            showMod(mod);
            CustomGameList->setFocusIndex(static_cast<int>(i));
            selectCustomGame();
        }
    }
    return true;
}

std::string CustomGameMenu::activeId() const {
    return CustomGameList ? CustomGameList->getActiveCellData(kIdColumn) : std::string();
}

bool CustomGameMenu::selectCustomGame() {
    const std::string id = activeId();
    // With no list or no active row id, the text and address shown before stay.
    if (id.empty())
        return true;
    // The temporary list lives until the loop ends. The loop does not stop at a match, so of two
    // ids that differ only in case the later mod stays shown.
    for (const CustomGame& mod : installedMods(mParts.host))
        if (tal2::equalsIgnoreCase(mod.modId, id))
            showMod(mod);
    return true;
}

bool CustomGameMenu::activateCustomGame() {
    FrontEndHost* host = mParts.host;
    const std::string id = activeId();
    if (gameRunning(mParts.root)) {
        if (ShowCustomGameDisconnectConfirm == 0) {
            // A web page request that was turned down leaves this flag set; without the reset,
            // confirming the activation would open the page instead of starting the mod.
            mWebPagePending = false;
            ShowCustomGameDisconnectConfirm = 1;
            return true;
        }
        // The confirmation belongs to a web page request, so it is handed on with the value still
        // at 2; visitWebPage sets it back to 0 itself.
        if (ShowCustomGameDisconnectConfirm == 2 && mWebPagePending) {
            visitWebPage();
            return false;
        }
        // The confirmation is used up here, so the next request during a game asks again.
        if (ShowCustomGameDisconnectConfirm == 2)
            ShowCustomGameDisconnectConfirm = 0;
    }
    if (host)
        host->restartTarvosexe("+goToInterface 8", id);
    return true;
}

bool CustomGameMenu::visitWebPage() {
    if (gameRunning(mParts.root)) {
        // Set before asking, so that activateCustomGame can tell whose confirmation comes back.
        mWebPagePending = true;
        if (ShowCustomGameDisconnectConfirm == 0) {
            ShowCustomGameDisconnectConfirm = 1;
            return true;
        }
        if (ShowCustomGameDisconnectConfirm == 2)
            ShowCustomGameDisconnectConfirm = 0;
    }
    // The address is the mod's content: only a web address goes to the shell, which would open any other
    // text as a local document.
    if (tal2::isWebAddress(mUrl))
        mOpenUrl(mUrl);
    // Comes after the page is opened, because exit ends the program.
    if (mParts.root)
        mParts.root->exit();
    return true;
}

bool CustomGameMenu::scrollUpCustomGameList() {
    if (CustomGameList)
        CustomGameList->scrollUp();
    return true;
}

bool CustomGameMenu::scrollDownCustomGameList() {
    if (CustomGameList)
        CustomGameList->scrollDown();
    return true;
}

}  // namespace quor::gw::menu
