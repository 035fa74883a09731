/*
 * Carries an engine's state to its remote copies through one row table, kEngineRows, which finds
 * the changed groups and also writes and reads them. The sender's updateStateMask takes a snapshot
 * and marks what changed, and getNetUpdate then writes the marked groups of the newest snapshot.
 * The receiver's setNetUpdate reads them into a new snapshot, and apply hands them to the engine
 * and its physics node; predict repeats that from the newest snapshot. Each side takes its ranges
 * from its own engine's template, so the templates must agree for values to read back as written.
 */
#include "world/replication/EngineNetworkable.h"

#include "core/Debug.h"
#include "world/api/IObject.h"
#include "world/physics/EngineTemplate.h"
#include "world/replication/NetworkableCodecs.h"
#include "world/replication/NetworkableRows.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {

namespace {

constexpr int kAngleBits = 16;
constexpr int kInputBits = 12;
// What predict applies of the newest snapshot: everything but the feedback.
constexpr unsigned int kShown = 0x1FF;

using namespace rows;

// What the engine's template gives its fields: 1.25 times the larger limit of its rotation about each axis
// and its number of gears.
struct EngineLimits {
    float angleZ = 0.0f;
    float angleX = 0.0f;
    unsigned int gears = 0;
};

// The range is symmetric around zero: rotation limits of -40 and 30 give 1.25 * 40 = 50.
float angleRange(const EngineTemplate& t, int axis) {
    return 1.25f * std::max(std::abs(t.getMinRotation()[axis]), std::abs(t.getMaxRotation()[axis]));
}

EngineLimits engineLimits(Engine* engine) {
    const auto* t = engine ? static_cast<const EngineTemplate*>(engine->getTemplate()) : nullptr;
    if (!t)
        return {};
    // The list fills EngineLimits by position, z (axis 2) before x (axis 0). A negative gear count
    // becomes 0 here, since the cast alone would turn it into a huge limit.
    return {angleRange(*t, 2), angleRange(*t, 0),
        t->mNumberOfGears > 0 ? static_cast<unsigned int>(t->mNumberOfGears) : 0u};
}

using EN = EngineNetworkable;
using EU = EngineUpdate;

const Rows kEngineRows{EN::kMaskBits, row(EN::Running, &EU::running, Flag{}), row(EN::Disabled, &EU::disabled, Flag{}),
    row(EN::Braking, &EU::braking, Flag{}), row(EN::Gear, &EU::gear, UpTo{&EngineLimits::gears}),
    row(EN::AngleZ, &EU::angleZ, RangedFloat{kAngleBits, &EngineLimits::angleZ}),
    row(EN::AngleX, &EU::angleX, RangedFloat{kAngleBits, &EngineLimits::angleX}),
    row(EN::SpeedZ, &EU::speedZ, RangedFloat{kAngleBits, &EngineLimits::angleZ}),
    row(EN::Throttle, &EU::throttle, RangedFloat{kInputBits, EN::kInputRange}),
    row(EN::DifferentialInput, &EU::differentialInput, RangedFloat{kInputBits, EN::kInputRange}),
    row(EN::Feedback, &EU::feedback, RangedFloat{kInputBits, EN::kInputRange})};

}  // namespace

bool EngineNetworkable::init(IObject* object) {
    if (!NetworkableKind::init(object))
        return false;
    // An object that is not an Engine leaves this null and init still succeeds; updateStateMask
    // and apply then do nothing.
    mEngine = dynamic_cast<Engine*>(object);
    mUpdateCounter = 0;
    return true;
}

// Looks the node up anew on each call and logs each time it is missing.
PhysicsEngine* EngineNetworkable::engineNode() const {
    auto* node = mObject ? dynamic_cast<PhysicsEngine*>(mObject->getPhysicsNode()) : nullptr;
    if (!node)
        debugError() << "An engine must hava a physics Engine";
    return node;
}

void EngineNetworkable::updateStateMask(unsigned int* masks) {
    if (!mEngine || (mEngine->getFlags() & OFIsDisabled))
        return;
    const EngineUpdate& previous = snapshot(mNewest);
    EngineUpdate& now = takeSnapshot();
    // Starting from the previous values keeps the five node fields unchanged when there is no
    // physics node, so they are not marked as changed.
    now = previous;
    now.running = mEngine->isActive();
    now.disabled = mEngine->mIsCriticallyDamaged;
    now.angleZ = mEngine->mRotation.z;
    now.angleX = mEngine->mRotation.x;
    now.speedZ = mEngine->mRotationSpeed.z;
    if (PhysicsEngine* node = engineNode()) {
        now.braking = node->getBraking();
        now.gear = node->getGear();
        now.throttle = node->getRpm();
        now.differentialInput = node->getSteering();
        now.feedback = node->getFeedback();
    }
    *masks |= kEngineRows.changedBits(now, previous, EngineLimits{});
}

bool EngineNetworkable::getNetUpdate(io::BitStream& stream, BaseLineData*, unsigned int mask, int, bool) {
    startWrite(stream);
    kEngineRows.write(stream, newest(), mask, engineLimits(mEngine));
    // A running count the receiver skips.
    stream.writeUnsigned(mUpdateCounter, 32);
    if (!finishWrite(stream, m_bitsWrittenThisFrame))
        return false;
    // Advances after a finished write only, so an update that did not go out leaves the count as
    // it was.
    ++mUpdateCounter;
    return true;
}

bool EngineNetworkable::setNetUpdate(io::BitStream& stream, float time, bool reset, BaseLineData*, bool) {
    RingMark mark;
    EngineUpdate& next = receiveSnapshot(stream, time, reset, &mark);
    bool valid = true;
    const unsigned int mask = kEngineRows.read(stream, next, valid, engineLimits(mEngine));
    stream.readUnsigned(32);  // the sender's count
    // The count above is read although unused, because the sender always writes those 32 bits. A
    // failed receive returns here, before the engine is touched.
    if (!endReceive(stream, valid, mark))
        return false;
    apply(next, mask);
    return true;
}

void EngineNetworkable::apply(const EngineUpdate& update, unsigned int mask) {
    if (!mEngine)
        return;
    if (mask & Running)
        mEngine->setActive(update.running);
    if (mask & Disabled)
        mEngine->setDisabled(update.disabled);
    // Either bit writes both angles, so the snapshot must hold a usable value for the other one
    // too. Rotation about y is set to zero.
    if (mask & (AngleZ | AngleX))
        mEngine->mRotation = Vec3(update.angleX, 0.0f, update.angleZ);
    if (mask & SpeedZ)
        mEngine->mRotationSpeed = Vec3(0.0f, 0.0f, update.speedZ);
    // Leaves before the node lookup when no physics group is present, so such an update logs no
    // error for a missing node.
    if (!(mask & (Braking | Gear | Throttle | DifferentialInput | Feedback)))
        return;
    PhysicsEngine* node = engineNode();
    if (!node)
        return;
    if (mask & Braking)
        node->setBraking(update.braking);
    if (mask & Gear)
        node->setGear(update.gear);
    if (mask & Throttle)
        node->setRpm(update.throttle);
    if (mask & DifferentialInput)
        node->setSteering(update.differentialInput);
    if (mask & Feedback)
        node->setFeedback(update.feedback);
}

bool EngineNetworkable::getBaseLine(BaseLineData& baseline) {
    const EngineUpdate& now = newest();
    // Four floats in a fixed order; the flags, gear, angleX and feedback are not part of the
    // record.
    const float record[4] = {now.speedZ, now.angleZ, now.throttle, now.differentialInput};
    return baseline.append(record, sizeof(record));
}

void EngineNetworkable::predict(float) {
    if (mFirstUpdate)
        return;
    // Applies the state again on every call, so local changes to these groups last until the next
    // prediction at most.
    apply(newest(), kShown);
}

}  // namespace quor::tal2::world
