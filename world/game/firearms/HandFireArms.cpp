/*
 * Carries a firearm through pickup, selection, putting away and dropping. Selecting it only
 * prepares the weapon: it stays deaf to triggers until a posted enable message arrives shortly
 * afterwards. Putting it away clears its timers and records the time, from which the next
 * selection works out how far a self-refilling weapon has filled. The soldier at the root of the
 * object tree supplies the stance that scales its deviation.
 */
#include "world/game/firearms/HandFireArms.h"

#include "game/api/SimulationRate.h"
#include "io/file/System.h"
#include "world/api/IAuthority.h"
#include "world/api/IItemContainer.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerObject.h"
#include "world/api/ISoundObject.h"
#include "world/game/GameObjectQueries.h"
#include "world/game/item/Item.h"
#include "world/game/soldier/GWSoldier.h"
#include "world/object/ObjectTree.h"

#include <cmath>
#include <new>

namespace quor::tal2::world {

namespace {

// A refilling weapon's charge: its magazine kind.
constexpr int kRefillingType = 1;
constexpr float kEnableMessageDelay = 0.1f;

}  // namespace

HandFireArms::HandFireArms(const HandFireArmsTemplate* objectTemplate)
    : RefCountedExtends(objectTemplate), mItemType(objectTemplate->handSettings().itemType),
      mDisableTime(io::exactTime()) {
    // Put away until the carrier selects it.
    mDisabled = true;
}

// Being noexcept, it makes a new expression yield null when memory runs out, without running the
// constructor, so the result must be checked.
void* HandFireArms::operator new(std::size_t size) noexcept { return ::operator new(size, std::nothrow); }

void HandFireArms::operator delete(void* p) noexcept { ::operator delete(p); }

const HandFireArmsTemplate* HandFireArms::getHandFireArmsTemplate() const {
    return static_cast<const HandFireArmsTemplate*>(getFireArmsTemplate());
}

void HandFireArms::handlePickup(IPlayer* player, IPlayerObject* carrier) {
    mOwnerId = player ? player->getId() : -1;
    if (IItemContainerObject* container = itemSlotsOf(carrier))
        container->addItem(this, -1);
}

// A reload is abandoned without its finishing step, while a shot in progress is completed through
// fireFinished.
void HandFireArms::handleDrop(IPlayer*, IPlayerObject* carrier) {
    timeToReloadFinished() = 0.0f;
    if (timeToFireFinished() > 0.0f)
        fireFinished();
    mOwnerId = -1;
    if (IItemContainerObject* container = itemSlotsOf(carrier))
        container->removeItem(this);
}

int HandFireArms::getItemIndex() { return getHandFireArmsTemplate()->handSettings().itemIndex; }

bool HandFireArms::enable() {
    const HandFireArmsTemplate* t = getHandFireArmsTemplate();
    if (mEnabled)
        return false;
    if (t->handSettings().cantSelectWhenNoAmmo && getTotalAmmo() == 0)
        return false;
    if (t->fireArmsSettings().altFireOnce)
        setInhibtAltFire(true);
    // Treats the trigger as held, so a button pressed during the change does not fire the new
    // weapon.
    if (t->fireArmsSettings().fireOnce) {
        mFireHeld = true;
        mLastFireMessageTime = mClock;
    }
    if (t->fireArmsSettings().velocityDependentOnHeat)
        mHeat = 0.0f;
    mEnabled = true;
    mFirePressed = false;
    mSoundFirePressed = false;
    // A hide countdown cut short by the change would leave the child disabled, so it is ended and
    // the child enabled here.
    if (mHideTimer > 0.0f) {
        mHideTimer = 0.0f;
        if (IObject* shown = getChild())
            shown->updateFlags(0, OFIsDisabled);
    }
    mFireDelayTimer = t->fireArmsSettings().fireDelay;
    // Clearing OFIsDisabled below brings the object back, but this flag still blocks messages
    // until kFireArmsEnable resets it.
    mDisabled = true;
    updateFlags(0, OFIsDisabled | OFHasUpdate);
    mNextBarrel = 0;
    if (t->fireArmsSettings().type == kRefillingType)
        refillForTimeAway();
    // The weapon fires again once the enable message arrives.
    if (objectManager)
        objectManager->postMessage(this, kFireArmsEnable, kEnableMessageDelay);
    return true;
}

void HandFireArms::refillForTimeAway() {
    std::vector<int>& list = mags();
    if (list.empty())
        return;
    const FireArmsSettings& s = armsSettings();
    const double away = io::exactTime() - mDisableTime;
    // Rounds come from ticks per second times rounds per tick times seconds away: 30 * 2 * 1.5
    // gives 90, so a count of 10 with a magSize of 50 ends at 50. The test for a positive amount
    // below keeps a clock that went backwards from removing rounds.
    const double gathered = std::floor(static_cast<double>(gw::g_simulationFps) * s.reloadTime * away);
    // In double: a long time away must not overflow the count.
    const double filled = static_cast<double>(list.front()) + (gathered > 0.0 ? gathered : 0.0);
    list.front() = filled > s.magSize ? s.magSize : static_cast<int>(filled);
}

// OFIsDisabled must be set before setZoom(false), which then restores the view at once; easing
// needs frame updates.
void HandFireArms::disable() {
    if (!mEnabled)
        return;
    if (armsSettings().velocityDependentOnHeat)
        mHeat = 0.0f;
    mEnabled = false;
    updateFlags(OFIsDisabled, OFHasUpdate);
    mDisabled = true;
    mNextBarrel = 0;
    timeToReloadFinished() = 0.0f;
    timeToFireFinished() = 0.0f;
    setZoom(false);
    if (ISoundObject* sound = getSoundObject())
        sound->stop();
    mDisableTime = io::exactTime();
}

GWSoldier* HandFireArms::holder() const {
    IObject* root = getRootParent(static_cast<const IObject*>(this));
    // By the class as well: stand-ins of the soldier's class hold weapons too.
    return hasTemplateClass(root, CID_GWSoldierTemplate) ? dynamic_cast<GWSoldier*>(root) : nullptr;
}

float HandFireArms::stanceModifier(const GWSoldier& soldier) const {
    const StanceModifier& modifier = getHandFireArmsTemplate()->handSettings().devMod;
    // Any pose other than 0 and 1 counts as lying.
    switch (soldier.body().getPose()) {
    case 0:
        return modifier.standing;
    case 1:
        return modifier.crouching;
    default:
        return modifier.lying;
    }
}

float HandFireArms::getDevMod() {
    const GWSoldier* soldier = holder();
    return soldier ? stanceModifier(*soldier) : 1.0f;
}

void HandFireArms::checkIfToTriggerRefillSound() {
    const int total = getTotalAmmo();
    // The remembered total is not lowered here: with 60 remembered, a total of 40 does nothing,
    // while 90 triggers the event and is stored.
    if (total <= mLastTotalAmmo)
        return;
    IPlayer* player = playerManager ? playerManager->getPlayerFromId(mOwnerId) : nullptr;
    if (authority && player)
        authority->triggerSpecialGameEvent(player, 0);
    mLastTotalAmmo = total;
}

}  // namespace quor::tal2::world
