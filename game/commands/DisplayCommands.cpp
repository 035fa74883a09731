// The display commands: the view distance (only content scripts read from archives may set it), the camera
// before the first spawn, and between them the rows only the game has (commands/client/DisplayRows.cpp).
#include "core/VectorConsole.h"
#include "game/app/SetupProperties.h"
#include "game/app/SetupRenderSettings.h"
#include "game/commands/CommandForms.h"
#include "game/commands/GameModuleCommands.h"

namespace quor::gw::commands {

namespace {

using tal2::Vec3;

// Slot 1 or less is the first position, 2 or more the second.
void setBeforeSpawnCameraPosition(int slot, const Vec3& position) {
    setupProperties()->setBeforeSpawnCameraPosition(slot, position);
}

}  // namespace

const ConsoleTable& gameArchivedCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("Game", 4),
        onApplication(property("viewDistance", on(renderSettings, &SetupRenderSettings::getViewDistance),
            on(renderSettings, &SetupRenderSettings::setViewDistance))),
    };
    return table;
}

const ConsoleTable& displayCommands() {
    static const ConsoleTable table{joinRows({
        {SetConsoleClassDefaults("Game", 2)},
        displayFormRowsBefore(),
        {onApplication(method("setBeforeSpawnCameraPosition", setBeforeSpawnCameraPosition))},
        displayFormRowsAfter(),
    })};
    return table;
}

}  // namespace quor::gw::commands
