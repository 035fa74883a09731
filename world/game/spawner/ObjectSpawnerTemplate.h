#pragma once
// ObjectSpawnerTemplate: the template of the fixed, invisible objects that place vehicles (or other
// objects) for their team. It names the template to spawn per team and holds the spawn delays, the number
// of objects in all and at once, the radius an object must leave, and the values handed to each vehicle.
#include "core/Vector.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/SpawnerVehicleTerms.h"
#include "world/game/spawner/ObjectSpawner.h"
#include "world/template/TemplateKind.h"

#include <map>
#include <string>

namespace quor::tal2::world {

template <class S>
class SettingRows;

struct ObjectSpawnerSettings {
    // The template to spawn per team; the first name given for a team stays.
    std::map<unsigned int, std::string> objectTemplates;
    float minSpawnDelay = 30.0f;
    float maxSpawnDelay = 60.0f;
    bool spawnDelayAtStart = false;
    float timeToLive = 30.0f;
    float distance = 100.0f;
    float damageWhenLost = 1.0f;
    unsigned int team = 0;
    int nrOfObjectToSpawn = -1;
    unsigned int maxNrOfObjectSpawned = 1;
    float radius = 5.0f;
    float useButtonRadius = 0.0f;
    std::string effectOnSpawn;
    Vec3 spawnOffset{0, 0, 0};
    bool holdObject = false;
    bool teamOnVehicle = false;
    // No command sets it: a spawner starts and resets active.
    bool activeAtStart = true;
};
// In the order of the saved lines.
const SettingRows<ObjectSpawnerSettings>& objectSpawnerSettingRows();

class ObjectSpawnerTemplate : public TemplateKind<ObjectSpawnerTemplate, ObjectSpawner, CID_ObjectSpawnerTemplate>,
                              public ISpawnerVehicleTerms {
public:
    // What the upkeep of the vehicles it made reads.
    float getDistance() const override { return mSpawner.distance; }
    float getDamageWhenLost() const override { return mSpawner.damageWhenLost; }

    // The simple object's lines, the names per team, then every setting that differs from its default.
    bool makeScript(io::IStream* stream) override;

    const ObjectSpawnerSettings& spawnerSettings() const { return mSpawner; }
    ObjectSpawnerSettings& spawnerSettings() { return mSpawner; }

    void setObjectTemplate(unsigned int team, const std::string& name) { mSpawner.objectTemplates.emplace(team, name); }
    void setObjectTemplate(const std::string& name) { setObjectTemplate(0, name); }
    // Every name in ascending team order, each followed by a line feed.
    std::string getObjectTemplate() const;
    void setSpawnDelay(float delay) { mSpawner.minSpawnDelay = mSpawner.maxSpawnDelay = delay; }

protected:
    ~ObjectSpawnerTemplate() override = default;

private:
    ObjectSpawnerSettings mSpawner;
};

}  // namespace quor::tal2::world
