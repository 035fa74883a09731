/*
 * Gives three plain events their field tables, naming each member that travels and its encoding; a
 * table is built on the first call and shared afterwards.
 */
#include "game/net/events/SilentEvents.h"

namespace quor::gw {

using namespace fields;

const EventRows<DebugEvent>& DebugEvent::rows() {
    static const EventRows<DebugEvent> rows{field<&DebugEvent::mDebugNumber, Signed<32>>()};
    return rows;
}

const EventRows<ControlPointCapturedEvent>& ControlPointCapturedEvent::rows() {
    // The elements are 32 bits wide in memory but 8 on the wire.
    static const EventRows<ControlPointCapturedEvent> rows{field<&ControlPointCapturedEvent::mValues, Each<Bits<8>>>()};
    return rows;
}

const EventRows<CheckSumEvent>& CheckSumEvent::rows() {
    using E = CheckSumEvent;
    static const EventRows<E> rows{field<&E::mFirst, Chars>(), field<&E::mSecond, Chars>(),
        field<&E::mValue, Bits<32>>()};
    return rows;
}

}  // namespace quor::gw
