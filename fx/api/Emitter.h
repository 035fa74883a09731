#pragma once
// The effect emitters' class-wide switch that a program without drawing turns on: a dedicated server, or a
// game started without rendering, emits no particles.
namespace quor::tal2::fx {

extern bool emitterDebugNoParticles;

}  // namespace quor::tal2::fx
