#pragma once
// A polynomial in one variable with float coefficients, constant term first. A value type: every
// operation returns a new polynomial. The degree is that of the storage, trailing zeros included.
#include <vector>

namespace quor::tal2 {

class Polynom {
public:
    std::vector<float> mCoefficients;  // coefficient i belongs to x^i

    Polynom() = default;
    explicit Polynom(float c) : mCoefficients{c} {}
    Polynom(float a, float b) : mCoefficients{a, b} {}

    int degree() const { return static_cast<int>(mCoefficients.size()) - 1; }

    // Horner's rule; the empty polynomial is 0 everywhere.
    float evaluate(float x) const;
    // The composition: this polynomial evaluated at p.
    Polynom evaluate(const Polynom& p) const;

    Polynom operator*(float s) const;
    Polynom operator*(const Polynom& q) const;
    Polynom& operator*=(const Polynom& q);
    // Coefficient-wise; this grows to q's length when shorter.
    Polynom& operator+=(const Polynom& q);

    Polynom differentiate() const;
};

Polynom operator*(float s, const Polynom& p);

}  // namespace quor::tal2
