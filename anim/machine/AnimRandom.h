#pragma once
// The picks of random redirects, idles and start times: a non-negative number from the engine's global
// generator, so a test can seed them.
#include "core/Random.h"

namespace quor::anim {

inline int randomPick() { return static_cast<int>(tal2::Rand.getUniform() * 16777216.0f); }

}  // namespace quor::anim
