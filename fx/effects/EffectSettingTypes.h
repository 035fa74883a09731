#pragma once
// The value types of the effect templates' settings that their row lists compare against the defaults: a
// random distribution is at its default only when all four fields are, a curve only when it has no keys
// and its samples are the default's. On the console and in scripts they are a "RandomDistribution" and an
// "OverTimeDistribution".
#include "core/OverTimeDistribution.h"
#include "core/Random.h"
#include "world/template/OverTimeDistributionText.h"
#include "world/template/RandomDistributionText.h"

namespace quor::tal2::fx {

struct EffectDistribution : RandomDistribution {
    EffectDistribution() = default;
    EffectDistribution(const RandomDistribution& d) : RandomDistribution(d) {}
    // A constant.
    explicit EffectDistribution(float value) { mParam1 = value; }

    friend bool operator==(const EffectDistribution& a, const EffectDistribution& b) { return sameDistribution(a, b); }
};

struct EffectCurve : OverTimeDistribution {
    EffectCurve() = default;
    EffectCurve(const OverTimeDistribution& c) : OverTimeDistribution(c) {}

    friend bool operator==(const EffectCurve& a, const EffectCurve& b);
};

}  // namespace quor::tal2::fx

namespace quor::tal2::console {

template <>
struct TypeName<fx::EffectDistribution> : TypeName<RandomDistribution> {};
template <>
struct TypeName<fx::EffectCurve> : TypeName<OverTimeDistribution> {};

template <>
struct Text<fx::EffectDistribution> {
    static bool read(const std::string& text, fx::EffectDistribution& value) {
        return Text<RandomDistribution>::read(text, value);
    }
    static void write(std::ostream& out, const fx::EffectDistribution& value) {
        Text<RandomDistribution>::write(out, value);
    }
};
template <>
struct Text<fx::EffectCurve> {
    static bool read(const std::string& text, fx::EffectCurve& value) { return readCurveArgument(text, value); }
    static void write(std::ostream& out, const fx::EffectCurve& value) {
        Text<OverTimeDistribution>::write(out, value);
    }
};

}  // namespace quor::tal2::console
