/*
 * Sends a spring's position and displacement over the network and applies them on the receiving
 * side. On the sender, updateStateMask copies the object's state into a new snapshot and raises
 * the mask bits of what changed; getNetUpdate then writes from the newest snapshot. On the
 * receiver, setNetUpdate fills a snapshot first and touches the object only after the read has
 * succeeded. Both directions use one row table, which keeps their formats equal.
 */
#include "world/replication/SpringNetworkable.h"

#include "world/api/IObject.h"
#include "world/object/ObjectTransform.h"
#include "world/physics/PhysicsSpring.h"
#include "world/replication/NetworkableCodecs.h"
#include "world/replication/NetworkableRows.h"

namespace quor::tal2::world {

namespace {

constexpr float kSpringScale = 0.002f;

using namespace rows;

// One bit: the position and the displacement travel together, and only the position is watched.
const Rows kSpringRows{1, row(SpringNetworkable::Position, &SpringUpdate::position, HighCompressedVector{kSpringScale}),
    sentOnly(row(SpringNetworkable::Position, &SpringUpdate::displacement, HighCompressedVector{kSpringScale}))};

}  // namespace

bool SpringNetworkable::init(IObject* object) {
    if (!NetworkableKind::init(object))
        return false;
    // Takes a first snapshot for later ones to be compared with; the bits it raises are dropped.
    unsigned int scratch = 0;
    updateStateMask(&scratch);
    return true;
}

PhysicsSpring* SpringNetworkable::springNode() const {
    return mObject ? dynamic_cast<PhysicsSpring*>(mObject->getPhysicsNode()) : nullptr;
}

void SpringNetworkable::updateStateMask(unsigned int* masks) {
    const SpringUpdate& previous = snapshot(mNewest);
    SpringUpdate& now = takeSnapshot();
    // A field not filled below, such as the displacement without a spring node, keeps its last
    // value.
    now = previous;
    if (!mObject || !mObject->getPhysicsNode())
        return;
    now.position = getTransformation(mObject).at(3);
    if (PhysicsSpring* node = springNode()) {
        now.displacement = node->getDisplacement();
        now.springScalar = node->getEngineFeedback();
    }
    *masks |= kSpringRows.changedBits(now, previous);
}

bool SpringNetworkable::getNetUpdate(io::BitStream& stream, BaseLineData*, unsigned int mask, int, bool) {
    startWrite(stream);
    kSpringRows.write(stream, newest(), mask & Position);
    return finishWrite(stream, m_bitsWrittenThisFrame);
}

bool SpringNetworkable::setNetUpdate(io::BitStream& stream, float time, bool reset, BaseLineData*, bool) {
    RingMark mark;
    SpringUpdate& next = receiveSnapshot(stream, time, reset, &mark);
    bool valid = true;
    const bool moved = kSpringRows.read(stream, next, valid) != 0;
    if (!endReceive(stream, valid, mark))
        return false;
    // An update that brings no position, or finds no physics node, still counts as received: the
    // snapshot stays and the object is left alone.
    if (!moved || !globalUseSpringFix || !mObject || !mObject->getPhysicsNode())
        return true;
    if (reset || predictionMode() == io::PMUsePhysics) {
        mObject->setRelativePosition(next.position);
        if (PhysicsSpring* node = springNode()) {
            node->setDisplacement(next.displacement);
            node->setEngineFeedback(next.springScalar);
        }
    }
    return true;
}

}  // namespace quor::tal2::world
