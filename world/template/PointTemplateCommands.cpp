// The console commands of entry-point and spawn-point templates, on the active template of their class.
#include "core/VectorConsole.h"
#include "world/template/ActiveTemplate.h"
#include "world/template/BaseTemplateCommands.h"
#include "world/template/EntryPoint.h"
#include "world/template/SpawnPoint.h"

namespace quor::tal2::world {

namespace {

using namespace console;

EntryPointTemplate* activeEntryPoint() { return activeTemplateOf<EntryPointTemplate, CID_EntryPointTemplate>(); }
SpawnPointTemplate* activeSpawnPoint() { return activeTemplateOf<SpawnPointTemplate, CID_SpawnPointTemplate>(); }

}  // namespace

const ConsoleTable& entryPointTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        method("setEntryRadius", on(activeEntryPoint, &EntryPointTemplate::setEntryRadius)).dynamic(),
    };
    return table;
}

const ConsoleTable& spawnPointTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        method("setSpawnRotation", on(activeSpawnPoint, &SpawnPointTemplate::setSpawnRotation))
            .dynamic()
            .argType(0, "Math::Vec3"),
        method("setSpawnPositionOffset", on(activeSpawnPoint, &SpawnPointTemplate::setSpawnPositionOffset))
            .dynamic()
            .argType(0, "Math::Pos3"),
        method("setSpawnPreventionDelay", on(activeSpawnPoint, &SpawnPointTemplate::setSpawnPreventionDelay)).dynamic(),
        method("setSpawnId", on(activeSpawnPoint, &SpawnPointTemplate::setSpawnId)).dynamic().argType(0, "unsigned int"),
    };
    return table;
}

}  // namespace quor::tal2::world
