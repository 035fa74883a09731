#pragma once
// Powers that keep the sign of a negative base, so that odd roots of negative numbers come out
// negative (the aiming code solves cubic equations with them).
#include <complex>

namespace quor::tal2 {

float powfix(float x, float p);
std::complex<float> powfix(const std::complex<float>& c, float p);

}  // namespace quor::tal2
