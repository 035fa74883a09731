// The soldier's networkable on a client: a received update read into the ring, and what of it the soldier
// takes at once (a reset, or standing on another object) and on every update.
#include "world/replication/GWSoldierNetworkable.h"
#include "world/replication/GWSoldierRows.h"
#include "world/replication/GWSoldierWire.h"

#include "core/Debug.h"
#include "game/api/IArmor.h"
#include "io/api/INetworkManager.h"
#include "io/file/System.h"
#include "world/api/IPhysicsNode.h"
#include "world/game/kit/ActiveKitPart.h"
#include "world/game/soldier/GWSoldier.h"
#include "world/replication/PredictionSupport.h"

namespace quor::tal2::world {

using namespace soldierwire;

// Reads in the order getNetUpdate writes: mask, header bit, fields. The ring slot is filled first,
// and the soldier is touched once endReceive has accepted the update, so a refused one leaves him
// as he was.
bool GWSoldierNetworkable::setNetUpdate(io::BitStream& stream, float time, bool reset, BaseLineData* baseline,
    bool fullPrecision) {
    const unsigned int start = stream.getBitPosition();
    const unsigned int mask = kRows.readMask(stream);
    const bool onObject = stream.readBool();
    // This check comes before the ring is stepped, so a failed header needs no mark to undo.
    if (stream.getError()) {
        debugError() << "error reading data";
        stream.resetError();
        return false;
    }
    // Standing on another object the soldier follows each update at once: no reset is needed.
    bool atOnce = reset && !onObject;
    RingMark mark;
    // atOnce goes in and out: the first update turns it true even when no reset was asked for. The
    // final false keeps the prediction mode out of the decision, so physics prediction does not
    // restart the ring here.
    GWSoldierUpdate& next = receiveSnapshot(stream, time, atOnce, &mark, false);
    // receiveSnapshot marks the position after the mask and header bit. Putting the start back
    // makes the bit counter include them.
    mBitMark = start;
    next.onObject = onObject;
    if (recordsExactReceiveTimes())
        next.exactTime = static_cast<float>(io::exactTime());
    bool valid = true;
    const unsigned char* record = baseline ? baseline->take(kBaseLineBytes) : nullptr;
    // Going through endReceive rather than returning directly puts the ring back, as a slot has
    // already been taken.
    if (baseline && !record)
        return endReceive(stream, false, mark);
    SoldierLimits limits = soldierLimits(mSoldier, armor(), mask, fullPrecision);
    if (record)
        limits.takeReferences(readRecord(record));
    // Without a machine the states read are not taken.
    const int firstState = next.firstState;
    const int secondState = next.secondState;
    // The fields are decoded straight into the slot, which is why the two states were saved above.
    // Those hold the values carried over from before this update.
    kRows.readFields(stream, next, mask, valid, limits);
    const bool statesKnown = limits.statesKnown;
    if (!statesKnown) {
        next.firstState = firstState;
        next.secondState = secondState;
    }
    if (!endReceive(stream, valid, mark))
        return false;
    // An object that is not a GWSoldier still has its updates read and kept in the ring; there is
    // just nothing to apply them to.
    if (!mSoldier)
        return true;
    // Only an update that stands tells the game client how its own player stands.
    if ((mask & PositionalAcceleration) && io::networkManager)
        io::networkManager->setSpecialPredict(onObject);
    if (atOnce || onObject)
        applyAtOnce(next, mask, statesKnown);
    if (!mKeepLocalExtras)
        applyEveryUpdate(next, mask, statesKnown);
    // The mask bit is tested along with the value because kitPartActive is carried over between
    // snapshots. An update without the group therefore sets Passive, even if the carried value is
    // true.
    setKitPartState((mask & KitPart) && next.kitPartActive ? ActiveKitPart::Burst : ActiveKitPart::Passive);
    return true;
}

void GWSoldierNetworkable::applyAtOnce(const GWSoldierUpdate& update, unsigned int mask, bool statesKnown) {
    // The pose needs no mask test: a group absent from the update holds its last received value in
    // the slot. With a parent the pose is left alone.
    if (!hasParent())
        applyPose(mSoldier, update.position, update.rotation);
    if (mask & Pitch)
        mSoldier->body().setAimPitch(update.pitch);
    if (mask & Turn)
        mSoldier->body().setAimYaw(update.turn);
    if (mask & Steps) {
        mSoldier->locomotion().setStrafeInput(update.strafeStep);
        mSoldier->locomotion().setForwardInput(update.forwardStep);
    }
    if (!mKeepLocalExtras && (mask & FirstState) && statesKnown)
        mSoldier->networkForceAnimationState(0, update.firstState);
    if (IPhysicsNode* body = node()) {
        if (mask & PositionalSpeed)
            body->setPositionalSpeed(update.positionalSpeed);
        if (mask & PositionalAcceleration)
            body->setPositionalAcceleration(update.positionalAcceleration);
        if (mask & PositionalFriction)
            body->setPositionalFriction(update.positionalFriction);
        // The update has no rows for rotational physics, so these are cleared rather than left
        // turning the body between updates.
        const Vec3 zero(0, 0, 0);
        body->setRotationalFriction(zero);
        body->setRotationalSpeed(zero);
        body->setRotationalAcceleration(zero);
    }
}

void GWSoldierNetworkable::applyEveryUpdate(const GWSoldierUpdate& update, unsigned int mask, bool statesKnown) {
    // The second layer's state is forced just when the update carries no acceleration.
    if ((mask & SecondState) && !(mask & PositionalAcceleration) && statesKnown)
        mSoldier->networkForceAnimationState(1, update.secondState);
    if (IArmor* own = armor(); own && (mask & HitPoints)) {
        const float received = static_cast<float>(update.hitPoints);
        // Damage is the drop from the local value: 80 held and 65 received gives 15, while a rise
        // from 65 to 80 gives -15. It must be computed before setHitPoints overwrites the old
        // value.
        const float damage = own->getHitPoints() - received;
        own->setHitPoints(received);
        if (damage != 0.0f)
            mSoldier->handleDamage(damage);
        // Set from the received value both ways, so hit points above zero also clear the dead
        // flag.
        mSoldier->body().setIsDead(update.hitPoints == 0);
    }
    if (mask & ActiveItem)
        mSoldier->inventory().enableItemForceNetwork(static_cast<char>(static_cast<signed char>(update.activeItem)));
    if (mask & StateBits)
        mSoldier->setStateBits(update.stateBits);
}

// Does nothing without a soldier or when his first active kit part is missing or of another type.
void GWSoldierNetworkable::setKitPartState(int state) const {
    if (ActiveKitPart* part = mSoldier ? firstActiveKitPart(*mSoldier) : nullptr)
        part->setCurrentState(state);
}

}  // namespace quor::tal2::world
