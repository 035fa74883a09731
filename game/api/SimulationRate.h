#pragma once
// The application's simulation rate, as far as the world uses it.
namespace quor::gw {

// Simulation steps per second.
inline float g_simulationFps = 30.0f;

}  // namespace quor::gw
