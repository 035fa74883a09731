#include "world/replication/SimpleObjectNetworkable.h"

#include "game/api/IArmor.h"
#include "io/file/System.h"
#include "io/net/BitStream.h"
#include "world/api/IObject.h"
#include "world/object/ObjectTransform.h"
#include "world/replication/PredictionSupport.h"
#include "world/replication/ReplicatedValues.h"
#include "world/template/SimpleObject.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace quor::tal2::world {

namespace {

constexpr float kSimplePositionScale = 0.0005f;
constexpr float kSimpleSpeedScale = 0.001f;
constexpr float kSimpleFineScale = 0.0001f;  // accelerations and frictions

// The baseline record: 25 floats.
enum BaseLineFloat { BLPosition = 0, BLPositionalSpeed = 3, BLRotationalSpeed = 9, BLRotation = 21, BLFloats = 25 };
static_assert(BLFloats * sizeof(float) == SimpleObjectNetworkable::kBaseLineBytes);

// The references the baseline gives the position and the two speeds.
struct BaseLineReferences {
    Vec3 position{0, 0, 0};
    Vec3 positionalSpeed{0, 0, 0};
    Vec3 rotationalSpeed{0, 0, 0};
};

Vec3 vectorAt(const unsigned char* record, int first) {
    float v[3];
    std::memcpy(v, record + first * sizeof(float), sizeof(v));
    return Vec3(v[0], v[1], v[2]);
}

// The networkable's record in the baseline, the fill count moved past it; false when the baseline is full.
bool takeReferences(BaseLineData& baseline, BaseLineReferences& references) {
    const unsigned char* record = baseline.take(SimpleObjectNetworkable::kBaseLineBytes);
    if (!record)
        return false;
    references.position = vectorAt(record, BLPosition);
    references.positionalSpeed = vectorAt(record, BLPositionalSpeed);
    references.rotationalSpeed = vectorAt(record, BLRotationalSpeed);
    return true;
}

}  // namespace

bool SimpleObjectNetworkable::init(IObject* object) {
    if (!NetworkableKind::init(object))
        return false;
    mSimpleObject = dynamic_cast<SimpleObject*>(object);
    if (object)
        takeState(slot(0), mobileNode(), armor());
    slot(0).team = 0;
    return true;
}

IPhysicsNode* SimpleObjectNetworkable::mobileNode() const {
    IPhysicsNode* node = mObject ? mObject->getPhysicsNode() : nullptr;
    return node && node->getIsMobile() ? node : nullptr;
}

IArmor* SimpleObjectNetworkable::armor() const {
    return mObject ? static_cast<IArmor*>(mObject->queryComponent(IID_IArmor, IID_IArmor)) : nullptr;
}

void SimpleObjectNetworkable::takeState(SimpleObjectUpdate& update, IPhysicsNode* node, IArmor* armor) {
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
    if (armor)
        update.hitPoints = roundUpHitPoints(armor->getHitPoints());
    update.team = mSimpleObject ? static_cast<unsigned char>(mSimpleObject->mSpawnTeam) : 0;
}

bool SimpleObjectNetworkable::carriesRotationOf(const Quat& rotation) const {
    Mat4 written;
    rotation.toMat(written);
    const Mat4 carried = getTransformation(mObject);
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
    now = previous;
    IPhysicsNode* node = mobileNode();
    IArmor* ownArmor = armor();
    takeState(now, node, ownArmor);
    // An object that has not turned still carries the matrix written from the previous quaternion, which
    // keeps it: converting that matrix back need not give the same bits.
    if (carriesRotationOf(previous.rotation))
        now.rotation = previous.rotation;
    // The object carries exactly the rotation that is sent.
    applyPose(mObject, now.position, now.rotation);
    unsigned int changed = 0;
    if (std::memcmp(&now.rotation, &previous.rotation, sizeof(Quat)) != 0)
        changed |= Rotation;
    if (differs(now.position, previous.position))
        changed |= Position;
    if (node) {
        const std::pair<unsigned int, Vec3 SimpleObjectUpdate::*> vectors[] =
            {{PositionalSpeed, &SimpleObjectUpdate::positionalSpeed},
                {RotationalSpeed, &SimpleObjectUpdate::rotationalSpeed},
                {PositionalAcceleration, &SimpleObjectUpdate::positionalAcceleration},
                {RotationalAcceleration, &SimpleObjectUpdate::rotationalAcceleration},
                {PositionalFriction, &SimpleObjectUpdate::positionalFriction},
                {RotationalFriction, &SimpleObjectUpdate::rotationalFriction}};
        for (const auto& [bit, field] : vectors)
            if (differs(now.*field, previous.*field))
                changed |= bit;
        if (now.sleeping != previous.sleeping)
            changed |= Sleeping;
    }
    if (ownArmor && now.hitPoints != previous.hitPoints)
        changed |= HitPoints;
    if (now.team != previous.team)
        changed |= Team;
    *masks |= changed;
}

bool SimpleObjectNetworkable::getNetUpdate(io::BitStream& stream, BaseLineData* baseline, unsigned int mask, int,
    bool fullPrecision) {
    startWrite(stream);
    BaseLineReferences references;
    if (baseline && !takeReferences(*baseline, references))
        return false;
    const SimpleObjectUpdate& now = newest();
    stream.writeUnsigned(mask, kMaskBits);
    if (mask & Position) {
        if (baseline)
            stream.writeCompressedVector(now.position, references.position, kSimplePositionScale);
        else
            stream.writeCompressedVector(now.position, kSimplePositionScale);
    }
    if (mask & Rotation)
        stream.writeUnitQuaternion(now.rotation, fullPrecision ? 32 : 16);
    if (mobileNode()) {
        if (mask & PositionalSpeed)
            stream.writeCompressedVector(now.positionalSpeed, references.positionalSpeed, kSimpleSpeedScale);
        if (mask & PositionalAcceleration)
            stream.writeCompressedVector(now.positionalAcceleration, kNoReference, kSimpleFineScale);
        if (mask & RotationalSpeed)
            stream.writeCompressedVector(now.rotationalSpeed, references.rotationalSpeed, kSimpleSpeedScale);
        if (mask & RotationalAcceleration)
            stream.writeCompressedVector(now.rotationalAcceleration, kNoReference, kSimpleFineScale);
        if (mask & PositionalFriction)
            stream.writeCompressedVector(now.positionalFriction, kNoReference, kSimpleFineScale);
        if (mask & RotationalFriction)
            stream.writeCompressedVector(now.rotationalFriction, kNoReference, kSimpleFineScale);
        if (mask & Sleeping)
            stream.writeBool(now.sleeping);
    }
    if (IArmor* ownArmor = armor(); ownArmor && (mask & HitPoints))
        writeUpTo(stream, now.hitPoints, truncateHitPoints(ownArmor->getMaxHitPoints()));
    if (mask & Team)
        stream.writeUnsigned(now.team, 2);
    return finishWrite(stream, m_bitsWrittenThisFrame);
}

bool SimpleObjectNetworkable::setNetUpdate(io::BitStream& stream, float time, bool reset, BaseLineData* baseline,
    bool fullPrecision) {
    RingMark mark;
    SimpleObjectUpdate& next = receiveSnapshot(stream, time, reset, &mark);
    if (recordsExactReceiveTimes())
        next.exactTime = static_cast<float>(io::exactTime());
    BaseLineReferences references;
    if (baseline && !takeReferences(*baseline, references))
        return endReceive(stream, false, mark);
    bool valid = true;
    const unsigned int mask = stream.readUnsigned(kMaskBits);
    if (mask & Position) {
        next.position = checked(baseline ? stream.readCompressedVector(references.position, kSimplePositionScale)
                                         : stream.readCompressedVector(kSimplePositionScale),
            valid);
    }
    if (mask & Rotation)
        next.rotation = stream.readUnitQuaternion(fullPrecision ? 32 : 16);
    if (mobileNode()) {
        auto read = [&](unsigned int bit, Vec3& field, const Vec3& reference, float scale) {
            if (mask & bit)
                field = checked(stream.readCompressedVector(reference, scale), valid);
        };
        read(PositionalSpeed, next.positionalSpeed, references.positionalSpeed, kSimpleSpeedScale);
        read(PositionalAcceleration, next.positionalAcceleration, kNoReference, kSimpleFineScale);
        read(RotationalSpeed, next.rotationalSpeed, references.rotationalSpeed, kSimpleSpeedScale);
        read(RotationalAcceleration, next.rotationalAcceleration, kNoReference, kSimpleFineScale);
        read(PositionalFriction, next.positionalFriction, kNoReference, kSimpleFineScale);
        read(RotationalFriction, next.rotationalFriction, kNoReference, kSimpleFineScale);
        if (mask & Sleeping)
            next.sleeping = stream.readBool();
    }
    if (IArmor* ownArmor = armor(); ownArmor && (mask & HitPoints))
        next.hitPoints = readUpTo(stream, truncateHitPoints(ownArmor->getMaxHitPoints()), valid);
    if (mask & Team)
        next.team = static_cast<unsigned char>(stream.readUnsigned(2));
    if (!endReceive(stream, valid, mark))
        return false;
    applyReceived(next, mask, reset);
    return true;
}

void SimpleObjectNetworkable::applyReceived(const SimpleObjectUpdate& update, unsigned int mask, bool reset) {
    if (!mObject)
        return;
    if (reset || predictionMode() == io::PMUsePhysics) {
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
    for (const Vec3* v : {&now.position, &now.positionalSpeed, &now.positionalAcceleration, &now.rotationalSpeed,
             &now.rotationalAcceleration, &now.rotationalFriction, &now.positionalFriction}) {
        *at++ = v->x;
        *at++ = v->y;
        *at++ = v->z;
    }
    for (float component : {now.rotation.x, now.rotation.y, now.rotation.z, now.rotation.w})
        *at++ = component;
    return baseline.append(record, sizeof(record));
}

}  // namespace quor::tal2::world
