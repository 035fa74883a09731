/*
 * Runs the spawn screen: it opens and closes it, fills the published kit, team and text variables,
 * and answers the buttons the menu calls. activateSpawnMenu is the one place that changes
 * m_active, and update uses that flag to choose between the work of the open and the closed
 * screen. While the player is dead, updateSpawnText counts down the timer and may open the screen
 * by itself, unless the flags left by the closing buttons prevent it. The spawn point and the
 * respawn belong to the map node, so choosing and respawning go through it. The buttons that move
 * between this screen, the score board and the map vote rely on the HUD to say which of them is
 * up.
 */
#include "game/menu/hud/SpawnInterface.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "core/Locale.h"
#include "game/api/GameStatus.h"
#include "game/api/GwMenu.h"
#include "game/api/IGWSpawnPointManager.h"
#include "game/api/IGame.h"
#include "game/api/IGameClient.h"
#include "game/api/IGameServer.h"
#include "game/api/IMenuPages.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/hud/Radio.h"
#include "game/menu/hud/LocalPlayer.h"
#include "game/menu/hud/ToolTipManager.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "game/menu/widgets/MenuVariables.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/spawn/GWSpawnGroup.h"
#include "menu/RefData.h"
#include "menu/ValueData.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/IPlayer.h"
#include "world/api/ObjectKindCast.h"
#include "world/game/GameObjectTypes.h"
#include "world/game/depot/SupplyDepot.h"
#include "world/game/kit/KitTemplate.h"
#include "world/game/soldier/GWSoldier.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"

namespace quor::gw::menu {

namespace {

// Player input waits this many frames of the mouse button up after the screen closes.
constexpr int kInputHoldOff = 5;
// Kits are looked up by kit number plus this times the team, so kit 3 of team 2 has the key 515.
constexpr int kTeamKitKey = 256;
// The map must have grown past this part of full screen before the screen's own parts show.
constexpr float kGrownBlend = 0.8f;

void holdOffInput(const HudReach& reach) {
    if (reach.host)
        reach.host->setPlayerInputHoldOff(kInputHoldOff);
}

IMenuMapNode* mapNode(const HudReach& reach) { return reach.root ? reach.root->getMapPictureNode() : nullptr; }

bool playOk(const HudReach& reach) { return reach.root ? reach.root->playMenuOk() : true; }

template <class Interface>
Interface* gameAs() {
    // The cast is unchecked and relies on the interface id belonging to the type asked for. The
    // result is null without a game or when the game does not offer the interface, so callers test
    // it to learn what kind of game is running.
    return game ? static_cast<Interface*>(game->queryInterface(Interface::IID)) : nullptr;
}

void setChatShown(const HudReach& reach, bool shown) {
    if (reach.root)
        reach.root->setMenuSwitch("ShowIngameChat", shown);
}

}  // namespace

// The reach and the HUD are kept as references and must outlive this object; the displays are
// plain pointers that are not deleted here.
SpawnInterface::SpawnInterface(const HudReach& reach, IHudManager& hud, IHudElement* weapon, IHudElement* vehicle,
    IHudElement* soldier, Radio* radio, ToolTipManager* toolTips)
    : mReach(reach), mHud(hud), mWeapon(weapon), mVehicle(vehicle), mSoldier(soldier), mRadio(radio),
      mToolTips(toolTips) {}

bool SpawnInterface::registerMenuData() {
    using vyne::BoolRefData;
    using vyne::IntRefData;
    using vyne::StringData;
    MenuPublisher publish(*mSystem);
    publish.data<BoolRefData>("ChangeTeam", "ShowChangeTeam", &ShowChangeTeam);
    publish.data<IntRefData>("ChangeTeam", "AllowTeamChange", &AllowTeamChange);
    publish.data<IntRefData>("ChangeTeam", "NewTeam", &NewTeam);
    publish.data<BoolRefData>("Kit", "IsAlive", &IsAlive);
    publish.data<IntRefData>("Kit", "SelectedKit", &SelectedKit);
    publish.data<IntRefData>("Kit", "GameKit", &GameKit);
    publish.data<IntRefData>("Kit", "ShowKit", &ShowKit);
    // The order must follow the kit numbers, since the index into these names is also the index
    // into NrOfKit.
    const char* counters[kKits] = {"NrOfScout", "NrOfAssault", "NrOfAT", "NrOfMedic", "NrOfEngineer"};
    for (int k = 0; k < kKits; ++k)
        publish.data<IntRefData>("Kit", counters[k], &NrOfKit[k]);
    publish.data<BoolRefData>("Kit", "ShowChangeKit", &ShowChangeKit);
    char name[32];
    for (int k = 0; k < kKits; ++k) {
        // The menu counts kits from 1 and the arrays from 0: kit 0 is published as KitIcon1,
        // KitName1 and ActiveKitName1.
        std::snprintf(name, sizeof name, "KitIcon%d", k + 1);
        m_kitIconData[k] = publish.data<StringData>("Kit/Icons", name, m_kitIcons[k].c_str());
        std::snprintf(name, sizeof name, "KitName%d", k + 1);
        m_kitNameData[k] = publish.data<StringData>("Kit/Strings", name, m_kitNames[k].c_str());
        std::snprintf(name, sizeof name, "ActiveKitName%d", k + 1);
        m_activeKitNameData[k] = publish.data<StringData>("Kit/Strings", name, m_activeKitNames[k].c_str());
    }
    publish.data<BoolRefData>("", "ShowSpawnText", &ShowSpawnText);
    m_spawnTextData = publish.data<vyne::WstringData>("", "SpawnText", m_spawnText.c_str());
    publish.data<BoolRefData>("", "ShowLostSpawnPoint", &ShowLostSpawnPoint);
    return true;
}

bool SpawnInterface::registerMenuFunctions() {
    // The menu finds these functions by group and name, so the strings must match what it calls,
    // whatever the methods are named; MapVotingInterface, for one, leads to mapVoteInterface.
    MenuPublisher publish(*mSystem);
    publish.function("Kit", "OnKitMouseOver", this, &SpawnInterface::onKitMouseOver);
    publish.function("Kit", "OnKitSelect", this, &SpawnInterface::onKitSelect);
    publish.function("Kit", "OnSpawnButtonMouseOver", this, &SpawnInterface::onSpawnButtonMouseOver);
    publish.function("ChangeTeam", "ChangeTeam", this, &SpawnInterface::changeTeam);
    publish.function("Kit", "DoneSpawnInterface", this, &SpawnInterface::doneSpawnInterface);
    publish.function("Kit", "CloseSpawnInterface", this, &SpawnInterface::closeSpawnInterface);
    publish.function("Kit", "ScoreboardSpawnInterface", this, &SpawnInterface::scoreboardSpawnInterface);
    publish.function("Kit", "DoneSpawnScoreboard", this, &SpawnInterface::doneSpawnScoreboard);
    publish.function("Kit", "MapVotingInterface", this, &SpawnInterface::mapVoteInterface);
    publish.function("Kit", "DoneMapVoteInterface", this, &SpawnInterface::doneMapVoteInterface);
    publish.function("Suicide", "Suicide", this, &SpawnInterface::suicide);
    return true;
}

bool SpawnInterface::onKitMouseOver() { return mReach.root ? mReach.root->playHudMouseOver() : true; }
bool SpawnInterface::onKitSelect() { return mReach.root ? mReach.root->playHudSelectKit() : true; }
bool SpawnInterface::onSpawnButtonMouseOver() { return mReach.root ? mReach.root->playMenuHighLight() : true; }

void SpawnInterface::activateSpawnMenu(bool open) {
    // A repeated call must do nothing: a second opening would save the vehicle icon and radio tip
    // again after the first had changed them, and closing would then restore the wrong state.
    if (open == m_active)
        return;
    // Opening is refused while the HUD reports a score board or map vote in the game. m_active
    // then stays false, and a caller that needs the outcome has to read it back.
    if (open && (mHud.getScoreboardIngame() || mHud.getMapVoteIngame()))
        return;
    m_active = open;
    IVehicleElement* vehicle = mHud.getVehicle();
    if (open) {
        if (vehicle)
            vehicle->saveShowVehicleIcon();
        // The setting is saved before the tip is switched off below, so that closing can hand it
        // back.
        if (mReach.pages)
            mReach.pages->setSavedRadioToolTip(mReach.pages->getRadioToolTip());
        if (mToolTips)
            mToolTips->setShowRadioToolTip(false);
        mHud.setShowMapVote(0, 0);
        mHud.setShowScoreboard(0, 0);
    } else {
        if (vehicle)
            vehicle->restoreShowVehicleIcon();
        if (mToolTips && mReach.pages)
            mToolTips->setShowRadioToolTip(mReach.pages->getSavedRadioToolTip());
    }
    if (mRadio)
        mRadio->activateSpawnMenu(open);
}

void SpawnInterface::update(tal2::world::IObject*) {
    if (m_active)
        openUpdate();
    else
        closedUpdate();
}

void SpawnInterface::closedUpdate() {
    // Zero takes the kit choice away; openUpdate puts the player's team here again.
    ShowKit = 0;
    GWPlayer* player = localGamePlayer();
    if (player && player->getIsAlive()) {
        // A player whose vehicle is his default one is on foot and gets the weapon display,
        // otherwise the vehicle display is shown. A dead player gets neither.
        IHudElement* shown = player->getVehicle() == player->getDefaultVehicle() ? mWeapon : mVehicle;
        if (shown)
            shown->show();
        if (mSoldier)
            mSoldier->show();
    }
    setChatShown(mReach, true);
}

void SpawnInterface::openUpdate() {
    IMenuMapNode* map = mapNode(mReach);
    // Until the map has grown past the limit, only the chat is kept visible; a blend of exactly
    // 0.8 still waits. Without a map node there is nothing to wait for.
    if (map && map->getFullscreenBlend() <= kGrownBlend) {
        setChatShown(mReach, true);
        return;
    }
    if (mReach.pages)
        mReach.pages->setMenuMouse();
    GWPlayer* player = localGamePlayer();
    if (player)
        ShowKit = player->getTeam();
    // A campaign or skirmish offers no change of team; without a root the choice is offered.
    ShowChangeTeam = !(mReach.root && (mReach.root->startingCampaign() || mReach.root->startingSkirmish()));
    if (mWeapon)
        mWeapon->hide();
    if (mSoldier)
        mSoldier->hide();
    setChatShown(mReach, false);
    if (mRadio)
        mRadio->hide();
    countKits();
    updateKitNames();
}

void SpawnInterface::countKits() {
    // Cleared before the checks, so that without a local player or player manager the counters
    // read 0 instead of the last frame's numbers.
    for (int& count : NrOfKit)
        count = 0;
    GWPlayer* local = localGamePlayer();
    if (!local || !tal2::world::playerManager)
        return;
    for (tal2::world::IPlayer* each : tal2::world::playerManager->getPlayers()) {
        GWPlayer* player = asGWPlayer(each);
        // The local player is left out, so the counters tell how many team mates use each kit.
        if (!player || player == local || player->getTeam() != local->getTeam())
            continue;
        // The kit is read from the default vehicle, the soldier, and not from the vehicle in use,
        // so a team mate at the wheel is still counted.
        auto* soldier = tal2::world::objectOfKind<tal2::world::GWSoldier>(player->getDefaultVehicle(),
            tal2::world::CID_GWSoldierTemplate);
        const int kit = soldier ? soldier->inventory().kit().getKitType() : -1;
        // The range check also drops the -1 of a player without a soldier, which would otherwise
        // index before the array.
        if (kit >= 0 && kit < kKits)
            ++NrOfKit[kit];
    }
}

void SpawnInterface::updateKitNames() {
    GWPlayer* player = localGamePlayer();
    if (!game || !player || !tal2::world::objectTemplateManager)
        return;
    const std::map<unsigned int, std::string> kits = game->getKits();
    for (int k = 0; k < kKits; ++k) {
        auto found = kits.find(static_cast<unsigned int>(k + kTeamKitKey * player->getTeam()));
        // A kit that is missing from the map, or whose template is of another type, keeps the icon
        // and names it had.
        if (found == kits.end())
            continue;
        auto* kit =
            dynamic_cast<tal2::world::KitTemplate*>(tal2::world::objectTemplateManager->getTemplate(found->second));
        if (!kit)
            continue;
        m_kitIcons[k] = set(*mSystem, m_kitIconData[k], kit->getKitIcon(k));
        m_kitNames[k] = set(*mSystem, m_kitNameData[k], kit->getKitName(k));
        m_activeKitNames[k] = set(*mSystem, m_activeKitNameData[k], kit->getKitActiveName(k));
    }
}

void SpawnInterface::setSpawnText(const std::wstring& text) {
    // Before init there is no system to publish through, so the text is only kept in the member.
    m_spawnText = mSystem ? set(*mSystem, m_spawnTextData, text) : text;
}

void SpawnInterface::updateSpawnText(GWPlayer& player, float frameTime) {
    ShowSpawnText = !ShowLostSpawnPoint;
    // The point chosen on the map counts at once: the player's own group is asked for only when he confirms
    // (done), so before that his group is 0 however often he has picked one.
    const bool selected = m_chosenSpawnGroup != 0;
    setSpawnText(
        tal2::locale.getWideLocale(selected ? "RESPAWN_SPAWN_POINT_SELECTED" : "RESPAWN_SPAWN_POINT_NOT_SELECTED"));
    IMenuMapNode* map = mapNode(mReach);
    IGWSpawnPointManager* spawnPoints = getGWSpawnPointManager();
    GWSpawnGroup* group = map && spawnPoints ? spawnPoints->getSpawnGroup(map->getChosenSpawnPoint()) : nullptr;
    // The chosen point now belongs to another team. The screen is opened again, the notice set and
    // the choice dropped; the notice flag keeps this from repeating every frame. A player who
    // closed the screen himself is left alone.
    if (group && group->team != player.getTeam() && !ShowLostSpawnPoint && !m_closedByPlayer) {
        activateSpawnMenu(true);
        ShowLostSpawnPoint = true;
        m_chosenSpawnGroup = 0;
    }
    // The screen opens by itself one call after the timer has passed zero, and only if the player
    // has no spawn group. With 0.01 s left and a frame of 0.03 s the timer goes to -0.02, and the
    // next call opens it. Clearing the running flag makes this happen once.
    if (m_respawnTimerRunning && m_respawnTimer < 0.0f && player.getSpawnGroup() == 0) {
        m_respawnTimer = 0.0f;
        m_respawnTimerRunning = false;
        activateSpawnMenu(true);
    } else if (m_respawnTimer >= 0.0f && game && game->getGameStatus() != GSPaused) {
        m_respawnTimer -= frameTime;
    }
}

bool SpawnInterface::stepKit(int step) {
    if (!ShowChangeKit)
        return true;
    if (mReach.root)
        mReach.root->playHudToggleItem();
    // A step back is passed as 4, not -1, so the remainder never goes negative. The player's
    // present kit is skipped by a second step: with GameKit 1, going back from 2 gives 6 % 5 = 1,
    // and then 5 % 5 = 0.
    SelectedKit = (SelectedKit + step) % kKits;
    if (SelectedKit == GameKit)
        SelectedKit = (SelectedKit + step) % kKits;
    return true;
}

bool SpawnInterface::changeKit() {
    // The choice is closed before the request goes out, so stepKit does nothing until
    // ShowChangeKit is set again. GameKit is not changed here.
    disableKitChange();
    GWPlayer* player = localGamePlayer();
    const auto kit = static_cast<unsigned char>(SelectedKit);
    // The client interface is asked for first, so a game that offers both sends the change by way
    // of the client. A non-null result also proves that game is set.
    if (gameAs<IGameClient>())
        game->changeKit(player, kit);
    else if (IGameServer* server = gameAs<IGameServer>())
        server->changeKit(player, kit);
    if (mReach.root)
        mReach.root->playHudSelectKit();
    return true;
}

// A kit may be changed in two cases: within the radius of a supply depot whose isReloading is
// true, or in a vehicle of type VTApc, wherever it stands. Without a player or vehicle the answer
// is no.
bool SpawnInterface::allowKitChange() {
    GWPlayer* player = localGamePlayer();
    tal2::world::IObject* vehicle = player ? player->getVehicle() : nullptr;
    if (!vehicle)
        return false;
    if (tal2::world::objectManager) {
        const tal2::Vec3 at = vehicle->getAbsolutePosition();
        for (const auto& [key, object] : tal2::world::objectManager->getSupplyDepotMap()) {
            auto* depot =
                tal2::world::objectOfKind<tal2::world::SupplyDepot>(object, tal2::world::CID_SupplyDepotTemplate);
            if (!depot || !depot->isReloading())
                continue;
            const tal2::Vec3 d = tal2::Vec3(depot->getAbsolutePosition()) - at;
            const auto* t = dynamic_cast<const tal2::world::SupplyDepotTemplate*>(depot->getTemplate());
            // The distance includes height, and the edge counts: an offset of (3, 4, 0) is 5 long
            // and lies inside a radius of 5.
            if (t && std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) <= t->depotSettings().radius)
                return true;
        }
    }
    const auto* pco = dynamic_cast<const tal2::world::PlayerControlObjectTemplate*>(vehicle->getTemplate());
    return pco && pco->mVehicleType == tal2::world::VTApc;
}

bool SpawnInterface::changeTeam() {
    GWPlayer* player = localGamePlayer();
    // Picking the present team again does nothing and leaves the counter as it is.
    if (player && NewTeam == player->getTeam())
        return false;
    ++AllowTeamChange;
    if (IGameNetworked* networked = gameAs<IGameNetworked>()) {
        networked->setTeam(NewTeam);
        // The choice belonged to the old team. Had the map kept it, updateSpawnText would find a
        // group of another team and report it as lost.
        m_chosenSpawnGroup = 0;
        if (IMenuMapNode* map = mapNode(mReach))
            map->clearChosenSpawnPoint();
    }
    return true;
}

bool SpawnInterface::doneSpawnInterface() {
    playOk(mReach);
    // Cleared so that a spawn point lost later may open the screen again.
    m_closedByPlayer = false;
    activateSpawnMenu(false);
    GWPlayer* player = localGamePlayer();
    // A living player may have opened the screen too; for him the button only closes it.
    if (player && !player->getIsAlive())
        respawn();
    holdOffInput(mReach);
    m_reopenAfterMessage = false;
    return true;
}

bool SpawnInterface::closeSpawnInterface() {
    playOk(mReach);
    // Unlike the other ways out, this one keeps the screen closed: the flag blocks the reopening
    // for a lost spawn point, and stopping the timer below blocks the automatic one.
    m_closedByPlayer = true;
    activateSpawnMenu(false);
    holdOffInput(mReach);
    m_respawnTimerRunning = false;
    m_reopenAfterMessage = false;
    return true;
}

bool SpawnInterface::respawn() {
    IMenuMapNode* map = mapNode(mReach);
    // False without a map node; otherwise the node decides whether the respawn went through.
    return map && map->respawn();
}

bool SpawnInterface::suicide() {
    if (IGameNetworked* networked = gameAs<IGameNetworked>())
        networked->suicide(-1);
    playOk(mReach);
    return true;
}

bool SpawnInterface::scoreboardSpawnInterface() {
    playOk(mReach);
    m_closedByPlayer = false;
    activateSpawnMenu(false);
    holdOffInput(mReach);
    mHud.spawnScoreBoard(true);
    mHud.refreshScoreboard();
    m_reopenAfterMessage = false;
    return true;
}

bool SpawnInterface::doneSpawnScoreboard() {
    // The button counts only while the score board has the mouse pointer.
    if (!mHud.getScoreboardMousePointerEnabled())
        return false;
    playOk(mReach);
    if (mHud.getSpawnScoreBoard()) {
        // The board has to be put away first, because activateSpawnMenu refuses to open while the
        // HUD still reports one.
        mHud.setShowScoreboard(0, 0);
        activateSpawnMenu(true);
    } else {
        mHud.setShowScoreboard(1, 3);
        holdOffInput(mReach);
    }
    return true;
}

bool SpawnInterface::mapVoteInterface() {
    playOk(mReach);
    // A vote opened from the spawn screen's score board replaces that board; otherwise the board
    // is left as it is.
    if (mHud.getSpawnScoreBoard()) {
        mHud.setShowScoreboard(0, 0);
        mHud.setShowMapVote(2, 1);
    } else {
        mHud.setShowMapVote(3, 1);
    }
    mHud.refreshMapVote();
    return true;
}

bool SpawnInterface::doneMapVoteInterface() {
    if (!mHud.getMapVoteMousePointerEnabled())
        return false;
    playOk(mReach);
    if (mHud.getSpawnMapVote()) {
        mHud.setShowMapVote(0, 0);
        // Leaving the vote leads back to the score board, unless one is already up in the game.
        if (!mHud.getScoreboardIngame())
            mHud.setShowScoreboard(0, 1);
    } else {
        mHud.setShowMapVote(1, 3);
        holdOffInput(mReach);
    }
    return true;
}

bool SpawnInterface::shouldNotRenderWhenSpawnMenu() {
    // All of these must hold, so with the pages or the root missing the answer is false and
    // rendering goes on.
    return m_active && mReach.pages && !mReach.pages->getRenderWhenSpawnMenu() && mReach.root &&
           mReach.root->isInGame();
}

}  // namespace quor::gw::menu
