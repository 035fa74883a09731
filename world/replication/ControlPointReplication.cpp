#include "world/replication/FireArmsNetworkable.h"

#include "io/net/BitStream.h"
#include "world/game/controlpoint/ControlPoint.h"

namespace quor::tal2::world {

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
    const ControlPointUpdate& previous = snapshot(mNewest);
    ControlPointUpdate& now = takeSnapshot();
    now = previous;
    takeState(now);
    if (now.team != previous.team)
        *masks |= Team;
    if (now.enabled != previous.enabled)
        *masks |= Enabled;
}

bool ControlPointNetworkable::getNetUpdate(io::BitStream& stream, BaseLineData*, unsigned int mask, int, bool) {
    startWrite(stream);
    const ControlPointUpdate& now = newest();
    stream.writeUnsigned(mask, kMaskBits);
    if (mask & Team)
        stream.writeSigned(now.team, kTeamBits);
    if (mask & Enabled)
        stream.writeBool(now.enabled);
    return finishWrite(stream, m_bitsWrittenThisFrame);
}

bool ControlPointNetworkable::setNetUpdate(io::BitStream& stream, float time, bool reset, BaseLineData*, bool) {
    RingMark mark;
    ControlPointUpdate& next = receiveSnapshot(stream, time, reset, &mark, false);
    const unsigned int mask = stream.readUnsigned(kMaskBits);
    if (mask & Team)
        next.team = stream.readSigned(kTeamBits);
    if (mask & Enabled)
        next.enabled = stream.readBool();
    if (!endReceive(stream, true, mark, "read error"))
        return false;
    if (!mControlPoint)
        return true;
    if (mask & Team)
        mControlPoint->setTeam(static_cast<unsigned int>(next.team));
    if (mask & Enabled)
        mControlPoint->setEnabled(next.enabled);
    return true;
}

}  // namespace quor::tal2::world
