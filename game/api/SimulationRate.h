#pragma once
// The application's simulation rate, as far as the world uses it.
namespace quor::gw {

// Simulation steps per second (30); a setting of the application, not a service.
extern float g_simulationFps;

}  // namespace quor::gw
