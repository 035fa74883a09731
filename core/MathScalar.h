#pragma once
// Scalar helpers of the math types. The trigonometric ones clamp their argument first: the C library
// gives NaN (asin, acos) or slow, machine-dependent results (sin of huge angles) otherwise, and server
// and clients must agree.
#include <cmath>

namespace quor::tal2 {

// Result codes of the vector functions for degenerate input.
inline constexpr int MATH_ZERO_VECTOR = -20001;
inline constexpr int MATH_DEGENERATE_BASIS = -20003;

inline constexpr float DEG_TO_RAD = 0.017453292f;
inline constexpr float RAD_TO_DEG = 57.295776f;

inline float sqrt(float x) { return std::sqrt(x); }
inline float atan2(float y, float x) { return std::atan2(y, x); }
inline float floor(float x) { return std::floor(x); }
inline float ceil(float x) { return std::ceil(x); }
inline float abs(float x) { return std::fabs(x); }
// Without it an int argument would quietly become a float here, where ::abs is hidden.
inline int abs(int x) { return x < 0 ? -x : x; }

inline float clampUnit(float x) { return x < -1.0f ? -1.0f : (x > 1.0f ? 1.0f : x); }
inline float clampAngle(float x) { return x < -1000.0f ? -1000.0f : (x > 1000.0f ? 1000.0f : x); }

inline float sin(float x) { return std::sin(clampAngle(x)); }
inline void sincos(float x, float& s, float& c)
{
    x = clampAngle(x);
    s = std::sin(x);
    c = std::cos(x);
}
inline float asin(float x) { return std::asin(clampUnit(x)); }
inline float acos(float x) { return std::acos(clampUnit(x)); }
inline float degToRad(float x) { return x * DEG_TO_RAD; }

inline int min(int a, int b) { return a < b ? a : b; }
inline float min(float a, float b) { return a < b ? a : b; }
inline int max(int a, int b) { return a < b ? b : a; }
inline float max(float a, float b) { return a < b ? b : a; }
inline unsigned short max(unsigned short a, unsigned short b) { return a < b ? b : a; }

// Quantises analog input identically on every machine: truncate, add one half, truncate again, so a
// value whose truncation t is negative gives t + 1 and any other gives t. NaN gives 0 and values
// beyond the int range are held at its ends.
inline void floatToInt(int* out, float x)
{
    if (!(x == x)) {
        *out = 0;
        return;
    }
    const float limit = 2147483520.0f;  // the largest float below 2^31
    x = x < -limit ? -limit : (x > limit ? limit : x);
    const int t = static_cast<int>(x);
    *out = static_cast<int>(static_cast<float>(t) + 0.5f);
}

// Truncation toward zero held inside the target's range: NaN gives 0, a value beyond the range (infinities
// included) the nearest bound. A plain cast of such a value is undefined.
inline int truncToInt(double x) {
    if (!(x == x))
        return 0;
    if (x >= 2147483648.0)
        return 2147483647;
    if (x <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int>(x);
}
// Rounding half away from zero (2.5 gives 3, -2.5 gives -3), held inside the int range as truncToInt is.
inline int roundToInt(double x) { return truncToInt(x < 0.0 ? x - 0.5 : x + 0.5); }
inline unsigned int truncToUnsigned(double x) {
    if (!(x > 0.0))
        return 0u;
    if (x >= 4294967296.0)
        return 4294967295u;
    return static_cast<unsigned int>(x);
}
// The same into 0 ... 255.
inline unsigned char truncToByte(double x) {
    const int v = truncToInt(x);
    return static_cast<unsigned char>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

}  // namespace quor::tal2
