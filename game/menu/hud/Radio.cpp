/*
 * Turns radio key presses into team and local messages, sends them through the client or server,
 * and shows and voices messages for the local player. A key press opens a page or picks a message,
 * which is first adapted to the player's situation, then checked for flooding and sent. Output
 * methods build the chat line, flash the sender on the map and play the sound. Control-point
 * messages depend on a list of object ids made once per level; NumberOfControlPoints is -1 until
 * it exists, and nothing is shown before that.
 */
#include "game/menu/hud/Radio.h"

#include <cstdio>

#include "core/Locale.h"
#include "game/api/GwMenu.h"
#include "game/api/IGame.h"
#include "game/api/IGameClient.h"
#include "game/api/IGameServer.h"
#include "game/api/IMenuPages.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/hud/LocalPlayer.h"
#include "game/menu/hud/SpawnInterface.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "game/menu/widgets/MenuVariables.h"
#include "game/rules/GWPlayer.h"
#include "menu/RefData.h"
#include "menu/ValueData.h"
#include "menu/api/RadioMessage.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/ObjectKindCast.h"
#include "world/game/GameObjectTypes.h"
#include "world/game/controlpoint/ControlPoint.h"
#include "world/game/soldier/GWSoldier.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"

namespace quor::gw::menu {

namespace {

// RadioCategory is 0 when the menu is closed, this value for the list of pages, and 1 to 7 for an
// open page.
constexpr int kCategoryList = 8;
// send() refuses once the count is above this, so seven messages in quick succession pass and the
// eighth is held back.
constexpr int kFloodCount = 6;
constexpr float kQuietSeconds = 4.0f;
constexpr int kRadioKeyEntry = 69;
constexpr int kDefendSound = 22, kAttackSound = 21;
constexpr int kMedicKit = 3, kEngineerKit = 4;
// What the map node's flash list is given with a sender (nothing sets the root's value it would come from).
constexpr float kFlashTime = 0.0f;

GWPlayer* aliveLocalPlayer() {
    GWPlayer* player = localGamePlayer();
    return player && player->getIsAlive() ? player : nullptr;
}

// Decides which translate and send pair a picked number goes through; a number outside these
// ranges is handled as a local message.
bool isTeamMessage(int message) {
    return message <= RMControlPoint7 || message == RMControlPointAuto ||
           (message >= RMGoForEnemyFlag && message <= RMProtectFlagCarrier);
}

tal2::world::ControlPoint* asControlPoint(tal2::world::IObject* object) {
    return tal2::world::objectOfKind<tal2::world::ControlPoint>(object, tal2::world::CID_ControlPointTemplate);
}

// Null for a null object or one whose template is not a control point's, so callers can pass
// unchecked objects.
const tal2::world::ControlPointSettings* pointSettings(tal2::world::IObject* object) {
    const auto* t = object ? dynamic_cast<const tal2::world::ControlPointTemplate*>(object->getTemplate()) : nullptr;
    return t ? &t->controlPointSettings() : nullptr;
}

// Enough for comparing which point is nearer, so the square root is left out.
float squaredDistance(const tal2::Vec3& a, const tal2::Vec3& b) {
    const tal2::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

// The vehicle's category as a player control object, or -1.
int vehicleCategory(tal2::world::IObject* vehicle) {
    if (!vehicle || !vehicle->queryInterface(tal2::world::IID_IPlayerControlObject))
        return -1;
    const auto* t = dynamic_cast<const tal2::world::PlayerControlObjectTemplate*>(vehicle->getTemplate());
    return t ? t->mVehicleCategory : -1;
}

// Without a root nothing counts as ignored, and callers may pass null to both tests.
bool ignoreText(GwMenu* root) { return root && root->getIgnoreRadioText(); }
bool ignoreAudio(GwMenu* root) { return root && root->getIgnoreRadioAudio(); }

// The local player's own messages do not flash on the map.
void flash(GwMenu* root, GWPlayer& sender) {
    if (&sender == localGamePlayer())
        return;
    if (IMenuMapNode* map = root ? root->getMapPictureNode() : nullptr)
        map->addPlayerToFlashList(sender.getId(), kFlashTime);
}

}  // namespace

bool Radio::registerMenuData() {
    using vyne::IntRefData;
    MenuPublisher publish(*mSystem);
    publish.data<vyne::BoolRefData>("Radio", "ShowRadioIcons", &ShowRadioIcons);
    publish.data<IntRefData>("Radio", "RadioMessage", &RadioMessage);
    publish.data<IntRefData>("Radio", "RadioCategory", &RadioCategory);
    publish.data<IntRefData>("Radio", "NumberOfControlPoints", &NumberOfControlPoints);
    publish.data<vyne::FloatRefData>("Radio", "CurrentTimeOut", &CurrentTimeOut);
    publish.data<IntRefData>("Radio", "RadioGameMode", &RadioGameMode);
    publish.data<IntRefData>("Radio", "RadioIconType", &RadioIconType);
    char name[48];
    for (int i = 0; i < kKeys; ++i) {
        std::snprintf(name, sizeof name, "RadioKey%d", i + 1);
        // The returned data is kept so that updateRadioKeys() can replace the text later; the
        // names count from 1 while the arrays count from 0.
        m_radioKeyData[i] = publish.data<vyne::WstringData>("Radio/Key", name, m_radioKeys[i].c_str());
    }
    for (int i = 0; i < kControlPoints; ++i) {
        std::snprintf(name, sizeof name, "ControlPointCoordinate%d", i + 1);
        m_controlPointData[i] =
            publish.data<vyne::WstringData>("Radio/ControlPoint", name, m_controlPointNames[i].c_str());
    }
    publish.data<IntRefData>("Radio", "TextType", &TextType);
    return true;
}

bool Radio::registerMenuFunctions() {
    MenuPublisher publish(*mSystem);
    // The cast selects the form without parameters, which the menu can call.
    publish.function("Radio", "SendRadioMessage", this, static_cast<bool (Radio::*)()>(&Radio::sendRadioMessage));
    publish.function("Radio", "SendLocalMessage", this, &Radio::sendLocalMessage);
    publish.function("Radio", "TimeOutCommandInterface", this, &Radio::timeOutCommandInterface);
    return true;
}

// From closed, a key opens its page directly and the last key opens the list; from the list, a key
// opens its page and the last key closes. On a page a key picks a message. For example, from
// closed, key 3 opens page 3 and key 2 then picks 2 + 14 = 16.
void Radio::handleRadioInput(int key) {
    if (mReach.pages && mReach.pages->isShowingLoadingText())
        return;
    if (key < 1 || key > kKeys)
        return;
    if (RadioCategory == 0 || RadioCategory == kCategoryList) {
        const bool fromClosed = RadioCategory == 0;
        if (key == kKeys) {
            RadioCategory = fromClosed ? kCategoryList : 0;
            // Remembers where the page was opened from, for the place to go back to after a
            // message.
            m_returnToClosed = !fromClosed;
        } else {
            RadioCategory = key;
            m_returnToClosed = fromClosed;
        }
        return;
    }
    // Cleared first, so a key without a message leaves no earlier message standing in the menu
    // variable.
    RadioMessage = RMNone;
    const int message = key == kKeys ? RMNone : pageMessage(RadioCategory, key);
    if (message != RMNone) {
        RadioMessage = message;
        if (isTeamMessage(message)) {
            // Translation rewrites RadioMessage in place and sending reads it, so this order
            // matters.
            translateRadioMessage();
            sendRadioMessage();
        } else {
            translateLocalMessage();
            sendLocalMessage();
        }
    }
    // Reached also when the key gave no message, so the last key leaves a page without sending.
    RadioCategory = restingCategory();
    CurrentTimeOut = 0.0f;
}

// Maps a page and key to a message number, or RMNone where the key has no entry. The offsets rely
// on the numbering of the message enumeration and must change with it.
int Radio::pageMessage(int page, int key) const {
    switch (page) {
    case 1:
        return key <= 2 ? key : RMNone;
    case 2:
        return key + 7;
    case 3:
        return key + 14;
    case 4:
        if (RadioGameMode == 1 || RadioGameMode == 3) {
            if (key == 4)
                return RMControlPointAuto;
            // Key 4 is the automatic call, so later keys shift down by one: key 3 gives 24 and key
            // 5 gives 25. The test after it drops keys for points beyond the listed count.
            const int message = key < 4 ? key + 21 : key + 20;
            return message < NumberOfControlPoints + RMControlPoint1 ? message : RMNone;
        }
        if (RadioGameMode == 2)
            return key >= 4 ? key + 51 : RMNone;
        return RMNone;
    case 5:
        return key >= 3 && key <= 6 ? key + 26 : RMNone;
    case 6:
        return key + 35;
    case 7:
        return key + 42;
    default:
        return RMNone;
    }
}

// Replaces the automatic call by the number of the nearest listed point, measured from whatever
// the player controls, vehicle or soldier. With no list or no point found the number stays
// automatic, and send() drops it.
void Radio::translateRadioMessage() {
    GWPlayer* player = aliveLocalPlayer();
    if (!player || RadioMessage != RMControlPointAuto || NumberOfControlPoints == -1 || !player->getVehicle())
        return;
    const tal2::Vec3 at = player->getVehicle()->getAbsolutePosition();
    int nearest = -1;
    float nearestDistance = 0.0f;
    for (int i = 0; i < static_cast<int>(mControlPointIds.size()); ++i) {
        tal2::world::IObject* point = listedControlPoint(i);
        if (!point)
            continue;
        const float distance = squaredDistance(point->getAbsolutePosition(), at);
        // The strict comparison keeps the earlier point when two are equally far.
        if (nearest == -1 || distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    // List index and message number run in step: index 2 becomes RMControlPoint1 + 2.
    if (nearest != -1)
        RadioMessage = RMControlPoint1 + nearest;
}

// Changes the wording for a living player inside a vehicle; on foot the player's vehicle is the
// default one and the message stays. A call for a medic from inside a vehicle becomes a call for
// repairs.
void Radio::translateLocalMessage() {
    GWPlayer* player = aliveLocalPlayer();
    if (!player)
        return;
    tal2::world::IObject* vehicle = player->getVehicle();
    const bool onFoot = vehicle == player->getDefaultVehicle();
    if (onFoot)
        return;
    switch (RadioMessage) {
    case RMLocalStickTogether:
        RadioMessage = RMLocalGetIn;
        break;
    case RMLocalTakeCover:
        if (vehicleCategory(vehicle) == tal2::world::VCAir)
            RadioMessage = RMLocalCheckYourSix;
        break;
    case RMLocalBailOut:
        if (vehicleCategory(vehicle) == tal2::world::VCSea)
            RadioMessage = RMLocalAbandonShip;
        break;
    case RMLocalMedic:
        RadioMessage = RMLocalNeedRepairs;
        break;
    default:
        break;
    }
}

bool Radio::send(bool team) {
    // A number that means nothing of this kind, an automatic control-point call that found no point, or a
    // point no longer listed has no text or sound to be heard by: it is not sent.
    const RadioMessageInfo info = radioMessageInfo(RadioMessage);
    if (info.kind != (team ? RadioMessageInfo::Team : RadioMessageInfo::Local) || RadioMessage == RMControlPointAuto)
        return true;
    if (RadioMessage >= RMControlPoint1 && RadioMessage <= RMControlPoint7 &&
        !listedControlPoint(RadioMessage - RMControlPoint1))
        return true;
    // A refused attempt also restarts the quiet time, so pressing on keeps the block in place
    // until four seconds pass without a try.
    if (m_sentCount > kFloodCount && m_clock - m_lastSentTime < kQuietSeconds) {
        m_lastSentTime = m_clock;
        return true;
    }
    GWPlayer* player = localGamePlayer();
    ++m_sentCount;
    m_lastSentTime = m_clock;
    auto* client = game ? static_cast<IGameClient*>(game->queryInterface(IID_IGameClient)) : nullptr;
    auto* server = game ? static_cast<IGameServer*>(game->queryInterface(IID_IGameServer)) : nullptr;
    bool sent = false;
    // The client route comes first; the server is addressed directly only when there is no client
    // and a local player exists.
    if (client) {
        if (team)
            client->radioMessage(RadioMessage);
        else
            client->localMessage(RadioMessage);
        sent = true;
    } else if (server && player) {
        server->radioMessage(player->getId(), RadioMessage, team);
        sent = true;
    }
    // The sender's own line and sound are put out here, once the message has been handed over.
    if (sent && player) {
        if (team)
            outputRadioMessage(player, RadioMessage);
        else
            outputLocalMessage(player, RadioMessage);
    }
    return true;
}

// After more than four quiet seconds the count falls by one on each call, not by one per four
// seconds. At zero the clock is held at 0, so the first message of a new series is stamped 0.
void Radio::updateRadioMessageTime(float frameTime) {
    m_clock += frameTime;
    if (m_clock - m_lastSentTime > kQuietSeconds)
        --m_sentCount;
    if (m_sentCount <= 0) {
        m_clock = 0.0f;
        m_sentCount = 0;
    }
}

// Gives the sender as a player only if the message may be shown: sender and local player alive,
// points listed, sender not ignored. A non-null result therefore also guarantees a local player,
// which outputLocalMessage() relies on.
GWPlayer* Radio::showable(tal2::world::IPlayer* sender) const {
    GWPlayer* player = asGWPlayer(sender);
    if (!player || !player->getIsAlive() || NumberOfControlPoints == -1 || !aliveLocalPlayer())
        return nullptr;
    if (mReach.root && mReach.root->isInIgnoreList(player->getId()))
        return nullptr;
    return player;
}

// Builds the line as "[square] name: text!", where a point call's text is the point's name in
// brackets and the word for defend or attack. The text and audio switches act separately, and the
// map flash depends on neither.
void Radio::outputRadioMessage(tal2::world::IPlayer* sender, int message) {
    relistIfLevelChanged();
    const RadioMessageInfo info = radioMessageInfo(message);
    GWPlayer* player =
        info.kind == RadioMessageInfo::Team && message != RMControlPointAuto ? showable(sender) : nullptr;
    if (!player)
        return;
    std::wstring line = stringToWideString(player->getName()) + L": ";
    tal2::Vec3 position;
    int sound = info.sound;
    if (message >= RMControlPoint1 && message <= RMControlPoint7) {
        tal2::world::ControlPoint* point = asControlPoint(listedControlPoint(message - RMControlPoint1));
        if (!point)
            return;
        position = point->getAbsolutePosition();
        const tal2::world::ControlPointSettings* settings = pointSettings(point);
        line += L" [" + tal2::locale.getWideLocale(settings ? settings->controlPointName : std::string()) + L"] ";
        // Judged by the sender's team, not the listener's: a point the sender's side holds gives
        // defend, another gives attack.
        const bool held = point->getTeam() == player->getTeam();
        line += tal2::locale.getWideLocale(held ? "RADIO_DEFEND" : "RADIO_ATTACK");
        sound = held ? kDefendSound : kAttackSound;
    } else {
        if (tal2::world::IObject* vehicle = player->getVehicle())
            position = vehicle->getAbsolutePosition();
        line += tal2::locale.getWideLocale(info.textKey);
    }
    const std::string square = mReach.root ? mReach.root->getCoordinate(position) : std::string();
    line = stringToWideString("[" + square + "] ") + line + L"!";
    if (mReach.root && !ignoreText(mReach.root))
        mReach.root->outputRadioMessage(line, player, player->getTeam());
    flash(mReach.root, *player);
    if (mReach.root && !ignoreAudio(mReach.root))
        mReach.root->playRadio(sound);
}

// The line is shown only to the sender's team, while the voice comes from the sender's soldier and
// does not depend on the team.
void Radio::outputLocalMessage(tal2::world::IPlayer* sender, int message) {
    relistIfLevelChanged();
    const RadioMessageInfo info = radioMessageInfo(message);
    GWPlayer* player = info.kind == RadioMessageInfo::Local ? showable(sender) : nullptr;
    if (!player)
        return;
    GWPlayer* local = localGamePlayer();
    const std::string language = game ? game->getTeamSkin(player->getTeam()) : std::string();
    const std::wstring line = stringToWideString(player->getName() + ": ") + tal2::locale.getWideLocale(info.textKey);
    const bool localIsSoldier = tal2::world::objectOfKind<tal2::world::GWSoldier>(local->getDefaultVehicle(),
                                    tal2::world::CID_GWSoldierTemplate) != nullptr;
    const int kit = mSpawn ? mSpawn->GameKit : -1;
    // Marks the caller only for a listener who can help: a medic kit for a medic call, an engineer
    // kit for repairs. Without the spawn interface the kit is -1 and matches neither.
    if (local != player && localIsSoldier) {
        if (message == RMLocalMedic && kit == kMedicKit)
            player->setCallForMedic(true);
        else if (message == RMLocalNeedRepairs && kit == kEngineerKit)
            player->setCallForEngineer(true);
    }
    if (player->getTeam() == local->getTeam() && mReach.root && !ignoreText(mReach.root))
        mReach.root->outputRadioMessage(line, player, player->getTeam());
    flash(mReach.root, *player);
    auto* soldier = tal2::world::objectOfKind<tal2::world::GWSoldier>(player->getDefaultVehicle(),
        tal2::world::CID_GWSoldierTemplate);
    if (!soldier)
        return;
    const auto voice = static_cast<tal2::world::SoldierVoice::RadioVoice>(info.sound);
    if (!ignoreAudio(mReach.root))
        soldier->voice().playVoice(voice);
    // The hand sign and lip movement are used only on foot, when the soldier itself is what the
    // player controls.
    if (player->getVehicle() == player->getDefaultVehicle())
        soldier->voice().speakLine(info.handSign, getLipSync(language, message));
}

// Opening saves the icons' visibility and returns the menu to its resting category; closing puts
// the saved visibility back.
void Radio::activateSpawnMenu(bool open) {
    if (open) {
        m_savedVisible = ShowRadioIcons;
        RadioCategory = restingCategory();
    } else {
        ShowRadioIcons = m_savedVisible;
    }
}

// Does nothing once a list exists, so it can be called repeatedly. Points that cannot change team
// are left out, and a level with none left gives a count of 0, which still counts as listed.
void Radio::initControlPointCoordinates() {
    relistIfLevelChanged();
    if (NumberOfControlPoints != -1 || !tal2::world::objectManager)
        return;
    mControlPointIds.clear();
    for (tal2::world::IObject* object : tal2::world::objectManager->getControlPointVector()) {
        const tal2::world::ControlPointSettings* settings = pointSettings(object);
        if (!settings || settings->unableToChangeTeam)
            continue;
        // The messages and the menu's entries name seven points; the rest are not listed.
        if (static_cast<int>(mControlPointIds.size()) == kControlPoints)
            break;
        const int i = static_cast<int>(mControlPointIds.size());
        m_controlPointNames[i] =
            set(*mSystem, m_controlPointData[i], tal2::locale.getWideLocale(settings->controlPointName));
        // The id's place in the list matches the name slot and the message offset, so all three
        // must be filled together.
        mControlPointIds.push_back(object->mId);
    }
    NumberOfControlPoints = static_cast<int>(mControlPointIds.size());
    mListedLevel = mReach.host ? mReach.host->getCurrentLevel() : std::string();
}

// Renews an existing list when the host reports another level; a list not yet made is left to
// initControlPointCoordinates().
void Radio::relistIfLevelChanged() {
    if (NumberOfControlPoints == -1 || !mReach.host || mReach.host->getCurrentLevel() == mListedLevel)
        return;
    // Must be -1 before the call below, which otherwise returns at once. It also ends the
    // recursion, since that method calls back here first.
    NumberOfControlPoints = -1;
    mControlPointIds.clear();
    initControlPointCoordinates();
}

// Looks the object up by id on each call, so a point that is gone gives null instead of a stale
// pointer. The second grid is tried when the first does not hold it.
tal2::world::IObject* Radio::listedControlPoint(int index) const {
    if (index < 0 || index >= static_cast<int>(mControlPointIds.size()) || !tal2::world::objectManager)
        return nullptr;
    const unsigned int id = mControlPointIds[index];
    if (tal2::world::IObject* point = tal2::world::objectManager->getObjectFromGrid(id))
        return point;
    return tal2::world::objectManager->getObjectFromNoCollisionGrid(id);
}

// Asks for the key names only after m_keysChanged was set, then lowers it, so other calls cost one
// test.
void Radio::updateRadioKeys() {
    if (!m_keysChanged)
        return;
    for (int i = 0; i < kKeys; ++i) {
        const std::wstring name =
            mReach.pages ? mReach.pages->getKeyStringFromIndex(kRadioKeyEntry + i) : std::wstring();
        m_radioKeys[i] = set(*mSystem, m_radioKeyData[i], name);
    }
    m_keysChanged = false;
}

}  // namespace quor::gw::menu
