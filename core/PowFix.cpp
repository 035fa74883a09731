/*
 * Negates a base with a negative real part before std::pow and the result after it: powfix(-2, 2)
 * is -4.
 */
#include "core/PowFix.h"

#include <cmath>

namespace quor::tal2 {

float powfix(float x, float p)
{
    return x < 0.0f ? -std::pow(-x, p) : std::pow(x, p);
}

std::complex<float> powfix(const std::complex<float>& c, float p)
{
    return c.real() < 0.0f ? -std::pow(-c, p) : std::pow(c, p);
}

}  // namespace quor::tal2
