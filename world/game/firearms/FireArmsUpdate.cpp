// The weapon's tick and its template messages: countdowns, automatic eject, reload and fire, the
// delayed shot, the hide timer, the charge, and the triggers of the carrier.
#include "core/Debug.h"
#include "game/api/IGame.h"
#include "io/api/Input.h"
#include "world/api/IPlayer.h"
#include "world/api/ISoldierWeapons.h"
#include "world/game/GameObjectQueries.h"
#include "world/game/firearms/FireArms.h"
#include "world/game/firearms/FireArmsTemplate.h"
#include "game/api/ISoundSetup.h"
#include "sound/api/IPerformance.h"
#include "world/api/ISoundObject.h"
#include "world/object/ObjectTree.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quor::tal2::world {

// Gives 0 both for an empty magazine and for a weapon without magazines. Callers that must tell
// the two apart test mags().empty() as well.
int FireArms::currentMag() {
    std::vector<int>& list = mags();
    return list.empty() ? 0 : list.front();
}

// Runs one tick: the trigger state is settled first, then the countdowns, then the actions those
// countdowns release (eject, reload, delayed shot), and last the helpers for hiding, charge,
// push-back, heat and sound. The helpers read the timers after they have been reduced, so a shot
// that ends in this tick already counts as ended for them.
void FireArms::handleUpdate(float timeStep, unsigned int pass) {
    const FireArmsSettings& s = armsSettings();
    const bool replay = (pass & kResimulationPass) != 0;
    if (!bulletInChamber() && timeToFireFinished() == 0.0f) {
        IObject* root = getRootParent(static_cast<IObject*>(this));
        if (hasTemplateClass(root, CID_GWSoldierTemplate)) {
            // handleMessage drops a reload while mDisabled is set, so the flag is cleared before
            // the message goes out.
            mDisabled = false;
            root->handleMessage(kFireArmsReload, nullptr);
        }
    }
    // A resimulated tick repeats the recoil for those inputs whose numbers were recorded, so the
    // replayed aim is kicked at the same inputs.
    if (replay && s.hasRecoilForce && gw::game)
        for (int number : mRecoilInputNumbers)
            if (number == gw::game->getCurrentInputIndex())
                if (ISoldierWeapons* soldier = getSoldierWeapons(getParent()))
                    soldier->calcRecoil();
    // A delay of -1 means that no zoom is waiting.
    if (mZoomDelay != -1.0f && !replay) {
        mZoomDelay -= timeStep;
        if (mZoomDelay < 0.0f)
            setZoom(true);
    }
    if (!replay && s.fireOnce) {
        // A fire message stamps mLastFireMessageTime with mClock, and mClock advances further down
        // in this method. Equality therefore means that a message came since the previous tick, so
        // the trigger is still held; the first tick without one releases it. The comparison is
        // exact because the stamp is a plain copy.
        if (mClock == mLastFireMessageTime) {
            mFireHeld = true;
        } else {
            if (mFireHeld && mZoomRestoreFov > 0.0f && s.unZoomBetweenFireTime > 0.0f)
                setZoom(false);
            mFireHeld = false;
        }
    }
    if (s.altFireOnce)
        mInhibtAltFire = mClock == mLastAltFireMessageTime;
    // Countdowns, clock and shots below belong to the normal pass; running them in a resimulated
    // tick would count the same time twice.
    if (replay)
        return;

    // While this stays true the idle timer runs down, and at zero the weapon gives up its update
    // flags. A running reload or refill sets it false, which holds the idle timer where it is.
    bool stayAwake = true;
    if (timeToReloadFinished() > 0.0f) {
        timeToReloadFinished() -= timeStep;
        // Away from the server, a magazine that is already full ends the countdown, and
        // ReloadFinished follows in the same tick.
        if (!isServerMachine() && currentMag() == s.magSize)
            timeToReloadFinished() = 0.0f;
        if (timeToReloadFinished() <= 0.0f)
            ReloadFinished();
        stayAwake = false;
    }
    if (timeToEjectClipFinished() > 0.0f)
        timeToEjectClipFinished() = std::max(0.0f, timeToEjectClipFinished() - timeStep);
    if (timeToFireFinished() > 0.0f) {
        timeToFireFinished() -= timeStep;
        if (timeToFireFinished() <= 0.0f)
            fireFinished();
    }
    if (timeToOverHeatFinished() > 0.0f)
        timeToOverHeatFinished() -= timeStep;
    mClock += timeStep;

    if ((mFiredByLocalPlayer || mEjectRequested) && s.ejectClipTime > 0.0f && mMagazineReady &&
        timeToEjectClipFinished() <= 0.0f && timeToFireFinished() <= 0.0f && currentMag() < 1) {
        IObject* parent = getParent();
        (parent ? parent : this)->handleMessage(kFireArmsEjectClip, nullptr);
        mEjectRequested = false;
    }
    // The test for an empty list is needed because currentMag also returns 0 when there is no
    // magazine at all.
    if (s.autoReload && timeToEjectClipFinished() <= 0.0f && timeToReloadFinished() <= 0.0f &&
        timeToFireFinished() <= 0.0f && !mags().empty() && currentMag() == 0)
        requestReload();
    if (mDelayedFirePending && mFireDelayTimer > 0.0f) {
        mFireDelayTimer -= timeStep;
        if (mFireDelayTimer <= 0.0f) {
            Fire(mDelayedFirePlayer);
            mDelayedFirePending = false;
        }
    }
    // updateAutoAndCharge may clear stayAwake, so it has to run before the idle check at the end.
    updateHideTimer(timeStep);
    updateAutoAndCharge(timeStep, stayAwake);
    updatePushBack(timeStep);
    updateHeat();
    updateSound(timeStep);
    if (stayAwake) {
        mIdleTimer -= timeStep;
        if (mIdleTimer <= 0.0f)
            updateFlags(0, OFHasFrameUpdate | OFHasUpdate);
    }
}

// Keeps the last pooled projectile invisible while the timer runs, then shows it and enables the
// weapon's child again. mPoolLast is used as an index only when the pool holds something.
void FireArms::updateHideTimer(float timeStep) {
    if (mHideTimer <= 0.0f)
        return;
    mHideTimer -= timeStep;
    IObject* last = mPoolCount > 0 ? mProjectilePool[static_cast<std::size_t>(mPoolLast)].get() : nullptr;
    if (mHideTimer > 0.0f) {
        if (last)
            last->updateFlags(0, OFIsVisible);
        return;
    }
    if (last)
        last->updateFlags(OFIsVisible, 0);
    mHideTimer = 0.0f;
    if (IObject* child = getChild())
        child->updateFlags(0, OFIsDisabled);
    // With a fire delay and one round left, the shot is closed here and the soldier is told to
    // pick his best loaded weapon.
    if (armsSettings().fireDelay > 0.0f && currentMag() == 1) {
        fireFinished();
        if (ISoldierWeapons* soldier = getSoldierWeapons(getParent()))
            soldier->selectBestLoadedWeapon();
    }
}

void FireArms::updateAutoAndCharge(float, bool& stayAwake) {
    const FireArmsSettings& s = armsSettings();
    if (s.autoFire && timeToReloadFinished() <= 0.0f && timeToOverHeatFinished() <= 0.0f) {
        if (timeToFireFinished() <= 0.0f)
            Fire(nullptr);
        // Set between shots too, so that updateSound does not take the pause between two automatic
        // shots for a released trigger.
        mFirePressed = mSoundFirePressed = true;
        mFireSoundStopped = false;
    }
    if (s.type == 1 && !mags().empty()) {
        int& current = mags().front();
        // For this type reloadTime is an amount added per tick, cut to a whole number: 2.9 adds 2.
        // With a magSize of 100, a count of 99 becomes 101 and is cut to 100. Until an addition
        // overshoots, stayAwake is cleared and the weapon keeps updating.
        current += static_cast<int>(s.reloadTime);
        if (current > s.magSize)
            current = s.magSize;
        else
            stayAwake = false;
    }
}

// Lets the weapon act on the message first and passes it to the bundle afterwards, so timers the
// weapon has just started can hold the message back. While mDisabled is set, everything but the
// enable message is dropped.
void FireArms::handleMessage(TemplateMessage message, IPlayer* player) {
    if (isLocalHuman(player))
        mFiredByLocalPlayer = true;
    if (mDisabled && message != kFireArmsEnable)
        return;
    const FireArmsSettings& s = armsSettings();
    if (message == kFireArmsEnable) {
        handleEnableMessage(player);
    } else if (message == kFireArmsFire) {
        handleFireMessage(player);
    } else if (message == kFireArmsAltFire) {
        handleAltFireMessage(player);
    } else if (message == kFireArmsEjectClip) {
        if (timeToEjectClipFinished() <= 0.0f && timeToFireFinished() <= 0.0f)
            EjectClip();
    } else if (message == kFireArmsReload) {
        if (s.inputReload == io::PIReload && (!mAltFireWeapon || mAltFireWeapon->isReadyToUse()) &&
            timeToReloadFinished() <= 0.0f && timeToEjectClipFinished() <= 0.0f && timeToFireFinished() <= 0.0f) {
            // A part-used magazine is changed when a spare exists, or numOfMag is -1, and
            // ammunition remains. Otherwise a reload still runs if the chamber is empty, which
            // covers a full magazine with nothing chambered.
            if (currentMag() != s.magSize && (mags().size() > 1 || s.numOfMag == -1) && getTotalAmmo() != 0)
                Reload();
            else if (!bulletInChamber())
                Reload();
        }
    }
    // Reached even when the handler above refused to act, so a refused trigger still puts the
    // weapon back in the update set.
    if (message == kFireArmsFire || message == kFireArmsAltFire || message == kFireArmsEjectClip ||
        message == kFireArmsReload)
        joinUpdateSet(15.0f);
    if (mayPassMessageOn())
        AnimatedBundle::handleMessage(message, player);
}

// A running shot timer blocks the message unless it exceeds the normal interval: with
// mTimeBetweenShots at 0.1, a timer of 0.05 blocks and one of 0.3 lets it through.
bool FireArms::mayPassMessageOn() {
    const float shot = timeToFireFinished();
    return timeToEjectClipFinished() <= 0.0f && timeToReloadFinished() <= 0.0f && timeToOverHeatFinished() <= 0.0f &&
           (shot <= 0.0f || shot > mTimeBetweenShots) && !mDelayedFirePending;
}

void FireArms::handleEnableMessage(IPlayer* player) {
    const FireArmsSettings& s = armsSettings();
    mDisabled = false;
    setInhibtAltFire(s.altFireOnce);
    // A fireOnce weapon starts as if its trigger were held. The stamp below keeps that state
    // through the next tick, so a button still pressed from before must be let go before it fires.
    mFireHeld = s.fireOnce;
    if (mFireHeld)
        mLastFireMessageTime = mClock;
    joinUpdateSet(1.0f);
    if (s.autoReload && !mags().empty() && currentMag() == 0)
        requestReloadFor(player);
}

void FireArms::handleFireMessage(IPlayer* player) {
    const FireArmsSettings& s = armsSettings();
    // Stamped before the checks because a refused message must still count as a held trigger;
    // otherwise a fireOnce weapon would be released and fire again while the button stays down.
    mLastFireMessageTime = mClock;
    if (mFireHeld || s.inputFire != io::PIFire || (mAltFireWeapon && !mAltFireWeapon->isReadyToUseFire()) ||
        timeToReloadFinished() > 0.0f || timeToOverHeatFinished() > 0.0f)
        return;
    // The main trigger gives a charge weapon full heat at once, while the alternative trigger
    // builds it up tick by tick in updateHeat.
    if (isChargeWeapon())
        mHeat = 1.0f;
    mFirePressed = mSoundFirePressed = true;
    if (timeToFireFinished() <= 0.0f && !s.autoFire)
        Fire(player);
}

void FireArms::handleAltFireMessage(IPlayer* player) {
    const FireArmsSettings& s = armsSettings();
    mLastAltFireMessageTime = mClock;
    if (mInhibtAltFire)
        return;
    if (isChargeWeapon()) {
        mFirePressed = mSoundFirePressed = true;
        // The charged shot goes off when messages stop coming, so the player must be remembered
        // now for updateHeat to pass to Fire.
        mDelayedFirePlayer = player;
        return;
    }
    const bool idle = timeToReloadFinished() <= 0.0f && timeToOverHeatFinished() <= 0.0f;
    // Zooming out is allowed during a reload, zooming in is not. With unZoomBetweenFireTime above
    // 0, zooming in also waits for the current shot to end.
    if (s.zoomFov > 0.0f && mZoomDelay == -1.0f) {
        if (mZoomRestoreFov > 0.0f)
            setZoom(false);
        else if (idle &&
                 (s.unZoomBetweenFireTime == 0.0f || (s.unZoomBetweenFireTime > 0.0f && timeToFireFinished() <= 0.0f)))
            setZoom(true);
    }
    if (s.inputFire != io::PIAltFire)
        return;
    IObject* parent = getParent();
    // A weapon mounted on a hand weapon waits until its parent has finished reloading, overheating
    // and firing.
    if (hasTemplateClass(parent, CID_HandFireArmsTemplate)) {
        auto* hand = dynamic_cast<FireArms*>(parent);
        if (hand && (hand->timeToReloadFinished() > 0.0f || hand->timeToOverHeatFinished() > 0.0f ||
                        hand->timeToFireFinished() > 0.0f))
            return;
    }
    if (!idle)
        return;
    mFirePressed = mSoundFirePressed = true;
    if (timeToFireFinished() <= 0.0f && !s.autoFire)
        Fire(player);
}

void FireArms::updateHeat() {
    const FireArmsSettings& s = armsSettings();
    if (!isChargeWeapon()) {
        if (timeToFireFinished() <= 0.0f && timeToOverHeatFinished() <= 0.0f)
            mHeat = std::max(0.0f, mHeat - s.coolDownPerTick);
        return;
    }
    if (mDelayedFirePending || timeToFireFinished() > 0.0f || timeToReloadFinished() > 0.0f)
        return;
    // Each tick with a press adds heat up to 1, and the first tick without one fires if heat is
    // above 0.01. With heatAddWhenFire at 0.25, three pressed ticks give 0.75 and the fourth,
    // unpressed, fires at that charge.
    if (mFirePressed) {
        mHeat = std::min(1.0f, mHeat + s.heatAddWhenFire);
        mFirePressed = false;
    } else if (mHeat > 0.01f) {
        Fire(mDelayedFirePlayer);
        if (ISoldierWeapons* soldier = getSoldierWeapons(getRootParent(static_cast<IObject*>(this))))
            soldier->triggerFireAnimation();
    }
}

void FireArms::updatePushBack(float timeStep) {
    const FireArmsSettings& s = armsSettings();
    if (s.recoilSpeed <= 0.0f) {
        mRecoilTimer = 0.0f;
        return;
    }
    Mat4 relative = getRelativeTransformation();
    if (mCaptureRestPosition) {
        mRestPosition = relative.at(3);
        mCaptureRestPosition = false;
    }
    if (mRecoilTimer <= 0.0f) {
        // Written back exactly, so rounding from the swing cannot build up into a lasting offset.
        relative.at(3) = mRestPosition;
    } else {
        const float angle = std::clamp(mRecoilTimer * s.recoilSpeed, -1000.0f, 1000.0f);
        // The swing runs along the weapon's forward axis around the rest position. A recoilSize of
        // 2 gives a factor of 2 * 0.05 * -0.5 = -0.05, so the weapon moves at most 0.05 units
        // either way.
        relative.at(3) = mRestPosition + relative.at(2) * (s.recoilSize * 0.05f * -0.5f * std::sin(angle));
        mRecoilTime += timeStep;
        mRecoilTimer -= timeStep;
    }
    setRelativeTransformation(relative);
}

void FireArms::updateSound(float timeStep) {
    if (!mSoundObject)
        return;
    const float sinceUpdate = mSoundUpdateTimer;
    mSoundUpdateTimer += timeStep;
    mTailSoundTimer += timeStep;
    const float frequency = gw::soundSetup ? gw::soundSetup->getStreamUpdateFrequency() : 0.0f;
    if (frequency > 0.0f && sinceUpdate > 1.0f / frequency) {
        // Release is found by polling: the flag is cleared after each check and must be set again
        // by a trigger before the next. mFireSoundStopped keeps the ending cues from repeating
        // while the weapon stays silent.
        if ((!mSoundFirePressed || mags().empty() || currentMag() == 0) && !mFireSoundStopped) {
            gw::IPerformance* performance = mSoundObject->getPerformance(0);
            if (gw::ISoundPatch* loop = performance ? performance->getSoundPatch(5) : nullptr)
                loop->stop();
            playCue(2);
            playCue(3);
            if (mTailSoundTimer > mTailSoundInterval) {
                playCue(4);
                mTailSoundTimer = 0.0f;
                // Draws the next gap between tail cues from 0.5 to 1.5 seconds, so short bursts do
                // not play the tail every time.
                mTailSoundInterval = 0.5f + static_cast<float>(std::rand() % 32768) / 32767.0f;
            }
            mFireSoundStopped = true;
        }
        mSoundFirePressed = false;
    }
    mSoundObject->attachToListener(SimpleObject::attachToListener());
}

}  // namespace quor::tal2::world
