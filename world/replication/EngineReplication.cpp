#include "world/replication/EngineNetworkable.h"

#include "core/Debug.h"
#include "io/net/BitStream.h"
#include "world/api/IObject.h"
#include "world/physics/EngineTemplate.h"
#include "world/replication/ReplicatedValues.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {

namespace {

constexpr int kAngleBits = 16;
constexpr int kInputBits = 12;
// What predict applies of the newest snapshot: everything but the feedback.
constexpr unsigned int kShown = 0x1FF;

}  // namespace

bool EngineNetworkable::init(IObject* object) {
    if (!NetworkableKind::init(object))
        return false;
    mEngine = dynamic_cast<Engine*>(object);
    mUpdateCounter = 0;
    return true;
}

PhysicsEngine* EngineNetworkable::engineNode() const {
    auto* node = mObject ? dynamic_cast<PhysicsEngine*>(mObject->getPhysicsNode()) : nullptr;
    if (!node)
        debugError() << "An engine must hava a physics Engine";
    return node;
}

float EngineNetworkable::angleRange(int axis) const {
    const auto* t = mEngine ? static_cast<const EngineTemplate*>(mEngine->getTemplate()) : nullptr;
    if (!t)
        return 0.0f;
    return 1.25f * std::max(std::abs(t->getMinRotation()[axis]), std::abs(t->getMaxRotation()[axis]));
}

unsigned int EngineNetworkable::gearCount() const {
    const auto* t = mEngine ? static_cast<const EngineTemplate*>(mEngine->getTemplate()) : nullptr;
    return t && t->mNumberOfGears > 0 ? static_cast<unsigned int>(t->mNumberOfGears) : 0u;
}

void EngineNetworkable::updateStateMask(unsigned int* masks) {
    if (!mEngine || (mEngine->getFlags() & OFIsDisabled))
        return;
    const EngineUpdate& previous = snapshot(mNewest);
    EngineUpdate& now = takeSnapshot();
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
    const bool changed[] = {now.running != previous.running, now.disabled != previous.disabled,
        now.braking != previous.braking, now.gear != previous.gear, now.angleZ != previous.angleZ,
        now.angleX != previous.angleX, now.speedZ != previous.speedZ, now.throttle != previous.throttle,
        now.differentialInput != previous.differentialInput, now.feedback != previous.feedback};
    for (unsigned int bit = 0; bit < std::size(changed); ++bit)
        if (changed[bit])
            *masks |= 1u << bit;
}

bool EngineNetworkable::getNetUpdate(io::BitStream& stream, BaseLineData*, unsigned int mask, int, bool) {
    startWrite(stream);
    const EngineUpdate& now = newest();
    stream.writeUnsigned(mask, kMaskBits);
    if (mask & Running)
        stream.writeBool(now.running);
    if (mask & Disabled)
        stream.writeBool(now.disabled);
    if (mask & Braking)
        stream.writeBool(now.braking);
    if (mask & Gear)
        writeUpTo(stream, static_cast<unsigned int>(std::max(now.gear, 0)), gearCount());
    if (mask & AngleZ)
        writeRangedFloat(stream, now.angleZ, kAngleBits, angleRange(2));
    if (mask & AngleX)
        writeRangedFloat(stream, now.angleX, kAngleBits, angleRange(0));
    if (mask & SpeedZ)
        writeRangedFloat(stream, now.speedZ, kAngleBits, angleRange(2));
    if (mask & Throttle)
        writeRangedFloat(stream, now.throttle, kInputBits, kInputRange);
    if (mask & DifferentialInput)
        writeRangedFloat(stream, now.differentialInput, kInputBits, kInputRange);
    if (mask & Feedback)
        writeRangedFloat(stream, now.feedback, kInputBits, kInputRange);
    stream.writeUnsigned(mUpdateCounter, 32);
    if (!finishWrite(stream, m_bitsWrittenThisFrame))
        return false;
    ++mUpdateCounter;
    return true;
}

bool EngineNetworkable::setNetUpdate(io::BitStream& stream, float time, bool reset, BaseLineData*, bool) {
    RingMark mark;
    EngineUpdate& next = receiveSnapshot(stream, time, reset, &mark);
    bool valid = true;
    const unsigned int mask = stream.readUnsigned(kMaskBits);
    if (mask & Running)
        next.running = stream.readBool();
    if (mask & Disabled)
        next.disabled = stream.readBool();
    if (mask & Braking)
        next.braking = stream.readBool();
    if (mask & Gear)
        next.gear = static_cast<int>(readUpTo(stream, gearCount(), valid));
    if (mask & AngleZ)
        next.angleZ = readRangedFloat(stream, kAngleBits, angleRange(2));
    if (mask & AngleX)
        next.angleX = readRangedFloat(stream, kAngleBits, angleRange(0));
    if (mask & SpeedZ)
        next.speedZ = readRangedFloat(stream, kAngleBits, angleRange(2));
    if (mask & Throttle)
        next.throttle = readRangedFloat(stream, kInputBits, kInputRange);
    if (mask & DifferentialInput)
        next.differentialInput = readRangedFloat(stream, kInputBits, kInputRange);
    if (mask & Feedback)
        next.feedback = readRangedFloat(stream, kInputBits, kInputRange);
    stream.readUnsigned(32);  // the sender's count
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
    if (mask & (AngleZ | AngleX))
        mEngine->mRotation = Vec3(update.angleX, 0.0f, update.angleZ);
    if (mask & SpeedZ)
        mEngine->mRotationSpeed = Vec3(0.0f, 0.0f, update.speedZ);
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
    const float record[4] = {now.speedZ, now.angleZ, now.throttle, now.differentialInput};
    return baseline.append(record, sizeof(record));
}

void EngineNetworkable::predict(float) {
    if (mFirstUpdate)
        return;
    apply(newest(), kShown);
}

}  // namespace quor::tal2::world
