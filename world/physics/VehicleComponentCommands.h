#pragma once
// The console commands of the vehicle-component templates; each acts on the active template of its class.
#include "core/ConsoleBinding.h"

namespace quor::tal2::world {

// The ObjectTemplate properties of engines, springs, floating bundles, landing gear and wings, and
// Sound.startEngines, in registration order.
const ConsoleTable& vehicleComponentCommands();

}  // namespace quor::tal2::world
