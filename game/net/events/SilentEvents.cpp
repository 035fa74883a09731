#include "game/net/events/SilentEvents.h"

namespace quor::gw {

using quor::tal2::io::BitStream;
using namespace fields;

bool DebugEvent::writeFields(BitStream& stream) const {
    stream.writeSigned(mDebugNumber, 32);
    return true;
}

bool DebugEvent::readFields(BitStream& stream) {
    mDebugNumber = stream.readSigned(32);
    return true;
}

bool CheckSumEvent::writeFields(BitStream& stream) const {
    writeText(stream, mFirst);
    writeText(stream, mSecond);
    stream.writeUnsigned(mValue, 32);
    return true;
}

bool CheckSumEvent::readFields(BitStream& stream) {
    if (!readText(stream, mFirst) || !readText(stream, mSecond))
        return false;
    mValue = stream.readUnsigned(32);
    return true;
}

}  // namespace quor::gw
