/*
 * Response curves are sampled into tables by init(), and calculate() reads or blends the samples
 * around x. The three fixed curves point at static tables, so their init() must run before a
 * calculate() inside the range; a CustomCurve owns a heap table that its constructor fills. Inputs
 * outside the range are answered without a table.
 */
#include "game/ai/util/ResponseCurves.h"

#include <cmath>

namespace quor::gw::ai {

float* SCurve::curveValues = nullptr;
float* JCurve::curveValues = nullptr;
float* DecleiningSlopeCurve::curveValues = nullptr;

namespace {

constexpr int kSamples = 101;

// Each table has its own storage for the whole run; a repeated init fills it again in place.
float* fillTable(float (&storage)[kSamples], float (*entry)(int)) {
    for (int i = 0; i < kSamples; ++i)
        storage[i] = entry(i);
    return storage;
}

float sTable[kSamples], jTable[kSamples], slopeTable[kSamples];

// Linear between the samples around 100x; i is the whole part of 100x.
float interpolate(const float* table, int i, float x) {
    // For x = 0.255, i is 25 and f about 0.5, halfway between samples 25 and 26. Callers keep i at
    // 99 or less because entry i + 1 is read too.
    const float f = 100.0f * x - static_cast<float>(i);
    return (1.0f - f) * table[i] + f * table[i + 1];
}

}  // namespace

void SCurve::init() {
    curveValues = fillTable(sTable, [](int i) {
        // The formula gives about 0.0012 at 0 and 0.9988 at 1, so the ends are set apart to join
        // the values returned outside the range.
        if (i == 0)
            return 0.0f;
        if (i == 100)
            return 1.0f;
        const double x = i / 100.0;
        return static_cast<float>(0.5 + 0.51 * std::tanh(4.5 * (x - 0.5)));
    });
}

float SCurve::calculate(float x) {
    if (x < 0.0f)
        return 0.0f;
    if (x >= 1.0f)
        return 1.0f;
    return interpolate(curveValues, static_cast<int>(100.0f * x), x);
}

void JCurve::init() {
    curveValues = fillTable(jTable, [](int i) { return static_cast<float>(std::pow(i / 100.0, 6.0)); });
}

float JCurve::calculate(float x) {
    if (x < 0.0f)
        return 0.0f;
    if (x > 1.0f)
        return 1.0f + x / 100.0f;
    if (x == 1.0f)
        return curveValues[100];
    return interpolate(curveValues, static_cast<int>(100.0f * x), x);
}

void DecleiningSlopeCurve::init() {
    curveValues = fillTable(slopeTable, [](int i) {
        // The hyperbola divides by x and is negative below about 0.095, so a line covers the
        // start; sample 18 is about 0.526 and sample 19 about 0.551.
        if (i <= 18)
            return static_cast<float>(i * 0.5556 / 19.0);
        const double x = i / 100.0;
        return static_cast<float>((21.0 * x - 2.0) / (19.0 * x));
    });
}

float DecleiningSlopeCurve::calculate(float x) {
    if (x < 0.0f)
        return 0.0f;
    if (x > 1.0f)
        return 1.0f;
    if (x == 1.0f)
        return curveValues[100];
    int i = static_cast<int>(100.0f * x);
    i = i < 0 ? 0 : (i > 99 ? 99 : i);
    return interpolate(curveValues, i, x);
}

CustomCurve::CustomCurve(Function function, float start, float end, float step)
    : mFunction(function), mStart(start), mEnd(end), mStep(step) {
    init();
}

CustomCurve::~CustomCurve() { delete[] mTable; }

void CustomCurve::init() {
    delete[] mTable;
    mTable = nullptr;
    // A step larger than the range (or none) still samples the two ends: count 1.
    const float steps = (mEnd - mStart) / mStep;
    mCount = steps >= 1.0f ? static_cast<int>(steps) : 1;
    mTable = new float[mCount + 1];
    // The spacing is stretched to end on mEnd: 0 to 1 by 0.3 gives count 3, spacing 1/3 and four
    // samples.
    const double d = (static_cast<double>(mEnd) - mStart) / mCount;
    for (int i = 0; i <= mCount; ++i)
        mTable[i] = mFunction(mStart + static_cast<float>(i * d));
    mTable[0] = mFunction(mStart);
    mTable[mCount] = mFunction(mEnd);
}

float CustomCurve::calculate(float x, bool interpolateSamples) const {
    if (x < mStart || x > mEnd)
        return x;
    const float d = (mEnd - mStart) / static_cast<float>(mCount);
    int i = static_cast<int>((x - mStart) / d);
    if (i > mCount)
        i = mCount;
    // With samples every 0.25 from 0, x = 0.6 gives i = 2: the sample at 0.5 as it is, or a blend
    // 0.4 of the way to the next.
    if (!interpolateSamples)
        return mTable[i];
    if (i >= mCount)
        return x;
    return mTable[i] + ((x - mStart - d * static_cast<float>(i)) / d) * (mTable[i + 1] - mTable[i]);
}

float CustomCurve::modifiedSoftStepFunc(float x) {
    // The odd power keeps the sign of base: about 0.66 at x = 0, close to 1 in the middle and
    // about 3.82 at x = 1.
    const float base = 2.0f * x - 0.95f;
    return static_cast<float>(1.0 + 1.012 * std::pow(static_cast<double>(base), 21.0));
}

}  // namespace quor::gw::ai
