/*
 * Keeps the values of the general options page and carries them between the menu, the game and the
 * map display. Most values are published by address, so the menu and this object share one
 * variable; the player name has a datum of its own and is copied across explicitly. Setters store
 * the value first and then pass it on to whatever needs it, skipping a game, map node or tooltip
 * manager that is absent.
 */
#include "game/menu/options/GeneralOptions.h"

#include "core/Locale.h"
#include "game/api/GwMenu.h"
#include "game/api/IGame.h"
#include "game/api/IGameNetworked.h"
#include "game/api/IGameServer.h"
#include "game/api/IHudManager.h"
#include "game/api/IMenuPages.h"
#include "game/menu/frontend/MenuManager.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "game/menu/widgets/MenuVariables.h"
#include "menu/RefData.h"
#include "menu/ValueData.h"

#include <algorithm>

namespace quor::gw::menu {

GeneralOptions::GeneralOptions(const PageParts& parts) : mParts(parts) {}

GeneralOptions::~GeneralOptions() = default;

bool GeneralOptions::registerMenuData() {
    // Having no menu system counts as success: there is nothing to publish to.
    if (!mSystem)
        return true;
    MenuPublisher publish(*mSystem);
    const char* page = "Options/General";
    // The menu receives the addresses of members, so this object must stay in place for as long as
    // the published data is used.
    publish.data<vyne::IntRefData>(page, "LineSpeed", &mConnection);
    publish.data<vyne::BoolRefData>(page, "ToolTip", &mToolTip);
    publish.data<vyne::BoolRefData>(page, "RadioToolTip", &mRadioToolTip);
    publish.data<vyne::IntRefData>(page, "MinimapTransparency", &mMinimapTransparency);
    publish.data<vyne::BoolRefData>(page, "StaticMinimap", &mStaticMinimap);
    publish.data<vyne::IntRefData>(page, "SkirmishPercentageOfBots", &mSkirmishPercentageOfBots);
    publish.data<vyne::IntRefData>(page, "SkirmishPercentageOfCpu", &mSkirmishPercentageOfCpu);
    publish.data<vyne::IntRefData>(page, "CampaignPercentageOfBots", &mCampaignPercentageOfBots);
    publish.data<vyne::IntRefData>(page, "CampaignPercentageOfCpu", &mCampaignPercentageOfCpu);
    // Published as text, not as an address. The handle is kept so that setPlayerName,
    // convertPlayerName and clearPlayerName can reach the datum later.
    mPlayerNameData = publish.data<vyne::StringData>(page, "PlayerName", mPlayerName.c_str());
    const char* colours[] = {"Red", "Green", "Blue"};
    // Index 0 is red, 1 green and 2 blue, the order in which setRadioToolTipColor fills the array.
    // The joined name, such as RadioRed, lives only until the call ends.
    for (int i = 0; i < 3; ++i)
        publish.data<vyne::FloatRefData>("Radio/Color", (std::string("Radio") + colours[i]).c_str(),
            &mRadioToolTipColor[i]);
    for (int i = 0; i < 3; ++i)
        publish.data<vyne::FloatRefData>("CrossHair", (std::string("CrossHair") + colours[i]).c_str(),
            &mCrossHairColor[i]);
    return true;
}

bool GeneralOptions::registerMenuFunctions() {
    if (!mSystem)
        return true;
    MenuPublisher publish(*mSystem);
    publish.function("Options/General", "LoadGeneralOptions", this, &GeneralOptions::loadGeneralOptions);
    publish.function("Options/General", "SaveGeneralOptions", this, &GeneralOptions::saveGeneralOptions);
    publish.function("Options/General", "DefaultGeneralOptions", this, &GeneralOptions::defaultGeneralOptions);
    return true;
}

// Drops line breaks, double quotes and backslashes and keeps the rest, blanks included: Jo"hn
// becomes John. If nothing is left, the localised default name is used.
std::string GeneralOptions::makeValidPlayerName(const std::string& name) {
    std::string valid;
    for (char c : name)
        if (c != '\n' && c != '\r' && c != '"' && c != '\\')
            valid += c;
    return valid.empty() ? tal2::locale.getAnsiLocale("DEFAULT_PLAYER_NAME") : valid;
}

void GeneralOptions::setPlayerName(const std::string& name) {
    const std::string valid = makeValidPlayerName(name);
    if (mSystem)
        set(*mSystem, mPlayerNameData, valid);
    mPlayerName = valid;
}

// The menu's datum is the source here: its text overwrites the member, so a name typed on the page
// is picked up. Without a menu system the stored name is returned.
std::string GeneralOptions::convertPlayerName() {
    if (mSystem)
        mPlayerName = get(*mSystem, mPlayerNameData);
    return mPlayerName;
}

// Writes the empty text directly, because setPlayerName would replace it with the default name.
void GeneralOptions::clearPlayerName() {
    if (mSystem)
        set(*mSystem, mPlayerNameData, std::string());
    mPlayerName.clear();
}

// Only a game client takes a connection type; a server answers for itself.
void GeneralOptions::setConnection(int connection) {
    // Stored before the checks, so the page keeps the choice even with no game or on a server.
    mConnection = connection;
    if (!game || game->queryInterface(IID_IGameServer))
        return;
    auto* networked = static_cast<IGameNetworked*>(game->queryInterface(IID_IGameNetworked));
    static const ConnectionType types[] = {CTModem56Kbps, CTCable128Kbps, CTCable256Kbps, CTLanT1};
    // Menu values start at 1 and the array at 0, so 3 selects CTCable256Kbps. Values outside 1 to
    // 4 are kept in the member but not sent to the game.
    if (networked && connection >= 1 && connection <= 4)
        networked->setConnectionType(types[connection - 1]);
}

void GeneralOptions::setToolTip(bool on) {
    mToolTip = on;
    // Switching off needs only the menu values, so it works without a HUD. Switching on goes
    // through the tooltip manager and stops quietly if there is none, with mToolTip already set.
    if (!on) {
        SettingsFiles::setMenuValue(mSystem, "ToolTip/ShowToolTip", 0.0f);
        SettingsFiles::setMenuValue(mSystem, "ToolTip/ToolTipTime", 0.0f);
        SettingsFiles::setMenuValue(mSystem, "ToolTip/Text/FadeToolTipText", 1.0f);
        return;
    }
    IToolTipManager* tips = mParts.hud ? mParts.hud->getToolTipManager() : nullptr;
    if (!tips)
        return;
    // Without a menu manager the key is empty, and the second text then begins with the colon.
    const std::wstring key = mParts.manager ? mParts.manager->getPageAnswers().getToolTipKey() : std::wstring();
    tips->enableToolTipText(
        tal2::locale.getWideLocale("TOOLTIP_ON"), key + L": " + tal2::locale.getWideLocale("TOOLTIP_TURN_OFF"));
}

// Sets the current and the saved flag together so that they agree, then passes the state to the
// menu as 1 or 0, since menu values are floats.
void GeneralOptions::setRadioToolTip(bool on) {
    mRadioToolTip = on;
    mSavedRadioToolTip = on;
    SettingsFiles::setMenuValue(mSystem, "Radio/ShowRadioToolTip", on ? 1.0f : 0.0f);
}

void GeneralOptions::setRadioToolTipColor(float red, float green, float blue) {
    mRadioToolTipColor[0] = red;
    mRadioToolTipColor[1] = green;
    mRadioToolTipColor[2] = blue;
    // The new colour is saved at once, but only while a game exists; otherwise it just stays in
    // the members.
    if (game)
        saveGeneralOptionsFromCode();
}

void GeneralOptions::setCrossHairColor(int red, int green, int blue) {
    const int parts[] = {red, green, blue};
    // Each part is limited to 0 to 255 and stored unscaled: 300 becomes 255 and -5 becomes 0.
    for (int i = 0; i < 3; ++i)
        mCrossHairColor[i] = static_cast<float>(std::max(std::min(parts[i], 255), 0));
}

void GeneralOptions::setStaticMinimap(bool on) {
    mStaticMinimap = on;
    // Without a root or a map node only the member changes, and the map is not told.
    if (IMenuMapNode* map = mParts.root ? mParts.root->getMapPictureNode() : nullptr)
        map->setStaticMap(on);
}

void GeneralOptions::setMinimapTransparency(int percent) {
    mMinimapTransparency = percent;
    // The map takes opacity, the reverse of transparency: 30 percent gives 0.7, and 0 gives 1,
    // fully opaque.
    if (IMenuMapNode* map = mParts.root ? mParts.root->getMapPictureNode() : nullptr)
        map->setAlphaModifier(1.0f - static_cast<float>(percent) / 100.0f);
}

// Turns the percentage for the kind of game being started into a fraction, 75 into 0.75. With no
// root to ask, the campaign value is used.
float GeneralOptions::getPercentageOfBots() {
    const bool skirmish = mParts.root && mParts.root->getStartingGame() == GameStart::Skirmish;
    return static_cast<float>(skirmish ? mSkirmishPercentageOfBots : mCampaignPercentageOfBots) / 100.0f;
}

// Chooses between skirmish and campaign just as getPercentageOfBots does, so both fractions belong
// to the same kind of game.
float GeneralOptions::getPercentageOfCpu() {
    const bool skirmish = mParts.root && mParts.root->getStartingGame() == GameStart::Skirmish;
    return static_cast<float>(skirmish ? mSkirmishPercentageOfCpu : mCampaignPercentageOfCpu) / 100.0f;
}

}  // namespace quor::gw::menu
