// The commands of object spawner templates: the template to spawn per team, the delays, how many objects
// in all and at once, the radius, the use button and effect, the offset and what each vehicle is given.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/spawner/ObjectSpawnerTemplate.h"
#include "world/template/SettingConsole.h"

#include <string>

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_ObjectSpawnerTemplate;
using Spawner = tal2::world::ObjectSpawnerTemplate;

using SpawnerSettings = tal2::world::ObjectSpawnerSettings;
using SpawnerRows = tal2::world::SettingConsole<Spawner, CID_ObjectSpawnerTemplate,
    tal2::world::objectSpawnerSettingRows, &Spawner::spawnerSettings>;

// Looks the active template up again on each call, so a command acts on the template that is
// active when it runs, not when the table was built. The rows use the result without a null test,
// so a row that calls this belongs inside onSpawner.
Spawner* spawner() { return activeTemplateOf<Spawner, CID_ObjectSpawnerTemplate>(); }
ConsoleRow onSpawner(const ConsoleRow& row) { return onActive<Spawner, CID_ObjectSpawnerTemplate>(row); }

}  // namespace

// The table is filled on the first call and later calls return the same one, so the reference
// stays valid. Its first row gives the object name and access that the rows below leave out, so it
// stays ahead of them.
const ConsoleTable& objectSpawnerTemplateCommands() {
    // setSpawnDelay and spawnDelay are two command names for one setter, so a change to one must
    // be made to the other. The objectTemplate property sets a template by name alone, while the
    // setObjectTemplate command takes a team first. Both use lambdas because setObjectTemplate is
    // overloaded and a bare member pointer would be ambiguous.
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        onSpawner(method("setObjectTemplate",
            [](int team, const std::string& name) {
                // The console hands over a signed int and this overload takes an unsigned team: 2
                // arrives as 2, but -1 would arrive as 4294967295.
                spawner()->setObjectTemplate(static_cast<unsigned int>(team), name);
            })),
        onSpawner(method("setSpawnDelay", on(spawner, &Spawner::setSpawnDelay))),
        onSpawner(method("spawnDelay", on(spawner, &Spawner::setSpawnDelay))),
        SpawnerRows::row<&SpawnerSettings::spawnDelayAtStart>(),
        SpawnerRows::row<&SpawnerSettings::timeToLive>(),
        SpawnerRows::row<&SpawnerSettings::distance>(),
        SpawnerRows::row<&SpawnerSettings::team>(),
        onSpawner(property(
            "objectTemplate", [] { return spawner()->getObjectTemplate(); },
            [](const std::string& name) { spawner()->setObjectTemplate(name); })),
        SpawnerRows::row<&SpawnerSettings::nrOfObjectToSpawn>(),
        SpawnerRows::row<&SpawnerSettings::maxNrOfObjectSpawned>(),
        SpawnerRows::row<&SpawnerSettings::radius>(),
        SpawnerRows::row<&SpawnerSettings::maxSpawnDelay>(),
        SpawnerRows::row<&SpawnerSettings::minSpawnDelay>(),
        SpawnerRows::row<&SpawnerSettings::useButtonRadius>(),
        SpawnerRows::row<&SpawnerSettings::effectOnSpawn>(),
        SpawnerRows::row<&SpawnerSettings::spawnOffset>(),
        SpawnerRows::row<&SpawnerSettings::damageWhenLost>(),
        SpawnerRows::row<&SpawnerSettings::holdObject>(),
        SpawnerRows::row<&SpawnerSettings::teamOnVehicle>(),
    };
    return table;
}

}  // namespace quor::gw::bindings
