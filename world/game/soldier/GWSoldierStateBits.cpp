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

// The weapon's switch, mirrored into the bit; false without a weapon.
bool readSwitch(IFireArms* weapon, bool (IFireArms::*read)(), unsigned short& bits, unsigned int bit) {
    if (!weapon)
        return false;
    const bool on = (weapon->*read)();
    setStateBit(bits, bit, on);
    return on;
}

// Switches the weapon and the bit; nothing without a weapon.
void writeSwitch(IFireArms* weapon, void (IFireArms::*write)(bool), bool on, unsigned short& bits, unsigned int bit) {
    if (!weapon)
        return;
    (weapon->*write)(on);
    setStateBit(bits, bit, on);
}

}  // namespace

bool GWSoldier::getIsZoomed() { return readSwitch(weaponInHand(), &IFireArms::isZoomed, mBody.mStateBits, SsbZoomed); }

void GWSoldier::setIsZoomed(bool zoomed) {
    writeSwitch(weaponInHand(), &IFireArms::setZoom, zoomed, mBody.mStateBits, SsbZoomed);
}

bool GWSoldier::getInhibtAltFire() {
    return readSwitch(weaponInHand(), &IFireArms::getInhibtAltFire, mBody.mStateBits, SsbInhibitAltFire);
}

void GWSoldier::setInhibtAltFire(bool inhibit) {
    writeSwitch(weaponInHand(), &IFireArms::setInhibtAltFire, inhibit, mBody.mStateBits, SsbInhibitAltFire);
}

unsigned short GWSoldier::getStateBits() {
    getIsZoomed();
    getInhibtAltFire();
    mView.getRecoilState();
    return mBody.mStateBits;
}

void GWSoldier::setStateBits(unsigned short bits) {
    mLocomotion.parachute().setIsParachuting((bits & SsbParachuteOpen) != 0);
    setIsZoomed((bits & SsbZoomed) != 0);
    setInhibtAltFire((bits & SsbInhibitAltFire) != 0);
    mView.setRecoilState((bits >> 8) & 0x1F);
    mBody.mStateBits = bits;
}

}  // namespace quor::tal2::world
