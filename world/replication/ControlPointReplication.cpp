/*
 * Replicates a control point's team and enabled flag through a series of snapshots. When sending,
 * updateStateMask records the object's state in a new snapshot and marks what changed, and
 * getNetUpdate writes the marked fields of the newest one. When receiving, setNetUpdate reads into
 * a snapshot and applies only the fields that arrived.
 */
#include "world/replication/FireArmsNetworkable.h"

#include "world/game/controlpoint/ControlPoint.h"
#include "world/replication/NetworkableCodecs.h"
#include "world/replication/NetworkableRows.h"

namespace quor::tal2::world {

namespace {

using namespace rows;

// Writing and reading share these rows, so both ends agree on field order and widths.
const Rows kControlPointRows{ControlPointNetworkable::kMaskBits,
    row(ControlPointNetworkable::Team, &ControlPointUpdate::team, SignedBits{ControlPointNetworkable::kTeamBits}),
    row(ControlPointNetworkable::Enabled, &ControlPointUpdate::enabled, Flag{})};

}  // namespace

bool ControlPointNetworkable::init(IObject* object) {
    if (!NetworkableKind::init(object))
        return false;
    mControlPoint = dynamic_cast<ControlPoint*>(object);
    takeState(slot(0));
    return true;
}

void ControlPointNetworkable::takeState(ControlPointUpdate& update) const {
    if (!mControlPoint)
        return;
    update.team = mControlPoint->getTeam();
    update.enabled = mControlPoint->getEnabled();
}

void ControlPointNetworkable::updateStateMask(unsigned int* masks) {
    // Fetched before takeSnapshot, while mNewest still names the snapshot to compare with.
    const ControlPointUpdate& previous = snapshot(mNewest);
    ControlPointUpdate& now = takeSnapshot();
    // Without a control point takeState changes nothing, so this copy keeps the two equal and no
    // bit is raised.
    now = previous;
    takeState(now);
    *masks |= kControlPointRows.changedBits(now, previous);
}

bool ControlPointNetworkable::getNetUpdate(io::BitStream& stream, BaseLineData*, unsigned int mask, int, bool) {
    startWrite(stream);
    kControlPointRows.write(stream, newest(), mask);
    return finishWrite(stream, m_bitsWrittenThisFrame);
}

bool ControlPointNetworkable::setNetUpdate(io::BitStream& stream, float time, bool reset, BaseLineData*, bool) {
    RingMark mark;
    ControlPointUpdate& next = receiveSnapshot(stream, time, reset, &mark, false);
    bool valid = true;
    const unsigned int mask = kControlPointRows.read(stream, next, valid);
    // A failed read ends here, before the object is touched.
    if (!endReceive(stream, valid, mark, "read error"))
        return false;
    // The data has been consumed from the stream, so having no object to apply it to still counts
    // as success.
    if (!mControlPoint)
        return true;
    if (mask & Team)
        mControlPoint->setTeam(static_cast<unsigned int>(next.team));
    if (mask & Enabled)
        mControlPoint->setEnabled(next.enabled);
    return true;
}

}  // namespace quor::tal2::world
