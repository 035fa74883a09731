#pragma once
// Compares two vectors (Vec3, Pos3, a matrix's rows) or two matrices component by component within a
// tolerance; what names the case in the failure message.
#include "core/Matrix4.h"
#include "core/Vector.h"

#include <string>

namespace tarvos::test {

void expectNear(const quor::tal2::BaseVector3<float>& actual, const quor::tal2::BaseVector3<float>& expected,
    float tolerance = 1e-4f, const std::string& what = std::string());
void expectMatrixNear(const quor::tal2::Mat4& actual, const quor::tal2::Mat4& expected, float tolerance = 1e-4f,
    const std::string& what = std::string());

}  // namespace tarvos::test
