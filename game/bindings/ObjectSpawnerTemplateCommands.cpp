// The commands of object spawner templates: the template to spawn per team, the delays, how many objects
// in all and at once, the radius, the use button and effect, the offset and what each vehicle is given.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/spawner/ObjectSpawnerTemplate.h"
#include "world/template/BaseTemplateCommands.h"

#include <string>

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_ObjectSpawnerTemplate;
using Spawner = tal2::world::ObjectSpawnerTemplate;

Spawner* spawner() { return activeTemplateOf<Spawner, CID_ObjectSpawnerTemplate>(); }
ConsoleRow onSpawner(const ConsoleRow& row) { return onActive<Spawner, CID_ObjectSpawnerTemplate>(row); }
template <auto Field>
ConsoleRow spawnerField(const char* name) {
    return tal2::world::templateField<Spawner, CID_ObjectSpawnerTemplate, Field>(name);
}

}  // namespace

const ConsoleTable& objectSpawnerTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        onSpawner(method("setObjectTemplate",
            [](int team, const std::string& name) {
                spawner()->setObjectTemplate(static_cast<unsigned int>(team), name);
            })),
        onSpawner(method("setSpawnDelay", on(spawner, &Spawner::setSpawnDelay))),
        onSpawner(method("spawnDelay", on(spawner, &Spawner::setSpawnDelay))),
        spawnerField<&Spawner::mSpawnDelayAtStart>("spawnDelayAtStart"),
        spawnerField<&Spawner::mTimeToLive>("timeToLive"),
        spawnerField<&Spawner::mDistance>("distance"),
        shownAs(spawnerField<&Spawner::mTeam>("team"), "U32"),
        onSpawner(property("objectTemplate", [] { return spawner()->getObjectTemplate(); },
            [](const std::string& name) { spawner()->setObjectTemplate(name); })),
        spawnerField<&Spawner::mNrOfObjectToSpawn>("nrOfObjectToSpawn"),
        shownAs(spawnerField<&Spawner::mMaxNrOfObjectSpawned>("maxNrOfObjectSpawned"), "U32"),
        spawnerField<&Spawner::mRadius>("radius"),
        spawnerField<&Spawner::mMaxSpawnDelay>("maxSpawnDelay"),
        spawnerField<&Spawner::mMinSpawnDelay>("minSpawnDelay"),
        spawnerField<&Spawner::mUseButtonRadius>("useButtonRadius"),
        spawnerField<&Spawner::mEffectOnSpawn>("effectOnSpawn"),
        spawnerField<&Spawner::mSpawnOffset>("spawnOffset"),
        spawnerField<&Spawner::mDamageWhenLost>("damageWhenLost"),
        spawnerField<&Spawner::mHoldObject>("holdObject"),
        spawnerField<&Spawner::mTeamOnVehicle>("teamOnVehicle"),
    };
    return table;
}

}  // namespace quor::gw::bindings
