/*
 * Checks polynomials held as a vector of coefficients, lowest power first: evaluation, products,
 * sums, composition and derivatives. Most results are compared as coefficient vectors, so their
 * length and trailing zeros matter as well as their values. The empty polynomial, of degree -1, is
 * kept apart from the constant zero, of degree 0.
 */
#include "core/Polynom.h"

#include <gtest/gtest.h>

#include <vector>

namespace quor::tal2 {
namespace {

Polynom poly(std::vector<float> c)
{
    Polynom p;
    p.mCoefficients = std::move(c);
    return p;
}

using Coefficients = std::vector<float>;

TEST(Polynom, ConstructionAndDegree)
{
    EXPECT_EQ(Polynom().degree(), -1);
    EXPECT_EQ(Polynom(4).mCoefficients, Coefficients({4}));
    EXPECT_EQ(Polynom(1, 2).mCoefficients, Coefficients({1, 2}));
    EXPECT_EQ(poly({1, 2, 0}).degree(), 2);  // trailing zeros count
}

TEST(Polynom, Evaluate)
{
    EXPECT_EQ(Polynom(1, 2).evaluate(3), 7.0f);
    // 1 - 2x + 0.5x^2 + 2x^3 at x = 2.
    EXPECT_EQ(poly({1, -2, 0.5f, 2}).evaluate(2), 1.0f - 4.0f + 2.0f + 16.0f);
    EXPECT_EQ(Polynom(5).evaluate(100), 5.0f);
    EXPECT_EQ(Polynom().evaluate(3), 0.0f);
}

TEST(Polynom, Products)
{
    EXPECT_EQ((Polynom(1, 2) * Polynom(1, 2)).mCoefficients, Coefficients({1, 4, 4}));
    // (1 - x^2)(2 + 3x) = 2 + 3x - 2x^2 - 3x^3; the zero in the middle has to keep its place.
    EXPECT_EQ((poly({1, 0, -1}) * Polynom(2, 3)).mCoefficients, Coefficients({2, 3, -2, -3}));
    EXPECT_EQ((Polynom(1, 2) * 3.0f).mCoefficients, Coefficients({3, 6}));
    EXPECT_EQ((0.5f * Polynom(4, 2)).mCoefficients, Coefficients({2, 1}));
    Polynom p(1, 1);
    // Both operands are the same object, so the product must be complete before the coefficients
    // are replaced. The next line brings (1 + x)^2 to (1 + x)^3.
    p *= p;
    p *= Polynom(1, 1);
    EXPECT_EQ(p.mCoefficients, Coefficients({1, 3, 3, 1}));
}

TEST(Polynom, SumGrowsToTheLongerOperand)
{
    Polynom a(1);
    // The shorter left side is filled up with zeros; in the second case the longer left side keeps
    // its upper terms.
    a += poly({0, 0, 3});
    EXPECT_EQ(a.mCoefficients, Coefficients({1, 0, 3}));
    Polynom b = poly({1, 2, 3});
    b += Polynom(1);
    EXPECT_EQ(b.mCoefficients, Coefficients({2, 2, 3}));
}

TEST(Polynom, Composition)
{
    // x^2 with 1 + x put in for x is 1 + 2x + x^2.
    EXPECT_EQ(poly({0, 0, 1}).evaluate(Polynom(1, 1)).mCoefficients, Coefficients({1, 2, 1}));

    const Polynom p = poly({2, -1, 0.5f, 1});
    const Polynom q = poly({1, 0, -2});
    const Polynom composed = p.evaluate(q);
    // Degrees multiply under composition: 3 * 2 = 6.
    EXPECT_EQ(composed.degree(), 6);
    for (float x : {-1.5f, 0.0f, 0.5f, 2.0f})
        EXPECT_FLOAT_EQ(composed.evaluate(x), p.evaluate(q.evaluate(x))) << x;

    // Composing the empty polynomial gives the constant zero, not the empty one.
    EXPECT_EQ(Polynom().evaluate(q).mCoefficients, Coefficients({0}));
}

TEST(Polynom, Derivative)
{
    EXPECT_EQ(Polynom(1, 2).differentiate().mCoefficients, Coefficients({2}));
    EXPECT_EQ(poly({5, 1, 3, 2}).differentiate().mCoefficients, Coefficients({1, 6, 6}));
    // A constant's derivative keeps one coefficient, 0, whereas the derivative of the empty
    // polynomial stays empty.
    EXPECT_EQ(Polynom(7).differentiate().mCoefficients, Coefficients({0}));
}

TEST(Polynom, EmptyOperandsGiveTheEmptyPolynomial)
{
    EXPECT_EQ(Polynom().differentiate().degree(), -1);
    EXPECT_EQ((Polynom() * Polynom()).degree(), -1);
    EXPECT_EQ((Polynom() * Polynom(1, 2)).degree(), -1);
    Polynom a;
    a += Polynom();
    EXPECT_EQ(a.degree(), -1);
}

}  // namespace
}  // namespace quor::tal2
