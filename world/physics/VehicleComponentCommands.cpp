#include "world/physics/VehicleComponentCommands.h"

namespace quor::tal2::world {

const ConsoleTable& vehicleComponentCommands() {
    // The rows join with the settings of each part kind.
    static const ConsoleTable table{};
    return table;
}

}  // namespace quor::tal2::world
