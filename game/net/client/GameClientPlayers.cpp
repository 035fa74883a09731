// The game client's players and replicated objects as the server's events make and remove them, and the
// messages about them: scores, chat and votes.
#include "core/Debug.h"
#include "core/Locale.h"
#include "game/api/GwMenu.h"
#include "game/api/IStreamManagers.h"
#include "game/net/events/ChatEvents.h"
#include "game/net/events/EventFields.h"
#include "game/rules/ObjectTreeUpdates.h"
#include "game/net/events/PlayerEvents.h"
#include "game/net/Vote.h"
#include "game/net/client/ClientShows.h"
#include "game/net/client/GameClient.h"
#include "game/rules/GWPlayer.h"
#include "io/api/INetworkManager.h"
#include "platform/mac/Charsets.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IItemObject.h"
#include "world/api/INetworkable.h"
#include "world/api/IObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerControlObject.h"
#include "world/game/kit/Kit.h"
#include "world/object/ObjectSearch.h"

#include <cstring>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Player names and chat texts are held as Windows-1252 bytes and must be widened before they join
// localized wide text.
std::wstring wide(const std::string& text) { return PSL::WidenWindows1252(text); }

// The result is null when there is no network manager, when the id finds nothing, and when the
// object found is of another kind.
world::IPlayerObject* playerObject(unsigned short networkId) {
    return io::networkManager ? dynamic_cast<world::IPlayerObject*>(io::networkManager->getObject(networkId)) : nullptr;
}

}  // namespace

// The local player is kept apart from the map of remote ones, so both places are searched. Callers
// that hold an int cast it to unsigned char first, which wraps: 256 would look up player 0.
GWPlayer* GameClient::findPlayer(unsigned char playerId) {
    if (mLocalPlayer && mLocalPlayer->getId() == playerId)
        return mLocalPlayer;
    const auto found = mRemotePlayers.find(playerId);
    return found == mRemotePlayers.end() ? nullptr : found->second;
}

// The two branches differ in who makes the player and where it is recorded; the setup after them
// is shared. A failed creation returns before the player is entered anywhere, so findPlayer cannot
// return a half-made one.
void GameClient::handleCreatePlayer(const CreatePlayerEvent& event) {
    const std::string name = fields::textOf(event.mName);
    // A second player under one id would alias or leak the first.
    if (findPlayer(event.mPlayerId) || (!event.mRemote && mLocalPlayer)) {
        debugError() << "Player id " << static_cast<int>(event.mPlayerId) << " created twice; refused";
        return;
    }
    GWPlayer* player = nullptr;
    if (event.mRemote) {
        world::IPlayer* made =
            world::playerManager ? world::playerManager->createPlayer(CID_GWPlayer, name, event.mPlayerId) : nullptr;
        // The manager returns a general player, so the kind is checked first. Only a player of the
        // right kind is adopted into mOwnedPlayers, from which destroyPlayer removes it again.
        player = asGWPlayer(made);
        if (player)
            mOwnedPlayers.adopt(player);
        if (!player) {
            debugError() << "Failed to create remote player " << name << " id " << static_cast<int>(event.mPlayerId);
            return;
        }
        mInfoBuffer.insertString("Player " + name + " joined the game on team " + std::to_string(event.mTeam), false);
        player->setIsRemote(true);
        player->setIsAIPlayer(event.mBot);
        mRemotePlayers[event.mPlayerId] = player;
    } else {
        player = _createPlayer(event.mPlayerId, name);
        if (!player) {
            debugError() << "Failed to create the requested player";
            return;
        }
        mLocalPlayer = player;
        player->setSpawnGroup(0);
        // Only the local player is tied to the connection and acknowledged to the server; a remote
        // player is created without an answer.
        if (mConnection) {
            mConnection->setPlayer(player);
            if (IGameEventManager* events = mConnection->getGameEventManager())
                events->addEvent(CreatePlayerAckEvent(event.mPlayerId));
        }
        player->setIsRemote(false);
        // Score and vote messages later ask the player manager for the local human player, so it
        // has to know this one.
        if (world::playerManager)
            world::playerManager->setLocalHumanPlayer(player);
    }
    reloadBuddyList();
    player->setName(name);
    player->setTeam(event.mTeam);
    player->setSpawnGroup(0);
    // The camera becomes the default camera only if its object is already known here, whereas
    // setVehicle below is given the bare network id.
    if (world::IPlayerObject* camera = playerObject(event.mDefaultCameraNetworkId))
        player->setDefaultCamera(camera);
    // Id 0 names no object.
    if (event.mDefaultCameraNetworkId)
        setVehicle(event.mPlayerId, event.mDefaultCameraNetworkId, true);
    if (event.mDefaultVehicleNetworkId)
        setVehicle(event.mPlayerId, event.mDefaultVehicleNetworkId, true);
    // The kit is handed to the default vehicle, so this must follow the setVehicle calls above,
    // and that vehicle must be a soldier. The kit number is set only when the kit object was
    // found.
    if (event.mRemote && event.mKitNetworkId &&
        world::hasTemplateClass(player->getDefaultVehicle(), world::CID_GWSoldierTemplate))
        if (world::IItemObject* kit = world::getItemObject(playerObject(event.mKitNetworkId))) {
            kit->handlePickup(player, dynamic_cast<world::IPlayerObject*>(player->getDefaultVehicle()));
            player->setKit(event.mKit);
        }
    // The player itself is registered under the id chosen by the server; destroyPlayer takes it
    // out again by its mNetworkId.
    if (io::networkManager)
        io::networkManager->addNetworkable(player, event.mPlayerNetworkId);
}

// The caller has already taken the player out of mRemotePlayers or mLocalPlayer. This part
// announces the departure and releases the network record, the input queue and the ownership; a
// null player gives false and no message.
bool GameClient::destroyPlayer(GWPlayer* player) {
    if (!player)
        return false;
    const std::wstring line = nameAndLocale(player->getName(), "DISCONNECTED");
    mInfoBuffer.insertString(narrowed(line), false);
    showGameInfo(line, 0);
    userDisconnected(player->getId());
    if (io::networkManager && player->mNetworkId)
        io::networkManager->removeObject(player->mNetworkId);
    mInputQueues.erase(player->getId());
    // Ownership goes last, because the steps above still read the name and ids from the player,
    // which may not outlive this call.
    mOwnedPlayers.remove(player);
    return true;
}

// Removing a remote player only shortens the list, while removing the local one also ends the
// session, so that case goes through dropLocalPlayer. False means that the id is unknown.
bool GameClient::destroyPlayer(unsigned char playerId) {
    GWPlayer* player = findPlayer(playerId);
    if (!player)
        return false;
    if (player == mLocalPlayer) {
        dropLocalPlayer();
        return true;
    }
    // The map entry goes first, so that no lookup during the teardown can find the player.
    mRemotePlayers.erase(playerId);
    return destroyPlayer(player);
}

void GameClient::dropLocalPlayer() {
    // The member is cleared before anything else, so findPlayer and the other methods no longer
    // see the player while it is being taken apart.
    GWPlayer* player = std::exchange(mLocalPlayer, nullptr);
    SmartPtr<GWPlayer> held;
    // This extra reference keeps the player alive while the connection, the player manager and
    // destroyPlayer let go of it.
    held.share(player);
    if (mConnection)
        mConnection->setPlayer(nullptr);
    // The manager's entry is cleared only if it still names this player; another one set in the
    // meantime stays.
    if (world::playerManager && world::playerManager->getLocalHumanPlayer() == player)
        world::playerManager->setLocalHumanPlayer(static_cast<world::IPlayer*>(nullptr));
    destroyPlayer(player);
    held.reset();
    // The disconnect is asked for through disconnectAfterPass, since this can run inside an event
    // handler while received packets are still being worked through.
    disconnectAfterPass(kReasonDisconnected);
}

// The object is spawned, given its network id and then switched off. An unknown template or a
// failed spawn returns false before anything has been registered.
bool GameClient::createObject(unsigned int templateId, const Pos3& position, const Vec3& rotation,
    unsigned short networkId) {
    world::IObjectTemplate* objectTemplate =
        world::objectTemplateManager ? world::objectTemplateManager->getTemplate(templateId) : nullptr;
    if (!objectTemplate) {
        debugError() << "Template id " << templateId << " not found";
        return false;
    }
    IObject* object = Game::spawnObject(objectTemplate, position, rotation);
    if (!object)
        return false;
    quor::gw::resetPhysics(object, true);
    // Made here for the server's object: its sleeping state and template values come from the server.
    if (object->mNetworkable)
        object->mNetworkable->mKeepLocalExtras = false;
    // From here on the server's later events can find the object by this id, for a pickup, a
    // player's vehicle or its removal.
    if (io::networkManager)
        io::networkManager->addObject(object, networkId);
    // The weapons in a kit need entries with the network manager as well, and they are added after
    // the kit has its own.
    if (world::hasTemplateClass(object, world::CID_KitTemplate))
        if (auto* kit = dynamic_cast<world::Kit*>(object))
            kit->addWeaponsToNetworkManager();
    if (world::objectManager)
        world::objectManager->setActiveObject(object);
    // Out of the world until its first ghost update brings it in.
    quor::gw::disableGhosting(object, true);
    quor::gw::disableObject(object, true);
    return true;
}

bool GameClient::destroyObjectById(unsigned short networkId) {
    return _destroyObject(io::networkManager ? io::networkManager->getObject(networkId) : nullptr);
}

// An object already destroyed gives false like a null one, so a repeated removal does no harm.
// Otherwise its seat, its network entries and finally the object itself are given up, in that
// order.
bool GameClient::_destroyObject(IObject* object) {
    if (!object || object->isObjectDestroyed())
        return false;
    // If the object is the occupant of the control object above it, it is made to leave first;
    // otherwise that control would go on naming a destroyed occupant. An object that is merely
    // attached there skips this.
    if (IObject* above = object->getParent() ? world::getPlayerControlObject(object->getParent()) : nullptr)
        if (auto* control =
                static_cast<world::IPlayerControlObject*>(above->queryInterface(world::IID_IPlayerControlObject));
            control && control->getOccupingObject() == object)
            control->exit(false);
    // The ghost manager and the network manager both know the object by its id, and both must
    // forget it before destroy(), or a later lookup could reach a dead object.
    if (object->mNetworkable) {
        const unsigned short networkId = object->mNetworkable->mNetworkId;
        if (mConnection && mConnection->getGhostManager())
            mConnection->getGhostManager()->removeGhostable(networkId);
        if (io::networkManager)
            io::networkManager->removeObject(networkId);
    }
    object->destroy();
    return true;
}

// Local code may destroy only what exists on this client alone. An object with a network record is
// left in place, and its removal comes by id through destroyObjectById.
void GameClient::destroyObject(IObject* object) {
    if (object && !object->mNetworkable)
        _destroyObject(object);
}

void GameClient::handlePickup(int playerId, unsigned short itemNetworkId) {
    GWPlayer* player = findPlayer(static_cast<unsigned char>(playerId));
    if (!player)
        return;
    world::IItemObject* item =
        world::getItemObject(io::networkManager ? io::networkManager->getObject(itemNetworkId) : nullptr);
    if (!item) {
        debugError() << "Handle Pickup Failed";
        return;
    }
    // The item goes to whatever the player controls at this moment, unlike the kit in
    // handleCreatePlayer, which goes to the default vehicle.
    item->handlePickup(player, dynamic_cast<world::IPlayerObject*>(player->getVehicle()));
}

// The message kind selects the effect, and playerId names the one who acted or died. If that id
// finds nobody, the message is dropped whatever its kind.
void GameClient::handleScoreMessage(int kind, int playerId, int otherId, unsigned int templateId) {
    GWPlayer* player = findPlayer(static_cast<unsigned char>(playerId));
    if (!player)
        return;
    world::IPlayer* local = world::playerManager ? world::playerManager->getLocalHumanPlayer() : nullptr;
    const std::wstring name = wide(player->getName());
    switch (kind) {
    case 0:
    case 2:
        // The menu's code joins kind and team: kind 0 gives 2 for team 1 and 3 for any other team,
        // and kind 2 gives 4 and 5.
        if (gwMenu)
            gwMenu->captureTheFlag((kind == 0 ? 2 : 4) + (player->getTeam() == 1 ? 0 : 1), player);
        break;
    case 3: {
        GWPlayer* victim = findPlayer(static_cast<unsigned char>(otherId));
        if (!victim)
            break;
        victim->setIsAlive(false);
        // This text key stands in when the template id finds no template; otherwise the template's
        // own name is the key to translate.
        std::string weapon = "DEFAULT_KILL_TEXT";
        if (world::objectTemplateManager)
            if (world::IObjectTemplate* used = world::objectTemplateManager->getTemplate(templateId))
                weapon = used->getName();
        const std::wstring message =
            name + L" [" + locale.getWideLocale(weapon) + L"] " + wide(victim->getName());
        mInfoBuffer.insertString(narrowed(message), false);
        if (gwMenu) {
            gwMenu->outputKillMessage(message, player, player->getTeam());
            if (victim == local)
                gwMenu->outputLocalKillMessage(message);
        }
        break;
    }
    case 4:
    case 5:
    case 6: {
        // The three kinds share two halves: 4 writes a line and marks the player dead, 5 only
        // marks the player dead, and 6 only writes a line.
        if (kind != 5) {
            const std::wstring message = nameAndLocale(player->getName(), kind == 4 ? "DEATH" : "TEAM_KILL");
            mInfoBuffer.insertString(narrowed(message), false);
            if (gwMenu) {
                gwMenu->outputKillMessage(message, player, 0);
                // The large local message is for the one who died: the player itself for kind 4,
                // the player under otherId for kind 6.
                GWPlayer* shown = kind == 4 ? player : findPlayer(static_cast<unsigned char>(otherId));
                if (shown && shown == local)
                    gwMenu->outputLocalKillMessage(message);
            }
        }
        if (kind != 6) {
            player->setIsAlive(false);
            // Only the local player's own death opens the spawn menu; for a remote player just the
            // alive flag changes.
            if (player == mLocalPlayer)
                openSpawnMenu();
        }
        break;
    }
    case 7:
        player->setIsAlive(true);
        break;
    default:
        break;
    }
}

void GameClient::handleChatMessage(const ChatMessage& message) {
    // The text field may be filled to its last byte with no closing zero, so the search for the
    // end is bounded by the field's size.
    const std::string text(message.mText.data(), strnlen(message.mText.data(), message.mText.size()));
    std::wstring line;
    // A negative id means that there is no sender. It must be tested before the cast, which would
    // turn -1 into 255 and could find a real player.
    GWPlayer* sender = message.mPlayerId >= 0 ? findPlayer(static_cast<unsigned char>(message.mPlayerId)) : nullptr;
    if (message.mServerMessage) {
        if (gwMenu)
            gwMenu->outputServerMessage(text);
    } else if (!sender || message.mFromServer) {
        // Text without a known sender, or marked as coming from the server, is shown bare, with no
        // name and with team 0.
        line = wide(text);
        if (gwMenu)
            gwMenu->outputChatMessage(line, nullptr, 0);
    } else {
        line = wide(sender->getName());
        // A team line carries a translated tag between name and text, as in "name [tag]: text",
        // while a public line is just "name: text".
        if (message.mTarget == STTeam) {
            if (sender->getTeam() == 1)
                line += L" [" + locale.getWideLocale("TEAM_CHAT_AXIS") + L"]: ";
            else if (sender->getTeam() == 2)
                line += L" [" + locale.getWideLocale("TEAM_CHAT_ALLIES") + L"]: ";
        } else {
            line += L": ";
        }
        line += wide(text);
        if (gwMenu)
            gwMenu->outputChatMessage(line, sender, sender->getTeam());
    }
    mInfoBuffer.insertString(narrowed(line), false);
}

// A map vote keeps a table of choices that is shown with each event; every other kind is shown
// from the event alone.
void GameClient::handleVoteEvent(const VoteEvent& event) {
    if (event.mKind == Vote::kMap) {
        // State 0 begins a new vote, so the old choices are wiped before this event's own choice
        // is stored.
        if (event.mState == 0)
            std::fill(getMapVotes(), getMapVotes() + kMapVoteCount, 0);
        // Each voter has one slot, so voting again replaces the earlier choice instead of adding
        // to it.
        getMapVotes()[event.mVoterId] = event.mChoice;
        showVote(event, getMapVotes());
        return;
    }
    // A team kick is the business of the voter's team.
    if (event.mKind == Vote::kKickTeamPlayer) {
        GWPlayer* local = asGWPlayer(world::playerManager ? world::playerManager->getLocalHumanPlayer() : nullptr);
        GWPlayer* voter = findPlayer(event.mVoterId);
        // The event is hidden only when both players are known and their teams differ. If either
        // is unknown, the vote is shown.
        if (local && voter && local->getTeam() != voter->getTeam())
            return;
    }
    showVote(event, nullptr);
}

}  // namespace quor::gw
