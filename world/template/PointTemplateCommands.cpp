// The console commands of entry-point and spawn-point templates, on the active template of their class.
#include "core/VectorConsole.h"
#include "world/template/SettingConsole.h"
#include "world/template/BaseTemplateCommands.h"
#include "world/template/EntryPoint.h"
#include "world/template/SpawnPoint.h"

namespace quor::tal2::world {

namespace {

using namespace console;

using EntryRows = SettingConsole<EntryPointTemplate, CID_EntryPointTemplate, entryPointSettingRows,
    &EntryPointTemplate::entrySettings>;
using SpawnRows = SettingConsole<SpawnPointTemplate, CID_SpawnPointTemplate, spawnPointSettingRows,
    &SpawnPointTemplate::spawnSettings>;

}  // namespace

// The table is built on the first call and the same one is returned from then on, so callers may
// keep the reference. The setting is named by a member pointer, so renaming it in
// EntryPointSettings without changing the row stops the build.
const ConsoleTable& entryPointTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        EntryRows::row<&EntryPointSettings::entryRadius>(),
    };
    return table;
}

// Built once in the same way, over SpawnPointSettings. A setting added to that struct gets no row
// by itself; it has to be listed here.
const ConsoleTable& spawnPointTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        SpawnRows::row<&SpawnPointSettings::spawnRotation>(),
        SpawnRows::row<&SpawnPointSettings::spawnPositionOffset>(),
        SpawnRows::row<&SpawnPointSettings::spawnPreventionDelay>(),
        SpawnRows::row<&SpawnPointSettings::spawnId>(),
    };
    return table;
}

}  // namespace quor::tal2::world
