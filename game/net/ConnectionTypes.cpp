/*
 * Builds the link-class table once at program start, the first two rows with a fixed command rate
 * and the rest with the simulation's.
 */
#include "game/net/ConnectionTypes.h"

#include "game/api/SimulationRate.h"

namespace quor::gw {

namespace {

std::array<ConnectionSettings, CTNumTypes> makeConnectionTypes() {
    const int simulationRate = static_cast<int>(g_simulationFps);
    // Rows must stay in ConnectionType order; an added type without a row compiles and gets all
    // zeros.
    return {{
        {10, 4, 160, 260, 200, 200},
        {10, 4, 160, 260, 200, 200},
        {simulationRate, 10, 160, 350, 200, 200},
        {simulationRate, 20, 320, 400, 200, 200},
        {simulationRate, 20, 320, 512, 200, 200},
        {simulationRate, 20, 320, 640, 200, 200},
    }};
}

}  // namespace

const std::array<ConnectionSettings, CTNumTypes> g_connectionTypes = makeConnectionTypes();

}  // namespace quor::gw
