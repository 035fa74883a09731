// The soldier's replicated state bits: zoom and alternate fire pass through to the weapon in hand and are
// mirrored into the bits, the parachute opens and closes with its bit, and the recoil state travels in
// five bits.
#include "world/api/IAnimatedBundle.h"
#include "world/api/IFireArms.h"
#include "world/api/IPhysicsNode.h"
#include "world/game/soldier/GWSoldier.h"

namespace quor::tal2::world {

namespace {

void setStateBit(unsigned short& bits, unsigned int bit, bool on) {
    bits = static_cast<unsigned short>(on ? bits | bit : bits & ~bit);
}

}  // namespace

bool GWSoldier::getIsZoomed() {
    IFireArms* weapon = weaponInHand();
    if (!weapon)
        return false;
    const bool zoomed = weapon->isZoomed();
    setStateBit(mStateBits, SsbZoomed, zoomed);
    return zoomed;
}

void GWSoldier::setIsZoomed(bool zoomed) {
    if (IFireArms* weapon = weaponInHand()) {
        weapon->setZoom(zoomed);
        setStateBit(mStateBits, SsbZoomed, zoomed);
    }
}

bool GWSoldier::getInhibtAltFire() {
    IFireArms* weapon = weaponInHand();
    if (!weapon)
        return false;
    const bool inhibit = weapon->getInhibtAltFire();
    setStateBit(mStateBits, SsbInhibitAltFire, inhibit);
    return inhibit;
}

void GWSoldier::setInhibtAltFire(bool inhibit) {
    if (IFireArms* weapon = weaponInHand()) {
        weapon->setInhibtAltFire(inhibit);
        setStateBit(mStateBits, SsbInhibitAltFire, inhibit);
    }
}

void GWSoldier::setIsParachuting(bool open) {
    if (((mStateBits & SsbParachuteOpen) != 0) == open)
        return;
    setStateBit(mStateBits, SsbParachuteOpen, open);
    IPhysicsNode* node = getPhysicsNode();
    if (!mParachute || !node)
        return;
    const GWSoldierTemplate* t = soldierTemplate();
    if (open) {
        node->setDrag(t->parachuteDrag);
        mParachute->updateFlags(0, OFIsDisabled);
        if (IAnimatedBundle* parachute = asAnimatedBundle(mParachute))
            parachute->setAnimationState("OpenParachute");
        setAnimationState(0, "Lb_ParachuteOpen", false);
        setAnimationState(1, "Ub_ParachuteOpen", false);
        return;
    }
    node->setDrag(t->settings().drag);
    mParachute->updateFlags(OFIsDisabled, 0);
    setAnimationState(0, mIsDead ? "Lb_ParachuteDeadHitGround" : "Lb_ParachuteHitGround", false);
    setAnimationState(1, mIsDead ? "Ub_ParachuteDeadHitGround" : "Ub_ParachuteHitGround", false);
}

unsigned short GWSoldier::getStateBits() {
    getIsZoomed();
    getInhibtAltFire();
    getRecoilState();
    return mStateBits;
}

void GWSoldier::setStateBits(unsigned short bits) {
    setIsParachuting((bits & SsbParachuteOpen) != 0);
    setIsZoomed((bits & SsbZoomed) != 0);
    setInhibtAltFire((bits & SsbInhibitAltFire) != 0);
    mRecoilState = (bits >> 8) & 0x1F;
    mStateBits = bits;
}

}  // namespace quor::tal2::world
