#pragma once
// Spawn points: simple objects that mark where (and turned how) objects are put when they spawn,
// refusing further spawns for a prevention delay after each one. The game's spawn points register with
// the spawn-point manager by their spawn id; the engine's do not.
#include "core/RefCounted.h"
#include "world/api/ISpawnPointManager.h"
#include "world/template/SimpleObject.h"
#include "world/template/SimpleObjectTemplate.h"
#include "world/template/TemplateKind.h"

namespace quor::tal2::world {

inline constexpr unsigned int CID_SpawnPointTemplate = 38026;

class SpawnPoint;

class SpawnPointTemplate : public TemplateKind<SpawnPointTemplate, SpawnPoint, CID_SpawnPointTemplate> {
public:
    bool makeScript(io::IStream* stream) override;

    void setSpawnRotation(const Vec3& rotation) { mSpawnRotation = rotation; }
    const Vec3& getSpawnRotation() const { return mSpawnRotation; }
    // Kept for the game; the engine's spawn point places objects at its own position.
    void setSpawnPositionOffset(const Pos3& offset) { mSpawnPositionOffset = offset; }
    const Pos3& getSpawnPositionOffset() const { return mSpawnPositionOffset; }
    void setSpawnPreventionDelay(float delay) { mSpawnPreventionDelay = delay; }
    float getSpawnPreventionDelay() const { return mSpawnPreventionDelay; }
    void setSpawnId(unsigned int id) { mSpawnId = id; }
    unsigned int getSpawnId() const { return mSpawnId; }

protected:
    ~SpawnPointTemplate() override = default;

private:
    Vec3 mSpawnRotation;  // yaw, pitch and roll in degrees
    Pos3 mSpawnPositionOffset{0.0f, 0.0f, 0.0f};
    float mSpawnPreventionDelay = 0.0f;  // in the unit of the spawn times
    unsigned int mSpawnId = 0;
};

class SpawnPoint : public RefCountedExtends<SimpleObject, ISpawnPoint> {
public:
    explicit SpawnPoint(const SpawnPointTemplate* objectTemplate);

    unsigned int getSpawnId() override { return mSpawnId; }
    bool spawn(IObject* object, float time) override;
    bool isOccupied(float time) override;

private:
    Vec3 mSpawnRotation;
    float mSpawnPreventionDelay;
    unsigned int mSpawnId;
    float mLastSpawnTime;
};

}  // namespace quor::tal2::world
