#pragma once
// The render font's pre-transformed vertex (vertex format 1092): screen position, depth, rhw, colour, u, v.
#include "rend/api/Color32.h"

namespace quor::tal2::fx {

struct FontVertex {
    float x, y, z, rhw;
    rend::Color32 colour;
    float u, v;
};

}  // namespace quor::tal2::fx
