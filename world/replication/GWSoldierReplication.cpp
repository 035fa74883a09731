// The soldier's networkable on the server: the snapshot of each frame, the update written from it and the
// baseline record; and the parts of the soldier both sides read.
#include "world/replication/GWSoldierNetworkable.h"
#include "world/replication/GWSoldierRows.h"
#include "world/replication/GWSoldierWire.h"

#include "anim/machine/AnimationStateMachine.h"
#include "core/Debug.h"
#include "game/api/IArmor.h"
#include "world/api/IPhysicsNode.h"
#include "world/game/kit/ActiveKitPart.h"
#include "world/game/soldier/GWSoldier.h"
#include "world/replication/PredictionSupport.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quor::tal2::world {

namespace {

// Limits of -60 and 45 give 60, so one range symmetric about zero covers both sides even when the
// template's limits differ.
float largerMagnitude(const std::array<float, 2>& pair) { return std::max(std::fabs(pair[0]), std::fabs(pair[1])); }

}  // namespace

namespace soldierwire {

float turnRange(const GWSoldier& soldier) { return largerMagnitude(soldier.soldierTemplate()->turnLeftRightAngle); }

float pitchRange(const GWSoldier& soldier) { return largerMagnitude(soldier.soldierTemplate()->pointUpDownAngle); }

bool stateRange(unsigned int& max) {
    const anim::AnimationStateMachine* machine = anim::AnimationStateMachine::getActiveAnimationStateMachine();
    max = 0;
    if (!machine) {
        debugError() << "No animstatemachine found";
        return false;
    }
    // The result is the highest state index: 40 states give 39. The test for more than one keeps a
    // count of 0 from wrapping round to a huge unsigned value.
    const int count = machine->getStateCount();
    if (count > 1)
        max = static_cast<unsigned int>(count - 1);
    return true;
}

BaseLineRecord readRecord(const unsigned char* at) {
    BaseLineRecord record;
    // Copied rather than cast, since the bytes need not be aligned for floats. It reads 18 floats,
    // 72 bytes where a float has 4, so the caller must have taken at least that many.
    std::memcpy(record.floats, at, sizeof(record.floats));
    return record;
}

// Both getNetUpdate and setNetUpdate build their limits here. The ranges and widths decide how
// many bits a field takes, so both ends must arrive at the same values or the fields after a
// mismatch are misread. This is why the mask travels ahead of the fields.
SoldierLimits soldierLimits(const GWSoldier* soldier, IArmor* armor, unsigned int mask, bool fullPrecision) {
    SoldierLimits limits;
    limits.rotationBits = fullPrecision ? 32 : 16;
    // Each range only for a mask that carries its field, as a soldier may be without a template.
    if (soldier && (mask & GWSoldierNetworkable::Turn))
        limits.turn = turnRange(*soldier);
    if (soldier && (mask & GWSoldierNetworkable::Pitch))
        limits.pitch = pitchRange(*soldier);
    // With no state in the mask, statesKnown keeps its default of true and the machine is not
    // looked up, so nothing is logged.
    if (mask & (GWSoldierNetworkable::FirstState | GWSoldierNetworkable::SecondState))
        limits.statesKnown = stateRange(limits.lastState);
    limits.armored = armor != nullptr;
    // Without armour the maximum is 0, but the hit points row depends on armored, so that 0 is not
    // used as a range.
    limits.maxHitPoints = armor ? truncateHitPoints(armor->getMaxHitPoints()) : 0u;
    return limits;
}

ActiveKitPart* firstActiveKitPart(GWSoldier& soldier) {
    const std::vector<IPlayerObject*>& parts = soldier.getActiveKitParts();
    // Just the front entry is considered: if it is not an ActiveKitPart the result is null, even
    // if a later entry is one.
    return parts.empty() ? nullptr : dynamic_cast<ActiveKitPart*>(parts.front());
}

}  // namespace soldierwire

using namespace soldierwire;

// Adds a fixed cost for each group in the mask to the width of the mask itself. getNetUpdate
// compares the sum with the room left before it writes anything.
unsigned int GWSoldierNetworkable::estimatedBits(unsigned int mask) {
    unsigned int bits = kMaskBits;
    for (int bit = 0; bit < kMaskBits; ++bit)
        if (mask & (1u << bit))
            bits += kUpdateCost[bit];
    return bits;
}

bool GWSoldierNetworkable::init(IObject* object) {
    if (!NetworkableKind::init(object))
        return false;
    mSoldier = dynamic_cast<GWSoldier*>(object);
    // Another kind of object is not a failure. The networkable stays bound with a null mSoldier,
    // which the other methods check for.
    if (!mSoldier)
        return true;
    // mNewest starts at 0, so this slot is what the first updateStateMask compares against.
    GWSoldierUpdate& first = slot(0);
    // The transformation as the soldier holds it, relative to a vehicle he sits in.
    readPose(mSoldier, first.position, first.rotation);
    // False keeps takeState from replacing the pose just read with the absolute transformation.
    takeState(first, false);
    ActiveKitPart* part = firstActiveKitPart(*mSoldier);
    // Replaces what takeState stored from getActive(), so it has to come after that call.
    first.kitPartActive = part && part->getCurrentState() == ActiveKitPart::Burst;
    return true;
}

IArmor* GWSoldierNetworkable::armor() const {
    return mSoldier ? static_cast<IArmor*>(mSoldier->queryComponent(IID_IArmor, IID_IArmor)) : nullptr;
}

IPhysicsNode* GWSoldierNetworkable::node() const { return mSoldier ? mSoldier->getPhysicsNode() : nullptr; }

bool GWSoldierNetworkable::hasParent() const { return mSoldier && mSoldier->getParent(); }

// Overwrites just what the soldier can supply at the moment. Under a parent the pose and physics
// are skipped, and without armour the hit points are, so those fields keep what the slot already
// held and the caller must have filled it sensibly. mSoldier must not be null.
void GWSoldierNetworkable::takeState(GWSoldierUpdate& update, bool withPose) const {
    if (withPose && !hasParent()) {
        const Mat4& transformation = mSoldier->getAbsoluteTransformation();
        update.rotation.fromMat(transformation);
        update.position = transformation.at(3);
    }
    if (IPhysicsNode* body = node(); body && !hasParent()) {
        update.positionalSpeed = body->getPositionalSpeed();
        update.positionalAcceleration = body->getPositionalAcceleration();
        update.positionalFriction = body->getPositionalFriction();
    }
    update.turn = mSoldier->body().getAimYaw();
    update.pitch = mSoldier->body().getAimPitch();
    update.strafeStep = mSoldier->locomotion().getStrafeInput();
    update.forwardStep = mSoldier->locomotion().getForwardInput();
    // Layer 0 supplies the first state and layer 1 the second, matching the indices the client
    // passes to networkForceAnimationState.
    update.firstState = mSoldier->body().layer(0).getCurrentState();
    update.secondState = mSoldier->body().layer(1).getCurrentState();
    if (IArmor* own = armor())
        update.hitPoints = roundUpHitPoints(own->getHitPoints());
    update.activeItem = mSoldier->inventory().getActiveItemIndex();
    update.stateBits = mSoldier->getStateBits();
    update.onObject = mSoldier->locomotion().ground().getStandingOn() != nullptr;
    ActiveKitPart* part = firstActiveKitPart(*mSoldier);
    update.kitPartActive = part && part->getActive();
}

void GWSoldierNetworkable::updateStateMask(unsigned int* masks) {
    // Returning before takeSnapshot leaves the ring where it is, so once the soldier is enabled
    // again he is compared with his last snapshot from before.
    if (!mSoldier || (mSoldier->getFlags() & OFIsDisabled))
        return;
    // This reference stays good after the step: takeSnapshot moves to the next of 16 slots, for
    // example from 15 to 0, and leaves this one untouched.
    const GWSoldierUpdate& previous = snapshot(mNewest);
    GWSoldierUpdate& now = takeSnapshot();
    // A seated soldier's transformation and physics stay as they were last taken.
    now = previous;
    takeState(now, true);
    // Whether there is armour is the one limit set for the comparison, as the hit points row
    // depends on it; the others keep their defaults.
    SoldierLimits watched;
    watched.armored = armor() != nullptr;
    *masks |= kRows.changedBits(now, previous, watched);
}

bool GWSoldierNetworkable::getNetUpdate(io::BitStream& stream, BaseLineData* baseline, unsigned int mask, int,
    bool fullPrecision) {
    // Checked before the first bit is written, so an update refused for lack of room leaves the
    // stream unchanged.
    if (!mSoldier || stream.getAvailableBits() < estimatedBits(mask))
        return false;
    startWrite(stream);
    const unsigned char* record = baseline ? baseline->take(kBaseLineBytes) : nullptr;
    if (baseline && !record)
        return false;
    SoldierLimits limits = soldierLimits(mSoldier, armor(), mask, fullPrecision);
    // With a record, the vectors are written relative to the baseline's values, and the reader
    // must take the same record to rebuild them.
    if (record)
        limits.takeReferences(readRecord(record));
    // Sends the snapshot last taken by updateStateMask, not the soldier's present state, so the
    // values agree with those the mask was worked out from.
    const GWSoldierUpdate& now = newest();
    kRows.writeMask(stream, mask);
    // The header bit: he stands on another object; only an update with the acceleration says so.
    stream.writeBool((mask & PositionalAcceleration) ? now.onObject : false);
    kRows.writeFields(stream, now, mask, limits);
    return finishWrite(stream, m_bitsWrittenThisFrame);
}

// The order written here must match the offsets in BaseLineRecord: four vectors fill floats 0 to
// 11, the rotation 12 to 15, pitch is 16 and turn 17, 18 in all. Swapping two entries would still
// compile but give both ends wrong references.
bool GWSoldierNetworkable::getBaseLine(BaseLineData& baseline) {
    const GWSoldierUpdate& now = newest();
    float record[kBaseLineBytes / sizeof(float)];
    float* at = record;
    for (const Vec3* v : {&now.position, &now.positionalSpeed, &now.positionalAcceleration, &now.positionalFriction}) {
        *at++ = v->x;
        *at++ = v->y;
        *at++ = v->z;
    }
    for (float value : {now.rotation.x, now.rotation.y, now.rotation.z, now.rotation.w, now.pitch, now.turn})
        *at++ = value;
    return baseline.append(record, sizeof(record));
}

}  // namespace quor::tal2::world
