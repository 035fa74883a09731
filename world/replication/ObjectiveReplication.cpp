/*
 * Carries an objective's position and completion through snapshots. When sending, updateStateMask
 * records a new snapshot and marks the fields that differ from the one before, and getNetUpdate
 * writes the fields its mask selects from the newest snapshot. When receiving, setNetUpdate
 * decodes into a new snapshot and changes the objective in the same call, so no prediction step
 * has to follow.
 */
#include "world/replication/ObjectiveNetworkable.h"

#include "io/net/BitStream.h"
#include "world/game/objective/Objective.h"
#include "world/object/ObjectTransform.h"
#include "world/replication/NetworkableCodecs.h"
#include "world/replication/NetworkableRows.h"

namespace quor::tal2::world {

namespace {

using namespace rows;

constexpr float kCompletionRange = 1.0f;

const Rows kObjectiveRows{ObjectiveNetworkable::kMaskBits,
    row(ObjectiveNetworkable::Position, &ObjectiveUpdate::position, FullVector{}),
    row(ObjectiveNetworkable::Completion, &ObjectiveUpdate::completion,
        RangedFloat{ObjectiveNetworkable::kCompletionBits, kCompletionRange})};

}  // namespace

bool ObjectiveNetworkable::init(IObject* object) {
    if (!NetworkableKind::init(object))
        return false;
    // Null for an object of another class; init still succeeds, and the methods below test for
    // null before using it.
    mObjective = dynamic_cast<Objective*>(object);
    takeState(slot(0));
    return true;
}

void ObjectiveNetworkable::takeState(ObjectiveUpdate& update) const {
    if (!mObjective)
        return;
    update.position = getTransformation(mObjective).at(3);
    update.completion = mObjective->getCompletion();
}

void ObjectiveNetworkable::updateStateMask(unsigned int* masks) {
    const ObjectiveUpdate& previous = snapshot(mNewest);
    ObjectiveUpdate& now = takeSnapshot();
    // Starting from the previous values means that without an objective, where takeState returns
    // early, no field counts as changed.
    now = previous;
    takeState(now);
    *masks |= kObjectiveRows.changedBits(now, previous);
}

bool ObjectiveNetworkable::getNetUpdate(io::BitStream& stream, BaseLineData*, unsigned int mask, int, bool) {
    startWrite(stream);
    kObjectiveRows.write(stream, newest(), mask);
    return finishWrite(stream, m_bitsWrittenThisFrame);
}

bool ObjectiveNetworkable::setNetUpdate(io::BitStream& stream, float time, bool reset, BaseLineData*, bool) {
    RingMark mark;
    ObjectiveUpdate& next = receiveSnapshot(stream, time, reset, &mark, false);
    bool valid = true;
    const unsigned int mask = kObjectiveRows.read(stream, next, valid);
    // The objective is not touched until the whole update has been accepted.
    if (!endReceive(stream, valid, mark))
        return false;
    if (!mObjective)
        return true;
    if (mask & Position) {
        // Only row 3, the position, is replaced, so the objective keeps its own rotation.
        Mat4 transformation = getTransformation(mObjective);
        transformation.at(3) = next.position;
        setTransformation(mObjective, transformation);
    }
    if (mask & Completion)
        mObjective->setStoredCompletion(next.completion);
    return true;
}

}  // namespace quor::tal2::world
