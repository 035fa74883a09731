#include "world/game/spawner/ObjectSpawnerTemplate.h"

#include "world/game/spawner/ObjectSpawner.h"
#include "world/object/ScriptText.h"

namespace quor::tal2::world {

std::string ObjectSpawnerTemplate::getObjectTemplate() const {
    std::string names;
    for (const auto& [team, name] : mObjectTemplates)
        names += name + "\n";
    return names;
}

bool ObjectSpawnerTemplate::makeScript(io::IStream* stream) {
    if (!SimpleObjectTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    for (const auto& [team, name] : mObjectTemplates)
        lines.add("setObjectTemplate", team, name);
    lines.addIf(mMinSpawnDelay != 30.0f, "minSpawnDelay", mMinSpawnDelay);
    lines.addIf(mMaxSpawnDelay != 60.0f, "maxSpawnDelay", mMaxSpawnDelay);
    lines.addIf(mSpawnDelayAtStart, "spawnDelayAtStart", 1);
    lines.addIf(mTimeToLive != 30.0f, "TimeToLive", mTimeToLive);
    lines.addIf(mDistance != 100.0f, "Distance", mDistance);
    lines.addIf(mNrOfObjectToSpawn != -1, "nrOfObjectToSpawn", mNrOfObjectToSpawn);
    lines.addIf(mMaxNrOfObjectSpawned != 1, "maxNrOfObjectSpawned", mMaxNrOfObjectSpawned);
    lines.addIf(mRadius != 5.0f, "radius", mRadius);
    lines.addIf(mUseButtonRadius != 0.0f, "useButtonRadius", mUseButtonRadius);
    lines.addIf(mSpawnOffset.x != 0.0f || mSpawnOffset.y != 0.0f || mSpawnOffset.z != 0.0f, "spawnOffset",
        mSpawnOffset);
    lines.addIf(mTeam != 0, "team", mTeam);
    lines.addIf(mHoldObject, "holdObject", 1);
    lines.addIf(mTeamOnVehicle, "teamOnVehicle", 1);
    // Settings the first writer left out.
    lines.addIf(mDamageWhenLost != 1.0f, "damageWhenLost", mDamageWhenLost);
    lines.addIf(!mEffectOnSpawn.empty(), "effectOnSpawn", mEffectOnSpawn);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
