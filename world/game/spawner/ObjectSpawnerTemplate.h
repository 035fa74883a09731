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

class ObjectSpawnerTemplate : public TemplateKind<ObjectSpawnerTemplate, ObjectSpawner, CID_ObjectSpawnerTemplate>,
                              public ISpawnerVehicleTerms {
public:
    // What the upkeep of the vehicles it made reads.
    float getDistance() const override { return mDistance; }
    float getDamageWhenLost() const override { return mDamageWhenLost; }

    // The simple object's lines, the names per team, then every setting that differs from its default.
    bool makeScript(io::IStream* stream) override;

    // The first name given for a team stays.
    void setObjectTemplate(unsigned int team, const std::string& name) { mObjectTemplates.emplace(team, name); }
    void setObjectTemplate(const std::string& name) { setObjectTemplate(0, name); }
    // Every name in ascending team order, each followed by a line feed.
    std::string getObjectTemplate() const;
    const std::map<unsigned int, std::string>& getObjectTemplates() const { return mObjectTemplates; }
    void setSpawnDelay(float delay) { mMinSpawnDelay = mMaxSpawnDelay = delay; }

    float mMinSpawnDelay = 30.0f;
    float mMaxSpawnDelay = 60.0f;
    bool mSpawnDelayAtStart = false;
    float mTimeToLive = 30.0f;
    float mDistance = 100.0f;
    float mDamageWhenLost = 1.0f;
    unsigned int mTeam = 0;
    int mNrOfObjectToSpawn = -1;
    unsigned int mMaxNrOfObjectSpawned = 1;
    float mRadius = 5.0f;
    float mUseButtonRadius = 0.0f;
    std::string mEffectOnSpawn;
    Vec3 mSpawnOffset{0, 0, 0};
    bool mHoldObject = false;
    bool mTeamOnVehicle = false;
    // No command sets it: a spawner starts and resets active.
    bool mActiveAtStart = true;

protected:
    ~ObjectSpawnerTemplate() override = default;

private:
    std::map<unsigned int, std::string> mObjectTemplates;
};

}  // namespace quor::tal2::world
