#pragma once
// Envelopes: curves over one control source that scale a sound's volume or pitch. A parameter may be scaled
// by another envelope (its modifier); the product serves the evaluation only, the stored parameter keeps its
// value.
#include "sound/engine/ControlSources.h"

#include <array>
#include <vector>

namespace quor::gw {

struct EnvelopeParam {
    enum Type : int { Linear = 0, Ramp = 1 };
};

class IEnvelope {
public:
    virtual ~IEnvelope() = default;
    virtual void setControlSourceType(CtrlSrcParam::Type type, unsigned int index) = 0;
    virtual CtrlSrcParam::Type getControlSourceType() = 0;
    // False (nothing stored) for an index past the parameters; the modifier is not owned.
    virtual bool setParamModifier(unsigned int index, IEnvelope* modifier) = 0;
    virtual bool setParameter(unsigned int index, float value) = 0;
    virtual float getModulation() = 0;
    virtual void setTrigger(bool trigger) = 0;
    // True for a non-trigger envelope; a trigger one while its modulation is above 0.
    virtual bool isTriggered() = 0;

    // A Linear for 0, a Ramp for 1, null for any other type.
    static IEnvelope* create(int type, ControlSources* sources);
};

class Envelope : public IEnvelope {
public:
    Envelope(unsigned int parameters, ControlSources* sources);

    void setControlSourceType(CtrlSrcParam::Type type, unsigned int index) override;
    CtrlSrcParam::Type getControlSourceType() override { return m_controlSourceType; }
    bool setParamModifier(unsigned int index, IEnvelope* modifier) override;
    bool setParameter(unsigned int index, float value) override;
    void setTrigger(bool trigger) override { m_trigger = trigger; }
    bool isTriggered() override { return !m_trigger || getModulation() > 0.0f; }

    float parameter(unsigned int index) const { return m_params[index]; }

protected:
    // The most parameters an envelope has (a Ramp's).
    static constexpr unsigned int kMaxParams = 6;
    // The parameters for this evaluation: each stored one times its modifier's modulation (held in place:
    // an evaluation allocates nothing).
    std::array<float, kMaxParams> calculateParamModulation();
    float getControlSource() const;
    void storeParameter(unsigned int index, float value) { m_params[index] = value; }

private:
    std::vector<float> m_params;
    std::vector<IEnvelope*> m_paramModifiers;
    CtrlSrcParam::Type m_controlSourceType = CtrlSrcParam::Default;
    unsigned int m_controlSourceIndex = 0;
    ControlSources* m_sources;
    bool m_trigger = false;
};

// base + slope x source.
class Linear final : public Envelope {
public:
    explicit Linear(ControlSources* sources) : Envelope(2, sources) {}
    float getModulation() override;
};

// From base at the start to base + range at the end: linear, quick (rising fast near the start) or slow
// (rising fast near the end) with an exponent. Curves 3 and up are linear.
class Ramp final : public Envelope {
public:
    explicit Ramp(ControlSources* sources);
    float getModulation() override;
};

}  // namespace quor::gw
