/*
 * Replicates a simple object's pose, motion, sleep state, hit points and team. When sending,
 * updateStateMask takes a snapshot and marks the changed groups, and getNetUpdate writes the
 * requested ones. When receiving, setNetUpdate reads them into a new snapshot and applyReceived
 * passes on what must not wait for predict. Both directions use one row table, steered by limits
 * taken from the object's own parts and from an optional baseline record, whose layout getBaseLine
 * and takeReferences must share.
 */
#include "world/replication/SimpleObjectNetworkable.h"

#include "game/api/IArmor.h"
#include "io/file/System.h"
#include "world/api/IObject.h"
#include "world/object/ObjectTransform.h"
#include "world/replication/NetworkableCodecs.h"
#include "world/replication/NetworkableRows.h"
#include "world/replication/PredictionSupport.h"
#include "world/template/SimpleObject.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace quor::tal2::world {

namespace {

constexpr float kSimplePositionScale = 0.0005f;
constexpr float kSimpleSpeedScale = 0.001f;
constexpr float kSimpleFineScale = 0.0001f;  // accelerations and frictions

// A body at rest trembles by micrometres from frame to frame (its springs and contacts): a position within half
// the ghosts' step of the one the snapshot last took stays that one, so a tremble marks nothing, while a slow
// creep still goes once it adds up to half a step.
bool withinHalfStep(const Vec3& now, const Vec3& kept) {
    // Half a step is 0.00025: with 1.0 kept, 1.0002 counts as unmoved and 1.0003 does not. A
    // single axis beyond it is enough to let the whole new position through.
    constexpr float half = 0.5f * kSimplePositionScale;
    return std::fabs(now.x - kept.x) < half && std::fabs(now.y - kept.y) < half && std::fabs(now.z - kept.z) < half;
}

// The baseline record: 25 floats.
enum BaseLineFloat { BLPosition = 0, BLPositionalSpeed = 3, BLRotationalSpeed = 9, BLRotation = 21, BLFloats = 25 };
// Offsets 6, 12, 15 and 18, which have no name in the enum, hold the positional acceleration,
// rotational acceleration, rotational friction and positional friction. With the four floats of
// the rotation from 21 on, that makes 25 floats or 100 bytes.
static_assert(BLFloats * sizeof(float) == SimpleObjectNetworkable::kBaseLineBytes);

// What one update's fields depend on: the references the baseline gives the position and the two speeds,
// whether the object has a mobile body and armour, and the rotation's width.
struct SimpleObjectLimits {
    // Tells a real reference at the origin from no reference at all; the position's row takes this
    // flag, while the speeds' rows take just their references, which stay zero without a baseline.
    bool hasBaseline = false;
    Vec3 position{0, 0, 0};
    Vec3 positionalSpeed{0, 0, 0};
    Vec3 rotationalSpeed{0, 0, 0};
    bool mobile = false;
    bool armored = false;
    unsigned int maxHitPoints = 0;
    int rotationBits = 16;
};

using namespace rows;
using SON = SimpleObjectNetworkable;
using SOU = SimpleObjectUpdate;
using SOL = SimpleObjectLimits;

// Groups under when exist just for objects with that part. Sender and receiver each judge this
// from their own object, so both must agree on whether it has a mobile node and armour, or the
// fields that follow are misread.
const Rows kSimpleObjectRows{SON::kMaskBits,
    row(SON::Position, &SOU::position, BaselineVector<SOL>{&SOL::position, &SOL::hasBaseline, kSimplePositionScale}),
    row(SON::Rotation, &SOU::rotation, UnitQuat{&SOL::rotationBits}),
    when(&SOL::mobile,
        row(SON::PositionalSpeed, &SOU::positionalSpeed, RelativeVector<SOL>{&SOL::positionalSpeed, kSimpleSpeedScale}),
        row(SON::PositionalAcceleration, &SOU::positionalAcceleration, UnreferencedVector{kSimpleFineScale}),
        row(SON::RotationalSpeed, &SOU::rotationalSpeed, RelativeVector<SOL>{&SOL::rotationalSpeed, kSimpleSpeedScale}),
        row(SON::RotationalAcceleration, &SOU::rotationalAcceleration, UnreferencedVector{kSimpleFineScale}),
        row(SON::PositionalFriction, &SOU::positionalFriction, UnreferencedVector{kSimpleFineScale}),
        row(SON::RotationalFriction, &SOU::rotationalFriction, UnreferencedVector{kSimpleFineScale}),
        row(SON::Sleeping, &SOU::sleeping, Flag{})),
    when(&SOL::armored, row(SON::HitPoints, &SOU::hitPoints, UpTo{&SOL::maxHitPoints})),
    row(SON::Team, &SOU::team, Bits{2})};

// The limits of the object's parts; the references stay zero.
SimpleObjectLimits partLimits(IPhysicsNode* node, IArmor* armor, bool fullPrecision) {
    SimpleObjectLimits limits;
    limits.mobile = node != nullptr;
    limits.armored = armor != nullptr;
    limits.maxHitPoints = armor ? truncateHitPoints(armor->getMaxHitPoints()) : 0u;
    // The width is not taken from the stream here, so both ends must be called with the same
    // fullPrecision.
    limits.rotationBits = fullPrecision ? 32 : 16;
    return limits;
}

Vec3 vectorAt(const unsigned char* record, int first) {
    float v[3];
    // first counts floats, so 9 starts at byte 36. The bytes are copied because a record inside
    // the baseline need not be aligned for floats.
    std::memcpy(v, record + first * sizeof(float), sizeof(v));
    return Vec3(v[0], v[1], v[2]);
}

// The networkable's record in the baseline, the fill count moved past it; false when the baseline is full.
bool takeReferences(BaseLineData& baseline, SimpleObjectLimits& references) {
    // Takes the full 100 bytes although just three vectors are used, so that whatever record comes
    // next in the baseline is found at its right place.
    const unsigned char* record = baseline.take(SimpleObjectNetworkable::kBaseLineBytes);
    if (!record)
        return false;
    references.hasBaseline = true;
    references.position = vectorAt(record, BLPosition);
    references.positionalSpeed = vectorAt(record, BLPositionalSpeed);
    references.rotationalSpeed = vectorAt(record, BLRotationalSpeed);
    return true;
}

}  // namespace

bool SimpleObjectNetworkable::init(IObject* object) {
    if (!NetworkableKind::init(object))
        return false;
    // Null for objects of another kind that use this networkable; their team then stays 0 and a
    // received team is not stored.
    mSimpleObject = dynamic_cast<SimpleObject*>(object);
    if (object)
        takeState(slot(0), mobileNode(), armor());
    // Undoes the team that takeState has just filled in. The first updateStateMask then compares
    // against 0, so an object of team 2 has its team marked as changed, and one of team 0 does
    // not.
    slot(0).team = 0;
    return true;
}

IPhysicsNode* SimpleObjectNetworkable::mobileNode() const {
    IPhysicsNode* node = mObject ? mObject->getPhysicsNode() : nullptr;
    // An immobile node counts as none, which switches off the motion and sleep groups. The node is
    // asked for on each call, so a change in mobility takes effect at once.
    return node && node->getIsMobile() ? node : nullptr;
}

IArmor* SimpleObjectNetworkable::armor() const {
    return mObject ? static_cast<IArmor*>(mObject->queryComponent(IID_IArmor, IID_IArmor)) : nullptr;
}

void SimpleObjectNetworkable::takeState(SimpleObjectUpdate& update, IPhysicsNode* node, IArmor* armor) {
    // Parts the object lacks leave their fields as they were. updateStateMask relies on this: it
    // copies the previous snapshot first, so missing parts show no change.
    readPose(mObject, update.position, update.rotation);
    if (node) {
        update.positionalSpeed = node->getPositionalSpeed();
        update.positionalAcceleration = node->getPositionalAcceleration();
        update.positionalFriction = node->getPositionalFriction();
        update.rotationalSpeed = node->getRotationalSpeed();
        update.rotationalAcceleration = node->getRotationalAcceleration();
        update.rotationalFriction = node->getRotationalFriction();
        update.sleeping = node->isSleeping();
    }
    // Rounding up keeps an object with a fraction of a point left, such as 0.2, from being sent as
    // having 0.
    if (armor)
        update.hitPoints = roundUpHitPoints(armor->getHitPoints());
    update.team = mSimpleObject ? static_cast<unsigned char>(mSimpleObject->mSpawnTeam) : 0;
}

bool SimpleObjectNetworkable::carriesRotationOf(const Quat& rotation) const {
    Mat4 written;
    rotation.toMat(written);
    const Mat4 carried = getTransformation(mObject);
    // Compares the 3 by 3 rotation part, so moving without turning still counts as unturned.
    // Comparing bits is stricter than comparing floats: 0 and -0 differ here.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (std::bit_cast<std::uint32_t>(written(row, column)) !=
                std::bit_cast<std::uint32_t>(carried(row, column)))
                return false;
    return true;
}

void SimpleObjectNetworkable::updateStateMask(unsigned int* masks) {
    if (!mObject || (mObject->getFlags() & OFIsDisabled))
        return;
    const SimpleObjectUpdate& previous = snapshot(mNewest);
    SimpleObjectUpdate& now = takeSnapshot();
    // Starting from a copy lets fields that takeState does not fill keep their last values.
    now = previous;
    IPhysicsNode* node = mobileNode();
    IArmor* ownArmor = armor();
    takeState(now, node, ownArmor);
    // An object that has not turned still carries the matrix written from the previous quaternion, which
    // keeps it: converting that matrix back need not give the same bits.
    if (carriesRotationOf(previous.rotation))
        now.rotation = previous.rotation;
    // The object carries exactly the rotation that is sent; its own position stays as its physics left it.
    applyPose(mObject, now.position, now.rotation);
    // Has to come after applyPose. Snapping first would pull the object back to the kept position
    // each time, and a slow creep could never add up: at 0.0001 a frame, the first two frames are
    // held back in the snapshot and the third, at 0.0003, goes through.
    if (withinHalfStep(now.position, previous.position))
        now.position = previous.position;
    *masks |= kSimpleObjectRows.changedBits(now, previous, partLimits(node, ownArmor, false));
}

bool SimpleObjectNetworkable::getNetUpdate(io::BitStream& stream, BaseLineData* baseline, unsigned int mask, int,
    bool fullPrecision) {
    startWrite(stream);
    SimpleObjectLimits limits = partLimits(mobileNode(), armor(), fullPrecision);
    // The record is taken whenever a baseline is given, whatever the mask holds, so the baseline's
    // fill count moves the same way on both ends. One too short for the record ends the update
    // before any field is written.
    if (baseline && !takeReferences(*baseline, limits))
        return false;
    kSimpleObjectRows.write(stream, newest(), mask, limits);
    return finishWrite(stream, m_bitsWrittenThisFrame);
}

bool SimpleObjectNetworkable::setNetUpdate(io::BitStream& stream, float time, bool reset, BaseLineData* baseline,
    bool fullPrecision) {
    RingMark mark;
    SimpleObjectUpdate& next = receiveSnapshot(stream, time, reset, &mark);
    if (recordsExactReceiveTimes())
        next.exactTime = static_cast<float>(io::exactTime());
    SimpleObjectLimits limits = partLimits(mobileNode(), armor(), fullPrecision);
    // The snapshot has already been started in the ring, so the failure goes through endReceive
    // with its mark rather than returning directly.
    if (baseline && !takeReferences(*baseline, limits))
        return endReceive(stream, false, mark);
    bool valid = true;
    const unsigned int mask = kSimpleObjectRows.read(stream, next, valid, limits);
    // Nothing is applied to the object unless the whole update was read well.
    if (!endReceive(stream, valid, mark))
        return false;
    applyReceived(next, mask, reset);
    return true;
}

void SimpleObjectNetworkable::applyReceived(const SimpleObjectUpdate& update, unsigned int mask, bool reset) {
    if (!mObject)
        return;
    // In the other modes predict poses the object from the stored snapshots. Hit points and team,
    // further down, are not predicted and are therefore applied in all modes.
    if (reset || predictionMode() == io::PMUsePhysics) {
        // Position and rotation are set whatever the mask says, while the speeds, accelerations
        // and frictions are set just when their group arrived, leaving the node's own values
        // otherwise.
        applyPose(mObject, update.position, update.rotation);
        if (IPhysicsNode* node = mobileNode()) {
            if (mask & PositionalSpeed)
                node->setPositionalSpeed(update.positionalSpeed);
            if (mask & PositionalAcceleration)
                node->setPositionalAcceleration(update.positionalAcceleration);
            if (mask & RotationalSpeed)
                node->setRotationalSpeed(update.rotationalSpeed);
            if (mask & RotationalAcceleration)
                node->setRotationalAcceleration(update.rotationalAcceleration);
            if (mask & PositionalFriction)
                node->setPositionalFriction(update.positionalFriction);
            if (mask & RotationalFriction)
                node->setRotationalFriction(update.rotationalFriction);
            // mKeepLocalExtras holds back the sleep state here and the hit points below, but not
            // the team.
            if ((mask & Sleeping) && !mKeepLocalExtras) {
                if (update.sleeping)
                    node->setSleepiness(-1);
                else
                    node->setIsAwake();
            }
        }
        mPredictionState = -1;
    }
    if (IArmor* ownArmor = armor(); ownArmor && !mKeepLocalExtras && (mask & HitPoints))
        ownArmor->setHitPoints(static_cast<float>(update.hitPoints));
    if ((mask & Team) && mSimpleObject)
        mSimpleObject->mSpawnTeam = static_cast<signed char>(update.team);
}

bool SimpleObjectNetworkable::getBaseLine(BaseLineData& baseline) {
    const SimpleObjectUpdate& now = newest();
    float record[BLFloats];
    float* at = record;
    // The order is the record's layout and has to match the BaseLineFloat offsets: the rotational
    // speed is fourth, hence offset 9. Rotational friction precedes positional friction, unlike in
    // SimpleObjectUpdate, so the struct cannot simply be copied.
    for (const Vec3* v : {&now.position, &now.positionalSpeed, &now.positionalAcceleration, &now.rotationalSpeed,
             &now.rotationalAcceleration, &now.rotationalFriction, &now.positionalFriction}) {
        *at++ = v->x;
        *at++ = v->y;
        *at++ = v->z;
    }
    // The rotation fills the last four floats, w last. takeReferences does not read it back, but
    // it counts towards the record's size.
    for (float component : {now.rotation.x, now.rotation.y, now.rotation.z, now.rotation.w})
        *at++ = component;
    return baseline.append(record, sizeof(record));
}

}  // namespace quor::tal2::world
