/*
 * Starts, wires and ends the root menu, and answers some of the game's calls on it. create()
 * registers the widget classes and makes the menu system and the root; the constructor then runs
 * construct(), which brings up the root data, the HUD, the menu manager and the lobby in that
 * order. init() comes later: it sets up the edit boxes and text offsets once, and the profile and
 * fonts on every call. The destructor empties the manager's and the lobby's global slots before it
 * frees what they point to.
 */
#include "game/menu/hud/root/RootMenu.h"

#include "core/Debug.h"
#include "game/api/IGame.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/api/IShell.h"
#include "game/menu/LevelManager.h"
#include "game/menu/frontend/GwMultiplayerLobby.h"
#include "game/menu/hud/DebriefingMenu.h"
#include "game/menu/hud/GamePlay.h"
#include "game/menu/hud/LocalPlayer.h"
#include "game/menu/hud/MenuMapNode.h"
#include "game/menu/widgets/GwEditData.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/GwLocaleData.h"
#include "game/rules/LevelLoader.h"
#include "io/api/GamePath.h"
#include "game/menu/widgets/WidgetClasses.h"
#include "menu/MenuClasses.h"
#include "menu/engine/EngineClasses.h"
#include "menu/engine/Tal2System.h"
#include "world/api/ISoundObject.h"

#include <cmath>
#include <new>
#include <numbers>

namespace quor::gw {

namespace {

constexpr float kMenuWidth = 800.0f;
constexpr float kMenuHeight = 600.0f;
constexpr const char* kInitFails = "GwMenu init fails";
// The version text's buffer held 128 bytes.
constexpr std::size_t kVersionLength = 127;

// Only writes the message: create() gives up after it, while construct() carries on with its next
// step.
void initFails() { tal2::debugError() << kInitFails; }

}  // namespace

// Ends the system in place of delete; the unique_ptr calls this only for a non-null pointer.
void RootMenu::SystemKill::operator()(tal2::menu::Tal2System* system) const {
    system->exit();
    system->kill();
}

std::unique_ptr<RootMenu> RootMenu::create(Services services) {
    // The menu files name the framework's, the engine's and the game's widget classes.
    vyne::registerMenuClasses();
    tal2::menu::registerEngineMenuClasses();
    vyne::registerWidgetClasses();
    // Only a supplied maker can give null here, as plain new throws when it fails.
    tal2::menu::Tal2System* system =
        services.makeSystem ? services.makeSystem() : new tal2::menu::Tal2System(kMenuWidth, kMenuHeight);
    if (!system) {
        // The rest of the root needs the system: the start ends here.
        initFails();
        if (services.host)
            services.host->setQuit(true);
        return nullptr;
    }
    return std::make_unique<RootMenu>(system, std::move(services));
}

// mServices has taken over the argument by the time mParts is made, so the parts read the member
// and not the moved-from parameter.
RootMenu::RootMenu(tal2::menu::Tal2System* system, Services services)
    : mSystem(system), mServices(std::move(services)),
      mParts(*mSystem, *this, mServices.host, mServices.openUrl, mServices.sleepMs, mServices.splashscreenUrl),
      mSlots(*this, mParts.hud) {
    // Run in the body, when every member has its initial value: createMapNode() sets mMapNode and
    // mOwnsMapNode, which initialisers running later would overwrite.
    construct();
}

void RootMenu::construct() {
    if (!mSystem->init())
        initFails();
    if (!mParts.data.registerMenuData([this] { return createMapNode(); }))
        initFails();
    mParts.hud.init(mSystem.get());
    mParts.hud.registerMenuData();
    mParts.hud.registerMenuFunctions();
    mParts.menus = std::make_unique<menu::MenuManager>(mServices.pages, menu::PageParts{mParts.host, this, &mParts.hud});
    // The slots and the reach are filled before the manager's init(), so what that call runs can
    // already find the manager through either.
    mMenuSlots.emplace(*mParts.menus);
    mParts.reach.pages = &mParts.menus->getPageAnswers();
    mParts.reach.menus = mParts.menus.get();
    mParts.menus->init(mSystem.get());
    mParts.menus->registerMenuData();
    mParts.menus->registerMenuFunctions();
    mParts.menus->done();
    loadLexicons();
    // The game's own lobby is given the manager's pages, so it cannot be made before the manager.
    // The line speed is passed as a function and so is read when asked for, not fixed here.
    mParts.lobby = mServices.lobby
                       ? mServices.lobby()
                       : std::make_unique<GwMultiplayerLobby>(
                             GwMultiplayerLobby::Neighbours{this, mSystem.get(), mParts.menus->getInternet(),
                                 mParts.menus->getLan(), mParts.menus->getServerInfo(), mParts.menus->getFilter(),
                                 [this] { return mParts.menus->getLineSpeed(); }, mParts.host, mParts.menus.get()});
    // A supplied lobby of another class casts to null, so this slot does not get it.
    mLobbySlot.emplace(multiplayerLobby, dynamic_cast<GwMultiplayerLobby*>(mParts.lobby.get()));
    setVersion();
    // The chat lines' alpha test and outline are the message lines' own registration.
    mParts.lines.resetMessageData();
}

RootMenu::~RootMenu() {
    // Hosting is stopped first, while the pages, the slots and the lobby still exist.
    if (menu::CreateGameMenu* createGame = mParts.menus ? mParts.menus->getCreateGame() : nullptr)
        createGame->stopHost();
    // The slots ask the manager for its clipboard and page answers as they end, so they must go
    // before it.
    mMenuSlots.reset();
    // Cleared before the manager is freed, so that the shared reach does not point at a dead one.
    mParts.reach.pages = nullptr;
    mParts.reach.menus = nullptr;
    mParts.menus.reset();
    mParts.levels.reset();
    mLobbySlot.reset();
    mParts.lobby.reset();
    hidePointer();
    // Spliced into the menu tree, the map goes with it; left out, it is the root's.
    if (mOwnsMapNode && !mMapInTree)
        mMapNode.node->kill();
}

void RootMenu::loadLexicons() {
    vyne::GwLocaleData* locale = mParts.data.getLocale();
    if (!locale)
        return;
    locale->valid = static_cast<vyne::Data*>(mSystem->findNamedObject("Locale/Valid"));
    const std::string language = mParts.host ? mParts.host->getLanguageStr() : std::string();
    const std::string modPath = mParts.host ? mParts.host->getCurrentModPath() : std::string();
    // The base lexicon is loaded first and the current mod's second: a mod path of "Mods/X" gives
    // "Mods/X/LexiconAll.dat". A name that cannot be confined is passed over.
    for (const std::string& file : {std::string("Mods/TARVOS/LexiconAll.dat"), modPath + "/LexiconAll.dat"}) {
        if (std::optional<tal2::io::GamePath> path = tal2::io::GamePath::confineQuietly(file))
            locale->load(*mSystem, *path, language.c_str());
    }
}

void RootMenu::setVersion() {
    std::string text = shell ? shell->getVersionWithBuild() : std::string();
    // Reached without a shell as well as with one that gives no text.
    if (text.empty())
        text = LevelLoader::getFullVersion();
    // A text of 130 characters loses its last 3; a shorter one stays whole.
    mVersionText = text.substr(0, kVersionLength);
    mParts.data.Version.set(*mSystem, mVersionText);
    mVersionCopy = mVersionText;
}

// A map from the services is used as given: mOwnsMapNode stays false, so the destructor does not
// kill it. Otherwise the root makes one, whose links call back into the parts. Both ways answer
// true.
bool RootMenu::createMapNode() {
    if (mServices.mapNode) {
        mMapNode = mServices.mapNode(*mSystem);
        return true;
    }
    // The menus come after the root data: the profile is asked for when the buddy file is used.
    MapNodeLinks links;
    links.cameras = &mParts.cameraChoice;
    links.profile = [this] { return mParts.menus ? mParts.menus->getProfile() : std::string(); };
    links.updateCameraTimer = [this](int seconds) { mParts.frame.updateCameraTimer(seconds); };
    links.updateOutsideTime = [this](int seconds) { mParts.frame.updateOutsideTime(seconds); };
    links.setOutsideText = [this](const std::wstring& text, int seconds) {
        mParts.frame.setOutsideText(text, seconds);
    };
    links.playSoundOutsideWorld = [this] { mParts.sound.playSoundOutsideWorld(); };
    auto* map = new MenuMapNode(*mSystem, *this, mParts.reach, std::move(links));
    mMapNode = MapNode{map, map};
    mOwnsMapNode = true;
    return true;
}

void RootMenu::init() {
    if (!mInitDone) {
        // A list that is already in the global slot is used as it is.
        if (!menu::levelManager)
            mParts.levels.make("Tarvos/Levels/");
        using Box = FrontEndDriver::EditBox;
        for (Box box : {FrontEndDriver::ConfirmEditPlayerName, FrontEndDriver::ConfirmEditProfileName,
                 FrontEndDriver::ConfirmEditJoinServerIp, FrontEndDriver::ConfirmEditJoinServerPort})
            if (vyne::GwEditData* edit = mParts.frontEnd.editData(box))
                edit->setDoubleInput(true);
        if (vyne::GwEditData* profile = mParts.frontEnd.editData(FrontEndDriver::ConfirmEditProfileName))
            profile->setNotLargerThanNodeRect(true);
        if (vyne::GwEditData* port = mParts.frontEnd.editData(FrontEndDriver::ConfirmEditJoinServerPort)) {
            port->mIntNode = true;
            // The highest port, 65535, has five digits.
            port->setIntMaxChar(5);
        }
        // Without a host the language is empty and the offset 0.
        const float offset = mParts.settings.yTextOffset(mParts.host ? mParts.host->getLanguageStr() : std::string());
        if (menu::CreateGameMenu* createGame = mParts.menus->getCreateGame())
            createGame->setYTextOffset(offset);
        if (menu::SingleplayerMenu* single = mParts.menus->getSinglePlayer()) {
            // The cast cuts towards zero: an offset of 2.7 reaches the single-player page as 2,
            // but the create-game page as 2.7.
            single->setCampaignYTextOffset(static_cast<int>(offset));
            single->setSkirmishYTextOffset(static_cast<int>(offset));
        }
        mInitDone = true;
    }
    mParts.menus->initProfile();
    mParts.menus->updateFontsResolution();
}

// Names are matched exactly, case included. An unknown name answers false, the same as a switch
// that is off.
bool RootMenu::getMenuSwitch(const std::string& name) {
    if (name == "ShowIngameChat")
        return mParts.data.ShowIngameChat;
    if (name == "IsSplashscreen")
        return mParts.data.IsSplashscreen;
    if (name == "IsMainMenu")
        return mParts.frame.IsMainMenu;
    return false;
}

void RootMenu::setMenuSwitch(const std::string& name, bool on) {
    if (name == "ShowIngameChat")
        mParts.data.ShowIngameChat = on;
    else if (name == "IsSplashscreen")
        mParts.data.IsSplashscreen = on;
    else if (name == "IsMainMenu")
        mParts.frame.IsMainMenu = on;
}

bool RootMenu::spawnScreenShown() {
    menu::SpawnInterface* spawn = mParts.hud.getSpawnInterface();
    return spawn && spawn->isSpawnMenuShown();
}

bool RootMenu::hudPageOpen() { return mParts.hud.getShowScoreboard() || mParts.hud.getShowMapVote(); }

// One of these is enough to hold back the player's input: the spawn screen, the debriefing, the
// scoreboard or the map vote.
bool RootMenu::ignorePlayerInput() {
    menu::DebriefingMenu* debriefing = mParts.hud.getDebriefingMenu();
    return spawnScreenShown() || (debriefing && debriefing->getShowDebriefing() != 0) || hudPageOpen();
}

void RootMenu::setInGameMap() {
    // The level path must end in a slash: "Levels/X/" gives
    // "../../Levels/X/Textures/InGameMap.tga".
    if (mMapNode.map && game)
        mMapNode.map->setPicture("../../" + game->getGameLevelPath() + "Textures/InGameMap.tga");
}

// Null while there is no player manager. The console answers below print nothing when this gives
// null.
tal2::world::IPlayer* RootMenu::getLocalPlayer() {
    return tal2::world::playerManager ? tal2::world::playerManager->getLocalHumanPlayer() : nullptr;
}

void RootMenu::getIp() {
    if (getLocalPlayer())
        MessageLines::outputToConsole(mParts.menus->getCreateGame()->getHostIp());
}

void RootMenu::getLevelName() {
    if (!getLocalPlayer())
        return;
    // Read from the global slot and not from mParts.levels, because init() leaves the latter
    // unmade when a list already exists.
    const menu::LevelManager* levels = menu::levelManager;
    if (const menu::Level* level = levels ? levels->getCurrentLevel() : nullptr)
        MessageLines::outputToConsole(level->getName());
}

void RootMenu::getServerName() {
    if (getLocalPlayer())
        MessageLines::outputToConsole(mParts.menus->getCreateGame()->getServerName());
}

tal2::world::ISoundObject* RootMenu::getSoundObject(int kind) {
    // Checked before the cast, so that only a number from 0 to SoundKindCount - 1 becomes a
    // SoundKind.
    if (kind < 0 || kind >= RootMenuSound::SoundKindCount)
        return nullptr;
    return mParts.sound.getSoundObject(static_cast<RootMenuSound::SoundKind>(kind));
}

void RootMenu::setDisconnectMessage(const std::wstring& text) {
    if (text.empty())
        mParts.lines.clearDisconnectMessage();
    else
        mParts.lines.outputDisconnectMessage(text);
}

void RootMenu::captureTheFlag(int message, tal2::world::IPlayer* player) {
    if (menu::GamePlay* play = mParts.hud.getGamePlay())
        play->captureTheFlag(static_cast<CTFMessage>(message), asGWPlayer(player));
}

void RootMenu::stopHeartBeat() {
    if (tal2::world::ISoundObject* heart = mParts.sound.getSoundObject(RootMenuSound::HeartBeatSound))
        heart->stop();
}

std::string RootMenu::getTicketFlag(int team) {
    if (team == 1)
        return mParts.frame.AxisTicketFlag.text;
    if (team == 2)
        return mParts.frame.AlliedTicketFlag.text;
    return std::string();
}

vyne::IGwListBoxData* RootMenu::getChatMessages() { return mParts.lines.getChatMessages(); }

// The differences are taken without sign, and the quadrant then adds a multiple of a quarter turn.
// From (0, 0) in x and z, (-1, 1) gives pi/4, (1, 1) gives pi/4 + pi/2, (1, -1) gives pi/4 + pi
// and (-1, -1) gives pi/4 + 3 pi/2. The height y is not used.
float RootMenu::toAngle(const tal2::Vec3& from, const tal2::Vec3& to) {
    constexpr float pi = std::numbers::pi_v<float>;
    const float dx = std::fabs(from.x - to.x);
    const float dz = std::fabs(from.z - to.z);
    const bool westNorth = to.x < from.x && to.z > from.z;
    const bool eastNorth = to.x > from.x && to.z > from.z;
    const bool eastSouth = to.x > from.x && to.z < from.z;
    float angle = 0.0f;
    // No division by zero: in the two quadrants that divide by dx both differences are non-zero,
    // and dz has just been tested for the other branch.
    if (dz != 0.0f)
        angle = westNorth || eastSouth ? std::atan(dz / dx) : std::atan(dx / dz);
    if (westNorth)
        return angle;
    if (eastNorth)
        return angle + pi / 2.0f;
    if (eastSouth)
        return angle + pi;
    return angle + 3.0f * pi / 2.0f;
}

}  // namespace quor::gw
