#pragma once
// Small number helpers of the editors, shared with the template scripts that write what the editors
// placed.
#include "core/Vector.h"

namespace quor::tal2::tool {

// Each component rounded to three decimals, halves away from zero (1.2345 gives 1.235, -1.2345 gives
// -1.235); -0 comes out as 0, so a saved value never reads "-0". The precision is not used.
Vec3 roundVec3(const Vec3& v, float precision);

}  // namespace quor::tal2::tool
