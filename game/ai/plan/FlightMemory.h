#pragma once
// What the aircraft entries remember of the aircraft between two runs of a flight statement: its axes at the
// previous run, from which they read its turn, pitch and roll rates. Before the first run the axes are the
// fixed set below, so the first rates are measured against it.
#include "core/Matrix4.h"
#include "core/Vector.h"

namespace quor::gw::ai {

struct FlightAxes {
    quor::tal2::Vec3 forward{1.0f, 0.0f, 0.0f};
    quor::tal2::Vec3 up{0.0f, 1.0f, 0.0f};
    quor::tal2::Vec3 right{0.0f, 0.0f, 1.0f};

    // Rows 2, 1 and 0 of the transformation.
    void take(const quor::tal2::Mat4& transformation) {
        forward = transformation.at(2);
        up = transformation.at(1);
        right = transformation.at(0);
    }
};

class Bot;
class Information;

// The record of what the bot flies (its current equipment); null when the handle does not resolve.
Information* flownRecord(Bot* bot);

}  // namespace quor::gw::ai
