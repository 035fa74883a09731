/*
 * Evaluates, composes, multiplies, adds and differentiates polynomials on their coefficient
 * vectors. Products and derivatives are built in a new vector, and composition is a running sum of
 * scaled powers made with those same operators. Results are not trimmed, so a highest coefficient
 * that comes out as zero still counts in the size.
 */
#include "core/Polynom.h"

#include <cstddef>

namespace quor::tal2 {

float Polynom::evaluate(float x) const
{
    const int n = static_cast<int>(mCoefficients.size());
    if (n == 0)
        return 0.0f;
    float r = mCoefficients[n - 1];
    // Coefficients {1, 2, 3} at x = 2 give 3, then 3 * 2 + 2 = 8, then 8 * 2 + 1 = 17.
    for (int i = n - 2; i >= 0; --i)
        r = r * x + mCoefficients[i];
    return r;
}

Polynom Polynom::evaluate(const Polynom& p) const
{
    Polynom result(0.0f);
    Polynom power(1.0f);
    for (std::size_t i = 0; i < mCoefficients.size(); ++i) {
        // power must be p^i when it is added, so the constant term skips this and uses p^0 = 1.
        if (i > 0)
            power *= p;
        result += mCoefficients[i] * power;
    }
    return result;
}

Polynom Polynom::operator*(float s) const
{
    Polynom r = *this;
    for (float& c : r.mCoefficients)
        c *= s;
    return r;
}

// With an empty factor the product is empty (there is no sound size for it).
Polynom Polynom::operator*(const Polynom& q) const
{
    Polynom r;
    if (mCoefficients.empty() || q.mCoefficients.empty())
        return r;
    // Degrees add: 3 and 2 coefficients need 3 + 2 - 1 = 4 slots.
    r.mCoefficients.assign(mCoefficients.size() + q.mCoefficients.size() - 1, 0.0f);
    for (std::size_t i = 0; i < mCoefficients.size(); ++i)
        for (std::size_t j = 0; j < q.mCoefficients.size(); ++j)
            r.mCoefficients[i + j] += mCoefficients[i] * q.mCoefficients[j];
    return r;
}

Polynom& Polynom::operator*=(const Polynom& q)
{
    *this = *this * q;
    return *this;
}

Polynom& Polynom::operator+=(const Polynom& q)
{
    if (mCoefficients.size() < q.mCoefficients.size())
        mCoefficients.resize(q.mCoefficients.size(), 0.0f);
    for (std::size_t i = 0; i < q.mCoefficients.size(); ++i)
        mCoefficients[i] += q.mCoefficients[i];
    return *this;
}

Polynom Polynom::differentiate() const
{
    const std::size_t n = mCoefficients.size();
    if (n == 0)
        return Polynom();
    if (n == 1)
        return Polynom(0.0f);
    Polynom r;
    r.mCoefficients.resize(n - 1);
    // {3, 2, 5} becomes {2, 10}.
    for (std::size_t j = 1; j < n; ++j)
        r.mCoefficients[j - 1] = static_cast<float>(j) * mCoefficients[j];
    return r;
}

Polynom operator*(float s, const Polynom& p)
{
    return p * s;
}

}  // namespace quor::tal2
