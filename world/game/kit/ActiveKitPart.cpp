/*
 * Drives a kit part that is switched on and fires bursts, with heat, effects, sound and
 * acceleration following its state. There are two ways in: update works the state out from a
 * player's input, while simpleUpdate plays out a state given through setCurrentState. Both use
 * burst, passive and showBlocked, then cool. The sound state is kept apart from the state so that
 * a patch starts on a change and not at each tick. Heat of 1 or more blocks the part until cooling
 * brings it below 1.
 */
#include "world/game/kit/ActiveKitPart.h"

#include "io/api/Input.h"
#include "sound/api/IPerformance.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/ISoundObject.h"
#include "world/game/GameObjectQueries.h"
#include "world/object/ObjectPools.h"
#include "world/object/ObjectPredicator.h"
#include "world/object/ObjectTree.h"

namespace quor::tal2::world {

static_assert(sizeof(ActiveKitPart) <= kObjectBlockSize, "an active kit part must fit a block of the object pool");

namespace {

// The burst timer runs down by one tick's time.
constexpr float kTickTime = 0.0333f;
// How far above the soldier a ceiling stops a burst.
const Vec3 kRoomForJump(0, 5, 0);

// Cast to TemplateMessage when sent to the child objects, so the numbers matter and not just the
// names.
enum EffectMessage { EffectOff = 0, EffectOn = 1 };

// Neither no input (PINone) nor an unknown one (-1) is ever pressed.
bool pressed(const io::PlayerInput& input, io::PlayerInputMap id) { return input.testInput(id); }

}  // namespace

ActiveKitPart* asActiveKitPart(IObject* object) {
    return object ? static_cast<ActiveKitPart*>(object->answeringPart(partTag<ActiveKitPart>())) : nullptr;
}

bool hasRoomForJump(const Vec3& position, IObject* object) {
    // With no object manager nothing can be hit, so there counts as being room.
    if (!objectManager)
        return true;
    ObjectAbovePredicator above(OFIsRoot | OFHasCollision, object ? getRootParent(object) : nullptr);
    IObject* hit = nullptr;
    Vec3 point, normal;
    int unused = 0;
    return !objectManager->intersectLine(hit, point, normal, unused, Pos3(position), kRoomForJump, &above);
}

// A part without an activater starts Blocked, which update can leave by itself. Starting
// SwitchedOff would hold it there for good, as its switch is never pressed.
ActiveKitPart::ActiveKitPart(const ActiveKitPartTemplate* objectTemplate)
    : KitPart(objectTemplate), mTemplate(objectTemplate),
      mState(objectTemplate->activeSettings().activater == io::PINone ? Blocked : SwitchedOff) {}

void ActiveKitPart::init() {
    KitPart::init();
    const std::string& effectName = mTemplate->activeSettings().defaultEffectTemplate;
    if (!effectName.empty() && objectTemplateManager) {
        const IObjectTemplate* effectTemplate = objectTemplateManager->getTemplate(effectName);
        for (ICompositeObject* child = mChild; child && effectTemplate; child = child->getSibling()) {
            // Compared by template and not by name; the first matching child becomes the active
            // effect. If none matches, mActiveEffect stays null.
            if (child->getTemplate() == effectTemplate) {
                mActiveEffect = child;
                break;
            }
        }
    }
    stopSound();
}

gw::IPerformance* ActiveKitPart::performance() const {
    ISoundObject* sound = getSoundObject();
    return sound ? sound->getPerformance(0) : nullptr;
}

void ActiveKitPart::playPatch(unsigned int patch) {
    gw::IPerformance* sounds = performance();
    // States double as patch numbers in the calls below, so the order of the state values must
    // match the order of the sound patches.
    gw::ISoundPatch* sound = sounds ? sounds->getSoundPatch(patch) : nullptr;
    if (sound)
        sound->play();
}

void ActiveKitPart::stopSound() {
    if (gw::IPerformance* sounds = performance())
        sounds->stop();
}

void ActiveKitPart::switchEffects(bool active, IPlayer* player) {
    for (ICompositeObject* child = mChild; child; child = child->getSibling()) {
        // The active effect and the other children are opposites: a burst turns the first on and
        // the rest off, and passive does the reverse. With no active effect, a burst turns every
        // child off.
        const bool on = (child == mActiveEffect) == active;
        child->handleMessage(static_cast<TemplateMessage>(on ? EffectOn : EffectOff), player);
    }
}

void ActiveKitPart::burst(IPlayer* player) {
    mHeat += mTemplate->activeSettings().activeHeatIncrement;
    switchEffects(true, player);
    stopSound();
    playPatch(Burst);
    mSoundState = Burst;
}

void ActiveKitPart::passive(IPlayer* player, bool endsActive) {
    mState = Passive;
    mHeat += mTemplate->activeSettings().passiveHeatIncrement;
    // Counts the updates for which a burst's effect lingers. With a persistence of 3 and a count
    // of 0 after update's burst, four passive updates keep the effect on and the fifth changes
    // over. Only a caller that passes endsActive clears mActive then.
    if (static_cast<float>(mPersistence) > mTemplate->activeSettings().activeEffectPersistance) {
        if (endsActive)
            mActive = false;
        switchEffects(false, player);
        if (mSoundState != Passive) {
            playPatch(Passive);
            mSoundState = Passive;
        }
    } else {
        ++mPersistence;
        if (mActiveEffect)
            mActiveEffect->handleMessage(static_cast<TemplateMessage>(EffectOn), player);
    }
}

// Blocked while cool: the block's patch; at full heat: the overheat patch after a stop.
void ActiveKitPart::showBlocked() {
    // Returns before the sound state changes, so a part that gets its performance later can still
    // start the patch.
    if (!performance())
        return;
    if (mHeat < 1.0f) {
        playPatch(Blocked);
        mSoundState = Blocked;
    } else {
        stopSound();
        playPatch(Overheated);
        mSoundState = Overheated;
    }
}

void ActiveKitPart::cool() {
    mHeat -= mTemplate->activeSettings().coolingFactor;
    if (mHeat < 0.0f)
        mHeat = 0.0f;
}

bool ActiveKitPart::tryBurst(IPlayer* player) {
    // Without a vehicle to measure from, there is no room to be sure of.
    IObject* vehicle = player ? player->getVehicle() : nullptr;
    // Kept as a member because getAcceleration also reads it: after a burst refused for lack of
    // room, the passive state gives no push either.
    mHasRoom = vehicle && hasRoomForJump(Vec3(vehicle->getAbsolutePosition()), vehicle);
    return mHasRoom;
}

void ActiveKitPart::update(const io::PlayerInput& input, unsigned int asmFlags, IPlayer* player) {
    // Switching on only moves to Blocked and leaves the rest to the next update. Otherwise the
    // same press would reach the activater test below and switch the part off again.
    if (mState == SwitchedOff) {
        if (pressed(input, mTemplate->activeSettings().activater))
            mState = Blocked;
    } else {
        const unsigned int positive = mTemplate->activeSettings().positiveMask;
        // One negative flag is enough to block, but every positive flag is needed: with positive
        // mask 3, flags of 1 give 1, which is not 3, so the part is blocked. A positive mask of 0
        // asks for nothing.
        if ((asmFlags & mTemplate->activeSettings().negativeMask) || (asmFlags & positive) != positive ||
            mHeat >= 1.0f) {
            mState = Blocked;
            // A running overheat patch is not restarted every tick: it would never be heard past its start.
            if (mSoundState != Blocked && !(mSoundState == Overheated && mHeat >= 1.0f))
                showBlocked();
        } else if (pressed(input, mTemplate->activeSettings().trigger) && mBurstTimer <= 0.0f && tryBurst(player)) {
            // Reached only with the trigger pressed, the timer run out and room above. The room
            // test stands last in the condition because it searches the world and overwrites
            // mHasRoom.
            mActive = true;
            mState = Burst;
            mBurstTimer = mTemplate->activeSettings().burstPeriod;
            burst(player);
            mPersistence = 0;
        } else {
            passive(player, true);
        }
        // Tested after the state is settled, so switching off wins over a burst begun in this same
        // update, though the heat of that burst stays.
        if (pressed(input, mTemplate->activeSettings().activater)) {
            mState = SwitchedOff;
            if (mSoundState != SwitchedOff) {
                stopSound();
                playPatch(SwitchedOff);
                mSoundState = SwitchedOff;
            }
        }
    }
    cool();
    // Runs down in every state, even switched off. A period of 0.1 leaves 0.0001 after three
    // updates, which still refuses a burst, so the next can come on the fifth update, counting the
    // burst as the first.
    mBurstTimer -= kTickTime;
}

void ActiveKitPart::simpleUpdate() {
    IPlayerControlObject* position = positionAbove(this);
    IPlayer* player = position ? position->getOccupingPlayer() : nullptr;
    // Without a player nothing moves on, cooling included.
    if (!player)
        return;
    // A state set to Burst lasts for one update: the first clears the fresh mark and bursts, and
    // the next finds it cleared and turns passive.
    if (mState == Burst) {
        if (mFreshBurst == 0.0f)
            mState = Passive;
        else
            mFreshBurst = 0.0f;
    }
    if (mState == Passive) {
        passive(player, false);
    } else if (mState == Burst) {
        burst(player);
        // One lower than the start in update, so the effect lingers for one passive update more.
        mPersistence = -1;
    } else if ((mState == Overheated || mState == Blocked) && mState != mSoundState) {
        showBlocked();
    }
    cool();
}

void ActiveKitPart::setCurrentState(int state) {
    mState = state;
    if (state == Burst)
        mFreshBurst = 1.0f;
}

const Vec3& ActiveKitPart::getAcceleration() const {
    if (mState == Burst)
        return mTemplate->activeSettings().activeAcceleration;
    // The room is the result of the last burst attempt; it is not measured again here.
    if (mState == Passive && mHasRoom)
        return mTemplate->activeSettings().passiveAcceleration;
    return ActiveKitPartTemplate::m_zeroAcceleration;
}

bool ActiveKitPart::hasHeat() const {
    return mTemplate->getActiveHeatIncrement() + mTemplate->getPassiveHeatIncrement() > 0.0f;
}

// Only the sound is stopped; state, heat and burst timer stay as they were.
void ActiveKitPart::handleDrop() { stopSound(); }

}  // namespace quor::tal2::world
