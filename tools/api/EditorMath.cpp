#include "tools/api/EditorMath.h"

#include <cmath>

namespace quor::tal2::tool {

namespace {

float roundMillis(float c) {
    const double thousandths = std::round(static_cast<double>(c) * 1000.0);
    // Adding +0 turns a negative zero into zero.
    return static_cast<float>(thousandths / 1000.0) + 0.0f;
}

}  // namespace

Vec3 roundVec3(const Vec3& v, float) { return Vec3(roundMillis(v.x), roundMillis(v.y), roundMillis(v.z)); }

}  // namespace quor::tal2::tool
