/*
 * Gives envelopes their input value by source type: a measurement stored by the setters, or an
 * entry of the extern list.
 */
#include "sound/engine/ControlSources.h"

namespace quor::gw {

void ControlSources::setExtern(unsigned int index, float value) {
    // Setting index 3 on an empty list makes four entries, with 0 to 2 reading 0; the list never
    // shrinks.
    if (m_extern.size() <= index)
        m_extern.resize(static_cast<std::size_t>(index) + 1, 0.0f);
    m_extern[index] = value;
}

float ControlSources::getControlSource(CtrlSrcParam::Type type, unsigned int index) const {
    switch (type) {
    case CtrlSrcParam::Default:
        // Default ignores the index and reads the first extern value.
        return m_extern.empty() ? 0.0f : m_extern[0];
    case CtrlSrcParam::Extern:
        return index < m_extern.size() ? m_extern[index] : 0.0f;
    case CtrlSrcParam::Speed:
        return mSpeed;
    case CtrlSrcParam::Acceleration:
        return mAcceleration;
    case CtrlSrcParam::Distance:
        return mDistance;
    case CtrlSrcParam::Altitude:
        return mAltitude;
    case CtrlSrcParam::Time:
        return mTime;
    case CtrlSrcParam::TimeRelease:
        return mTimeRelease;
    }
    return 0.0f;
}

}  // namespace quor::gw
