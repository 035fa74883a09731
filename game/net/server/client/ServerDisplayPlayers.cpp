// What the host of a listen server sees of the players: who joined which team, the radio calls he hears,
// his buddies present, who left, and the vehicle display of his own vehicle; his own player's new name kept in
// his profile.
#include "core/Locale.h"
#include "game/api/IMenuMapNode.h"
#include "game/api/IMenuNotices.h"
#include "game/api/IHudManager.h"
#include "game/api/IMenuPages.h"
#include "game/net/server/ServerChat.h"
#include "game/net/server/ServerDisplay.h"
#include "game/rules/Game.h"
#include "game/net/client/ClientShows.h"
#include "game/rules/GWPlayer.h"
#include "platform/mac/Charsets.h"
#include "rend/api/IRenderer.h"
#include "world/api/IPlayer.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Turns events about players into lines, sounds and displays for the host. Most methods look up
// the menu, HUD or local player at the moment of the call and do nothing when one is absent, so
// they may be called at any time. What the host perceives depends on his own player: his team and
// position decide which radio calls reach him, and the vehicle display is worked out from the
// first local player.
constexpr float kDefaultAspect = 0.75f;

// The first player of this machine: the host's own (bots are remote).
world::IPlayer* firstLocalPlayer() {
    // Null when there is no player manager or all players are remote; showHostRadio relies on that
    // to stay silent.
    if (world::playerManager)
        for (world::IPlayer* player : world::playerManager->getPlayers())
            if (!player->getIsRemote())
                return player;
    return nullptr;
}

}  // namespace

void ServerDisplay::showJoinLine(GWPlayer* player) {
    IMenuNotices* menu = menuNotices();
    if (!menu || !player)
        return;
    // Team 2 is announced as the Allies and any other number as the Axis.
    const int team = player->getTeam();
    menu->outputGameInfoMessage(PSL::WidenWindows1252(player->getName()) + L" " + locale.getWideLocale("JOINED_THE") +
                                    L" " + locale.getWideLocale(team == 2 ? "ALLIED_TEAM" : "AXIS_TEAM"),
        team);
}

void ServerDisplay::showHostRadio(GWPlayer* sender, int messageId, bool teamRadio) {
    IRadioElement* radio = hudManager ? hudManager->getRadio() : nullptr;
    GWPlayer* local = Game::localHumanPlayer();
    if (!radio || !sender || !menuNotices() || !local || !firstLocalPlayer())
        return;
    // A team call from the host's own side is heard at any distance, and the return keeps it from
    // being played a second time as a local one.
    if (teamRadio && sender->getTeam() == local->getTeam()) {
        radio->outputRadioMessage(sender, messageId);
        return;
    }
    // Any other call, an opposing team's included, comes from the sender's vehicle: it is heard
    // within kRadioReach of the host's player, and not at all when the sender is on foot.
    world::IObject* vehicle = sender->getVehicle();
    if (vehicle && ServerChat::closeToPos(local, vehicle->getAbsolutePosition(), ServerChat::kRadioReach))
        radio->outputLocalMessage(sender, messageId);
}

void ServerDisplay::reloadBuddyList() {
    if (IMenuMapNode* map = menuNotices() ? menuNotices()->getMapPictureNode() : nullptr)
        map->loadBuddyList();
}

void ServerDisplay::showUserDisconnected(int playerId) {
    if (menuNotices() && Game::localHumanPlayer())
        menuNotices()->userDisconnected(playerId);
}

void ServerDisplay::showVehicleDisplay(GWPlayer* player, world::IObject* vehicle, bool entering) {
    // On entering, the vehicle shown is the one the player sits in now; on leaving, it is the one
    // passed in, since his current vehicle may be another or none.
    world::IObject* now = player ? player->getVehicle() : nullptr;
    showVehicleChange(firstLocalPlayer(), player, entering ? now : vehicle, now, entering);
}

float ServerDisplay::displayAspect() {
    if (!rend::renderer)
        return kDefaultAspect;
    // Height over width, so 1024 by 768 gives 0.75 and 1920 by 1080 gives 0.5625. A mode with a
    // zero side falls back to the default, which also avoids dividing by zero.
    const rend::VIDEOMODE mode = rend::currentVideoMode();
    return mode.width && mode.height ? static_cast<float>(mode.height) / static_cast<float>(mode.width)
                                     : kDefaultAspect;
}

bool ServerDisplay::showsHost() { return true; }

void ServerDisplay::keepHostName(const std::string& name) {
    if (!menuPages)
        return;
    // The name is set first so that the save that follows includes it.
    menuPages->setPlayerName(name);
    menuPages->saveGeneralOptionsFromCode();
}

}  // namespace quor::gw
