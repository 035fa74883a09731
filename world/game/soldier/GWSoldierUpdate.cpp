// The soldier's updates as orchestrations of its parts: the tick (position history, ladder, orientation,
// parachute, camera, hit-test skeleton, the on-foot movement and packs), the frame and visual updates, the
// collisions, the damage reactions and the template messages (firing and reloading the item in hand, the
// slot choice, the parachute and the end of the exit-vehicle delay).
#include "anim/machine/AnimationStateMachine.h"
#include "anim/skeleton/Skeleton.h"
#include "core/Debug.h"
#include "core/Profiler.h"
#include "game/api/IArmor.h"
#include "game/api/SimulationRate.h"
#include "io/api/IInputDevice.h"
#include "io/api/IInputDeviceManager.h"
#include "platform/mac/CRuntime.h"
#include "world/api/IAnimatedBundle.h"
#include "world/api/IAuthority.h"
#include "world/api/IItemObject.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IPlayer.h"
#include "world/game/GameObjectQueries.h"
#include "world/game/GameObjectTypes.h"
#include "world/game/firearms/FireArms.h"
#include "world/game/kit/ActiveKitPart.h"
#include "world/game/soldier/GWSoldier.h"
#include "world/object/ObjectSearch.h"

#include <algorithm>

namespace quor::tal2::world {

// While this is off, tweakAnimationSpeeds returns before it asks for the keyboard.
bool g_soldierAnimationTweaking = false;

namespace {

constexpr unsigned int kReplayPass = 0x4;
constexpr unsigned int kForcedAnimationLimit = 0x1000A;
// Touching this material kills: handleCollision answers it before any other rule, whatever the
// other object is.
constexpr int kKillMaterial = 99;
constexpr float kKillDamage = 1.0e10f;

// The values are the message numbers themselves, compared after a cast to int. Numbers 10 to 17
// are slot choices; 13 has a case of its own because it may fall back to a second slot.
enum SoldierMessage : int {
    kMsgFire = 6,
    kMsgAltFire = 7,
    kMsgEject = 8,
    kMsgReload = 9,
    kMsgSelectSlot1 = 10,
    kMsgSelectSlot3 = 12,
    kMsgSelectExplosives = 13,
    kMsgSelectSlot5 = 14,
    kMsgSelectSlot8 = 17,
    kMsgOpenParachute = 18,
    kMsgDestroyed = 21,
    kMsgExitVehicleDelayOver = 22,
};

// The template's item template ids.
enum SoldierItemIndex { kItemExpPack = 1, kItemDetonator = 2, kItemMedPack = 3, kItemRepairPack = 4 };

// Slot 4 is where the detonator looks for its charges. Slot 11 is taken when slot 4 does not yield
// an explosives pack, or on alternative fire with the pack in hand.
constexpr char kExplosivesSlot = 4;
constexpr char kAfterExplosivesSlot = 11;

// A disabled item counts as hidden and gets no messages from the soldier.
bool isItemHidden(IObject* item) { return item->getFlags() & OFIsDisabled; }

// Keys F5 to F8: the speed change per second they ask for, the last held in that order. A program without
// a keyboard (the server) asks for none.
float tweakRate() {
    // Either the device manager or the keyboard may be absent; both cases end in a rate of 0.
    io::IInputDevice* device =
        io::inputDeviceManager ? io::inputDeviceManager->getInputDevice(io::IDFKeyboard) : nullptr;
    auto* keyboard =
        device ? static_cast<io::IKeyboardDevice*>(device->queryInterface(io::IID_IKeyboardDevice)) : nullptr;
    if (!keyboard)
        return 0.0f;
    constexpr std::pair<int, float> kKeys[] = {{0x3F, -1.0f}, {0x40, 1.0f}, {0x41, -3.0f}, {0x42, 3.0f}};
    // Rates are not added up: with F5 and F8 both held, the later table entry wins and the result
    // is 3.
    float rate = 0.0f;
    for (const auto& [key, keyRate] : kKeys)
        if (keyboard->isKeyDown(key))
            rate = keyRate;
    return rate;
}

// F5 to F8 change the animation speeds while tweaking is on.
void tweakAnimationSpeeds(SoldierBody& body, float timeStep, bool firstPerson) {
    if (!g_soldierAnimationTweaking)
        return;
    // Scaled by the frame time, so F8 over a frame of 0.02 seconds changes the speed by 0.06.
    const float rate = tweakRate() * timeStep;
    if (rate == 0.0f)
        return;
    // First person changes only the upper layer, through the second argument; seen from outside,
    // both layers change together through the first, so legs and torso stay in step.
    if (firstPerson) {
        body.layer(1).changeAnimationSpeed(0.0f, rate);
    } else {
        body.layer(0).changeAnimationSpeed(rate, 0.0f);
        body.layer(1).changeAnimationSpeed(rate, 0.0f);
    }
}

// The animations a weapon message starts once the weapon has taken it.
void afterWeaponMessage(int message, FireArms* weapon, SoldierBody& body, SoldierAnimator& animator,
    const SoldierView& view) {
    // The item in hand need not be a firearm; handleMessage passes null for those.
    if (!weapon)
        return;
    const bool lying = body.getLowerBodyFlags() & GWSoldierTemplate::IsLying;
    if (message == kMsgFire && view.isFirstPerson()) {
        const std::vector<int>& mags = weapon->mags();
        // The empty-weapon animation needs a weapon that uses magazines, no reload still running,
        // and no rounds in the front magazine. An empty magazine list counts as no rounds.
        if (weapon->timeToReloadFinished() <= 0.0f && weapon->getFireArmsTemplate()->getMagSize() >= 1 &&
            (mags.empty() || mags.front() <= 0))
            if (IAnimatedBundle* bundle = asAnimatedBundle(weapon))
                bundle->setAnimationState("WeaponOutOfAmmo" + templateNameOf(weapon));
    } else if (message == kMsgEject && view.isFirstPerson() && weapon->startedEjecting()) {
        animator.setAnimationState(1, lying ? "Ub_LieEjectClip" : "Ub_StandEjectClip", true);
    } else if (message == kMsgReload && weapon->startedReloading()) {
        float speed1 = 0.0f, speed2 = 0.0f, speed3 = 0.0f;
        // Only the first of the three speeds is used, to tell a crawling soldier from one lying
        // still.
        body.layer(0).getCurrentState(speed1, speed2, speed3);
        // A crawling soldier seen from outside keeps his crawl.
        if (lying && view.isThirdPerson() && speed1 != 0.0f)
            return;
        animator.setAnimationState(1, lying ? "Ub_LieReload" : "Ub_StandReload", true);
        // The head is brought back to centre while the reload plays.
        body.setHeadPitch(0.0f);
        body.setHeadYaw(0.0f);
    }
}

}  // namespace

// Runs one tick. The order matters: the base update first, then ladder and orientation, then the
// parachute, then the camera and hit-test pose, which depend on the earlier results, and last the
// on-foot work.
void GWSoldier::handleUpdate(float timeStep, unsigned int pass) {
    const bool replay = pass & kReplayPass;
    if (!replay) {
        mVoice.updateSound(timeStep);
        // Like the rest of this block, it would count twice for the same time if a replay pass ran
        // it.
        mLocomotion.ladder().countDownOwnPlatform(timeStep);
        mSeat.recordPosition();
    }
    IPhysicsNode* node = getPhysicsNode();
    if ((getFlags() & OFIsDisabled) || !node)
        return;
    Bundle::handleUpdate(timeStep, pass);
    const std::vector<IPlayerObject*>& kitParts = mInventory.kit().getActiveKitParts();
    // A soldier with a parent takes its placement from there, so it is neither oriented here nor
    // moved on foot below.
    if (!getParent()) {
        mLocomotion.ladder().letGoIfBroken();
        if (!ghostActiveKitPart(this))
            for (IPlayerObject* part : kitParts)
                if (auto* active = asActiveKitPart(part))
                    active->simpleUpdate();
        mLocomotion.ground().orient(*node);
    }
    SoldierParachute& parachute = mLocomotion.parachute();
    if (!parachute.isOpen()) {
        // The result says whether the soldier was falling; it keeps the kit parts' overrides from
        // replacing the fall or landing pose.
        const bool falling = parachute.landFalling(*node);
        if (ghostActiveKitPart(this) && !kitParts.empty() && !getParent() && !falling &&
            !mLocomotion.ladder().getLadder() && !(mBody.getLowerBodyFlags() & GWSoldierTemplate::IsSwimming))
            mAnimator.applyKitPartOverrides();
    } else if (mView.isFirstPerson() || isAuthority()) {
        // Only the soldier's own first-person view and the authority decide the landing here.
        parachute.landOpen(*node);
    }
    if (!replay) {
        mView.placeCamera(mSeat.getActiveCameraObject());
        refreshCollisionSkeleton(timeStep);
    }
    if (getParent())
        return;
    mHealth.packs().updateRepairProgress(timeStep);
    // Read before the movement, so a soldier who dies during updateOnFoot still has this tick's
    // pack use logged.
    const bool dead = mBody.getIsDead();
    mLocomotion.updateOnFoot(*node, timeStep, mSeat.getActiveCameraObject());
    if (!dead)
        mHealth.packs().logPackUse(timeStep);
}

// Now and then the hit-test skeleton takes the drawn pose (on the server posed at full detail first).
void GWSoldier::refreshCollisionSkeleton(float timeStep) {
    // A soldier without a collision skeleton needs no timer, so it is not counted down either.
    anim::Skeleton* collision = mBody.getCollisionSkeleton();
    if (!collision)
        return;
    // The timer runs down by the tick's time; the refresh comes on the first tick that brings it
    // to zero or below.
    mBody.setCollisionSkeletonTimer(mBody.getCollisionSkeletonTimer() - timeStep);
    if (mBody.getCollisionSkeletonTimer() > 0.0f)
        return;
    const float fps = gw::g_simulationFps;
    const int ticks = std::max(1, static_cast<int>(fps));
    // At 60 ticks per second this gives 0.5 to about 1.48 seconds.
    mBody.setCollisionSkeletonTimer(0.5f + static_cast<float>(crtRand() % ticks) / fps);
    if (isAuthority()) {
        // Posed at full detail for the hit tests, under the profiler's "Animation" timer. The id is looked up
        // by name each time: a posing comes about once a second per soldier.
        unsigned timer = Profiler::kNoId;
        if (profiler)
            profiler->startTimer(timer, "Animation");
        // The animator reads the view object rather than an argument, so full detail has to be set
        // there and restored straight after the posing.
        const float lod = mView.getVisibleSetLod(), distance = mView.getViewDistance();
        mView.setVisibleSetLod(0.0f);
        mView.setViewDistance(0.0f);
        handleVisualUpdate(timeStep, 0.0f);
        mView.setVisibleSetLod(lod);
        mView.setViewDistance(distance);
        if (profiler)
            profiler->stopTimer(timer);
    }
    // The first-person pose is built apart from the drawn one, because the view may leave the full
    // body unposed.
    if (mView.isFirstPerson()) {
        mBody.layer(0).forceUpdateAnimations(*collision, 0, kForcedAnimationLimit);
        mBody.layer(1).forceUpdateAnimations(*collision, 0, kForcedAnimationLimit);
        Mat4 root = Mat4::getIdentity();
        root.at(3) = Vec3(0, soldierTemplate()->characterHeight, 0);
        collision->transform(&root, -1);
    } else if (anim::Skeleton* skeleton = mBody.getSkeleton()) {
        // With 40 and 38 bones, the first 38 are copied and the other two keep their last pose.
        // Bones are matched by index.
        const int bones = std::min(collision->getBoneCount(), skeleton->getBoneCount());
        for (int i = 0; i < bones; ++i)
            collision->getBone(i).mAbsolute = skeleton->getBone(i).mAbsolute;
    }
}

// The second argument is ignored; level of detail reaches the animator through mView.
// refreshCollisionSkeleton also calls this, so the zoom eases on those ticks too.
void GWSoldier::handleVisualUpdate(float timeStep, float) {
    mView.easeZoom();
    mAnimator.updateAnimations(timeStep, mView, mSeat.getActiveCameraObject());
}

void GWSoldier::handleFrameUpdate(float timeStep) {
    // Camera shake and speed tweaking come before the disabled test, so they run for a disabled
    // soldier as well.
    if (mView.isFirstPerson())
        mView.updateCameraShake(timeStep);
    tweakAnimationSpeeds(mBody, timeStep, mView.isFirstPerson());
    const anim::AnimationStateMachine* machine = anim::AnimationStateMachine::getActiveAnimationStateMachine();
    // Without an active state machine there are no states to advance, and the reference passed on
    // below needs one.
    if ((getFlags() & OFIsDisabled) || !machine)
        return;
    mVoice.updateSpeech(timeStep);
    mAnimator.updateUpperBodyBaseState(*machine, mLocomotion.ladder().getLadder() != nullptr);
    // Stays at -1, meaning no face animation, for a visible first-person soldier, whose layer
    // states are not updated here.
    int faceState = -1;
    if (!mView.isFirstPerson() || !(getFlags() & OFIsVisible))
        faceState = mAnimator.updateLayerStates(timeStep, mView.isFirstPerson());
    // Speech keeps the face: a face animation waits until the voice has stopped.
    if (faceState >= 0 && !mVoice.isSpeaking())
        mVoice.playFaceAnimation(faceState);
    mView.updateVisibleSets(mLocomotion.parachute().getParachute());
    mView.presentItemInHand();
    if (!getParent() && mBody.getSkeleton())
        mBody.getSkeleton()->resetDisableBoneTree();
}

// Sorts contacts by kind, and the order decides the result: deadly material, obstacles and the
// vehicle just left are answered before the base handling, projectiles after it, and only what
// remains counts as ground.
bool GWSoldier::handleCollision(IObject* other, const Vec3& speed, const Vec3& normal, const Vec3& point,
    int ownMaterial, int material) {
    if (material == kKillMaterial) {
        // Without an authority no damage is given, but the contact is still reported as handled.
        if (authority)
            authority->giveDamage(this, kKillDamage, Pos3(0, 0, 0));
        return true;
    }
    // Only surfaces tilted less than about 49 degrees set the footstep material, so walls do not.
    // Replays are left out.
    if (!mBody.getIsReplaying() && normal.y > 0.65f)
        mVoice.setMaterial(static_cast<unsigned int>(material));
    if (other) {
        if (hasTemplateClass(other, CID_ObstacleTemplate)) {
            // Obstacles slow and may hurt but do not block: returning false here skips the base
            // response and the ground contact.
            mLocomotion.setSlowedByObstacle(true);
            mHealth.touchObstacle(other, authority);
            return false;
        }
        // The soldier would otherwise collide with the vehicle it is climbing out of. This lasts
        // until the exit-delay message clears the exited vehicle.
        if (other == mSeat.getExitedVehicle())
            return true;
        mLocomotion.ladder().notice(other, material);
    }
    // Under the open parachute the collision does not slow the fall.
    const Vec3 kept = mLocomotion.parachute().isOpen() ? Vec3(0, 0, 0) : speed;
    const bool result = Bundle::handleCollision(other, kept, normal, point, ownMaterial, material);
    // A projectile gets the base handling but must not pass for ground, so it stops here.
    if (hasTemplateClass(other, CID_ProjectileTemplate))
        return false;
    mLocomotion.touchGround(other, normal, material);
    IPlayer* occupant = mSeat.getOccupingPlayer();
    // The occupant may be null, for instance on an empty body; that counts as not being an AI
    // player.
    mLocomotion.ground().landFromBlast(normal, occupant && occupant->getIsAIPlayer());
    return result;
}

// Plays the reaction to damage or repair. Death runs once, since the flag set at the end stops
// later calls at the first test.
void GWSoldier::handleDamage(float amount) {
    if (mBody.getIsDead())
        return;
    Bundle::handleDamage(amount);
    // Fetched after the base handling, so the tests below see any change it made to the armour.
    IArmor* armor = ownArmour(static_cast<IObject*>(this));
    if (!armor)
        return;
    if (amount <= 0.0f) {
        // A negative amount is a repair and sounds only if hit points are still below the maximum:
        // -5 at 40 of 100 plays, -5 at full health or an amount of 0 does not.
        if (armor->getHitPoints() != armor->getMaxHitPoints() && amount != 0.0f)
            mVoice.playSound(SSTDamage);
        return;
    }
    // Taken before the ladder is let go, and used by both outcomes: the back flag for a surviving
    // soldier, the whole hit for a dying one.
    const SoldierHealth::Hit hit = mHealth.latestHit(forwardAxis());
    if (mLocomotion.ladder().getLadder())
        mLocomotion.ladder().stopClimbing();
    if (!armor->isDestroyed()) {
        mVoice.playSound(SSTHitDamage);
        mView.triggerCameraShake(CstHitShake, 1.0f, 0.0f);
        mHealth.playHitStates(hit.back);
        return;
    }
    mView.triggerCameraShake(CstDieShake, 1.0f, 0.0f);
    if (IItemObject* item = getItemObject(mInventory.itemInHand()))
        item->disable();
    // The item is disabled before this and the death states are played after it, so they run with
    // the soldier already marked dead.
    mBody.setIsDead(true);
    unregisterPortals();
    mHealth.playDeathStates(hit, mLocomotion.parachute());
}

void GWSoldier::handleMessage(TemplateMessage message, IPlayer* player) {
    const int number = static_cast<int>(message);
    // Passed on before the dead test, as this message has to reach a dead soldier too.
    if (number == kMsgDestroyed) {
        Bundle::handleMessage(message, player);
        return;
    }
    if (mBody.getIsDead())
        return;
    const GWSoldierTemplate* t = soldierTemplate();
    if (number == kMsgOpenParachute) {
        // The parachute opens only from the falling state; otherwise the message is dropped. It is
        // handled above the hidden-weapon test, so a hidden weapon does not prevent it.
        if (mBody.getAnimationState(0) >= 0 && mBody.getAnimationState(0) == t->parachuteStates[0])
            mLocomotion.parachute().setIsParachuting(true);
        return;
    }
    if (mBody.getLowerBodyFlags() & GWSoldierTemplate::HideWeapon)
        return;
    // Any message that gets this far interrupts a pack's running progress, even a slot choice that
    // is then refused.
    mHealth.packs().resetPackProgress();

    IObject* item = mInventory.itemInHand();
    auto* weapon = dynamic_cast<FireArms*>(item);
    // False for an empty hand or an item without a template, so callers need no null test of their
    // own.
    const auto is = [&](SoldierItemIndex which) {
        return item && item->getTemplate() &&
               static_cast<int>(item->getTemplate()->getId()) == t->itemTemplateIds[which];
    };
    const auto forward = [&] {
        if (item && !isItemHidden(item))
            item->handleMessage(message, player);
    };
    // Changing items waits until the weapon has stopped firing and its recoil is over.
    const auto maySwitch = [&] { return mView.shake().isNotFireingOrHaveRecoil() && mView.shake().recoilState() == 0; };

    switch (number) {
    case kMsgFire: {
        if (!item || isItemHidden(item))
            return;
        // The charges go off from the pack in slot 4, checked by template id because that slot may
        // hold something else. The detonator then gets the message in either case, pack or no
        // pack.
        if (is(kItemDetonator) && weapon && weapon->isReadyToUseFire()) {
            IObject* charges = mInventory.getItem(kExplosivesSlot);
            auto* pack = dynamic_cast<FireArms*>(charges);
            if (pack && charges->getTemplate() &&
                static_cast<int>(charges->getTemplate()->getId()) == t->itemTemplateIds[kItemExpPack])
                pack->detonateProjectiles();
            else
                debugError() << "ExpPack NotFound!";
            forward();
        } else if ((is(kItemMedPack) || is(kItemRepairPack)) && weapon) {
            // A pack's reload time is the charge it regains per tick: one use needs more than that.
            const std::vector<int>& mags = weapon->mags();
            // The fraction is cut off: a reload time of 3.0 or 3.7 gives 3, so a charge of 4
            // allows a use and 3 does not.
            const int needed = static_cast<int>(weapon->getFireArmsTemplate()->getReloadTime());
            if (!mags.empty() && mags.front() > needed) {
                // If the pack refuses the use, the message is not forwarded, so the weapon does
                // not fire for nothing.
                if (is(kItemMedPack) ? mHealth.packs().useMedPack() : mHealth.packs().useRepairPack())
                    forward();
            } else {
                // With too little charge the weapon itself receives the message and deals with it;
                // no pack use is tried.
                forward();
            }
        } else {
            forward();
        }
        break;
    }
    case kMsgAltFire:
        if (!item || isItemHidden(item))
            return;
        // A weapon that is busy takes the message itself, before the explosives' switching is
        // considered. Otherwise the pack switches to slot 11, and the detonator sends the
        // explosives choice back through this method, which tests the recoil again.
        if (weapon && !weapon->isReadyToUse())
            forward();
        else if (is(kItemExpPack))
            mInventory.enableItem(kAfterExplosivesSlot);
        else if (is(kItemDetonator))
            handleMessage(TemplateMessage{kMsgSelectExplosives}, player);
        else
            forward();
        // Returns rather than breaks, so alternative fire starts none of the follow-up animations.
        return;
    case kMsgEject:
    case kMsgReload:
        forward();
        break;
    case kMsgSelectExplosives:
        if (maySwitch()) {
            mInventory.enableItem(kExplosivesSlot);
            // The hand is read again because enableItem may have left another item there, for
            // example when slot 4 is empty.
            IObject* now = mInventory.itemInHand();
            if (!now || !now->getTemplate() ||
                static_cast<int>(now->getTemplate()->getId()) != t->itemTemplateIds[kItemExpPack])
                mInventory.enableItem(kAfterExplosivesSlot);
        }
        return;
    case kMsgExitVehicleDelayOver:
        // From here on the soldier collides with that vehicle again.
        mSeat.setExitedVehicle(nullptr);
        return;
    default:
        // Message 13 cannot arrive here, having its own case, so splitting the range at 12 leaves
        // no gap.
        if (number >= kMsgSelectSlot1 && number <= kMsgSelectSlot8) {
            // Messages 10 to 12 choose slots 1 to 3, 14 to 17 slots 5 to 8.
            if (maySwitch())
                mInventory.enableItem(static_cast<char>(
                    number <= kMsgSelectSlot3 ? number - kMsgSelectSlot1 + 1 : number - kMsgSelectSlot5 + 5));
            return;
        }
        Bundle::handleMessage(message, player);
        return;
    }
    // Reached by fire, eject and reload only. It comes after the forwarding because it asks the
    // weapon whether it has started ejecting or reloading.
    afterWeaponMessage(number, weapon, mBody, mAnimator, mView);
}

}  // namespace quor::tal2::world
