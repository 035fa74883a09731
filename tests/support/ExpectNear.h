#pragma once
// Compares two vectors (Vec3, Pos3, a matrix's rows) component by component within a tolerance; what
// names the case in the failure message.
#include "core/Vector.h"

#include <string>

namespace tarvos::test {

void expectNear(const quor::tal2::BaseVector3<float>& actual, const quor::tal2::BaseVector3<float>& expected,
    float tolerance = 1e-4f, const std::string& what = std::string());

}  // namespace tarvos::test
