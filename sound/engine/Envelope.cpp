/*
 * Turns a control source into a modulation value. The base class holds the parameters, their
 * modifiers and the choice of source; each getModulation call first works out the modified
 * parameters, then reads the source and applies its own curve. Nothing is cached, so a change in
 * the shared ControlSources shows at the next call.
 */
#include "sound/engine/Envelope.h"

#include <cmath>
#include <new>

namespace quor::gw {

IEnvelope* IEnvelope::create(int type, ControlSources* sources) {
    switch (type) {
    case EnvelopeParam::Linear:
        return new (std::nothrow) Linear(sources);
    case EnvelopeParam::Ramp:
        return new (std::nothrow) Ramp(sources);
    default:
        return nullptr;
    }
}

Envelope::Envelope(unsigned int parameters, ControlSources* sources)
    : m_params(parameters, 0.0f), m_paramModifiers(parameters, nullptr), m_sources(sources) {}

void Envelope::setControlSourceType(CtrlSrcParam::Type type, unsigned int index) {
    m_controlSourceType = type;
    m_controlSourceIndex = index;
}

bool Envelope::setParamModifier(unsigned int index, IEnvelope* modifier) {
    if (index >= m_paramModifiers.size())
        return false;
    m_paramModifiers[index] = modifier;
    return true;
}

bool Envelope::setParameter(unsigned int index, float value) {
    if (index >= m_params.size())
        return false;
    m_params[index] = value;
    return true;
}

std::array<float, Envelope::kMaxParams> Envelope::calculateParamModulation() {
    std::array<float, kMaxParams> used{};
    // A modifier runs its own getModulation here, with its own modifiers in turn, so a chain must
    // not lead back to this envelope or the recursion would not end.
    for (std::size_t i = 0; i < m_params.size() && i < used.size(); ++i)
        used[i] = m_paramModifiers[i] ? m_params[i] * m_paramModifiers[i]->getModulation() : m_params[i];
    return used;
}

float Envelope::getControlSource() const {
    return m_sources ? m_sources->getControlSource(m_controlSourceType, m_controlSourceIndex) : 0.0f;
}

float Linear::getModulation() {
    const auto p = calculateParamModulation();
    return p[0] + p[1] * getControlSource();
}

Ramp::Ramp(ControlSources* sources) : Envelope(6, sources) {
    // Parameter 4 picks the curve and 5 is the exponent; these defaults give a straight line.
    storeParameter(4, 0.0f);
    storeParameter(5, 1.0f);
}

float Ramp::getModulation() {
    auto p = calculateParamModulation();
    // The end is never below the start; that correction is kept.
    if (p[1] < p[0]) {
        p[1] = p[0];
        storeParameter(1, parameter(0));
    }
    const float start = p[0], end = p[1], base = p[2], range = p[3], exponent = p[5];
    // Negative (or not a number) is 0; 3 and above are all linear, and no larger value is converted.
    const unsigned int curve = p[4] > 0.0f ? static_cast<unsigned int>(p[4] < 3.0f ? p[4] : 3.0f) : 0u;
    const float s = getControlSource();
    // This test and the next leave only sources strictly between start and end, so the divisions
    // below never see a zero span. With start and end both 5, a source of 5 or 6 gives base +
    // range and 4 gives base.
    if (s <= start)
        return start == end && s == start ? base + range : base;
    if (s >= end)
        return base + range;
    switch (curve) {
    case 1:
        // For start 0, end 10, base 0, range 1 and exponent 2, a source of 5 gives 1 - 0.5 squared
        // = 0.75.
        return base + range * (1.0f - static_cast<float>(std::pow(static_cast<double>((s - end) / (start - end)),
                                          static_cast<double>(exponent))));
    case 2:
        // The same numbers give 0.5 squared = 0.25 here, and 0.5 on the straight line.
        return base + range * static_cast<float>(std::pow(static_cast<double>((s - start) / (end - start)),
                                  static_cast<double>(exponent)));
    default:
        return base + range * (s - start) / (end - start);
    }
}

}  // namespace quor::gw
