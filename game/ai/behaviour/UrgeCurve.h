#pragma once
// The curves that scale a behaviour's urgency over the time since a bot chose it: a constant, a line and an
// inverse, the last two never below 0. Single precision throughout.
namespace quor::gw::ai {

class UrgeCurve {
public:
    virtual ~UrgeCurve() = default;
    virtual float calculate(float x) = 0;
};

class UCConstant final : public UrgeCurve {
public:
    explicit UCConstant(float c) : mC(c) {}
    float calculate(float) override { return mC; }

private:
    float mC;
};

// k x + m.
class UCLinear final : public UrgeCurve {
public:
    UCLinear(float k, float m) : mK(k), mM(m) {}
    float calculate(float x) override;

private:
    float mK, mM;
};

// a / (c x + b) + d.
class UCXInverse final : public UrgeCurve {
public:
    UCXInverse(float a, float b, float c, float d) : mA(a), mB(b), mC(c), mD(d) {}
    float calculate(float x) override;

private:
    float mA, mB, mC, mD;
};

}  // namespace quor::gw::ai
