#pragma once
// The bots' response curves over 0 to 1: three fixed ones, each a class-wide table of 101 samples that the AI
// main object fills once, and a curve sampled from any function over a range.
namespace quor::gw::ai {

// 0 at 0 and 1 at 1, steep in the middle; saturates at 1.
class SCurve {
public:
    static void init();
    static float calculate(float x);
    static float* curveValues;
};

// x^6; above 1 it keeps rising slowly (1 + x/100).
class JCurve {
public:
    static void init();
    static float calculate(float x);
    static float* curveValues;
};

// A straight line up to 0.19, then a hyperbola flattening towards 1; saturates at 1.
class DecleiningSlopeCurve {
public:
    static void init();
    static float calculate(float x);
    static float* curveValues;
};

// A function sampled every (end - start) / count over [start, end], count the whole number of steps that fit.
class CustomCurve {
public:
    using Function = float (*)(float);

    CustomCurve(Function function, float start, float end, float step);
    ~CustomCurve();
    CustomCurve(const CustomCurve&) = delete;
    CustomCurve& operator=(const CustomCurve&) = delete;

    // Samples the function anew from the fields.
    void init();
    // x outside the range comes back unchanged, and so does the end of the range when interpolating.
    float calculate(float x, bool interpolate) const;
    int getCount() const { return mCount; }

    // The fire behaviour's shaping: 1 + 1.012 (2x - 0.95)^21.
    static float modifiedSoftStepFunc(float x);

private:
    Function mFunction;
    float* mTable = nullptr;
    int mCount = 0;
    float mStart, mEnd, mStep;
};

}  // namespace quor::gw::ai
