/*
 * Builds a text from the AI settings for the console. The counts are read once at the top and
 * bound the two loops, which pair each vehicle type with each behaviour. Nothing is changed by it.
 */
#include "game/ai/console/AISettingsReport.h"

#include "game/ai/api/AISingletons.h"
#include "game/ai/api/IAISettings.h"

#include <sstream>

namespace quor::gw::ai {

std::string aiSettingsReport() {
    if (!aiSettings)
        return std::string();
    const IAISettings& settings = *aiSettings;
    const int vehicles = settings.getNVehiclesTypes();
    const int behaviours = settings.getNBehaviours();
    std::ostringstream report;
    report << "Number of vehicle types: " << vehicles << "\n";
    report << "Maximum number of bots: " << settings.getMaxNBots() << "\n";
    report << "Number of behaviours: " << behaviours << "\n";
    report << "World size (x,z): (" << settings.getWorldMapSizeX() << ", " << settings.getWorldMapSizeZ() << ")\n";
    // A count of -1 fails the first comparison, so the report ends after the world size.
    for (int v = 0; v < vehicles; ++v) {
        // The block of a vehicle type has no closing line.
        report << "Vehicle '" << settings.getVehicle(v) << "'\n{\n";
        for (int b = 0; b < behaviours; ++b) {
            // Without a behaviour manager the names are blank, but the generator flags are still
            // listed.
            const std::string name = botBehaviourManager ? botBehaviourManager->getBehaviourName(b) : std::string();
            report << "  " << name << ", HasGenerator=" << (settings.getPlanGenerator(v, b) ? "TRUE" : "FALSE") << "\n";
        }
    }
    return report.str();
}

}  // namespace quor::gw::ai
