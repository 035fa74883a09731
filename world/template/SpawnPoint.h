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
template <class S>
class SettingRows;

struct SpawnPointSettings {
    Vec3 spawnRotation{0.0f, 0.0f, 0.0f};  // yaw, pitch and roll in degrees
    // Kept for the game; the engine's spawn point places objects at its own position.
    Pos3 spawnPositionOffset{0.0f, 0.0f, 0.0f};
    float spawnPreventionDelay = 0.0f;  // in the unit of the spawn times
    unsigned int spawnId = 0;
};
// In the order of the saved lines, each always written.
const SettingRows<SpawnPointSettings>& spawnPointSettingRows();

class SpawnPointTemplate : public TemplateKind<SpawnPointTemplate, SpawnPoint, CID_SpawnPointTemplate> {
public:
    bool makeScript(io::IStream* stream) override;

    const SpawnPointSettings& spawnSettings() const { return mSpawn; }
    SpawnPointSettings& spawnSettings() { return mSpawn; }

protected:
    ~SpawnPointTemplate() override = default;

private:
    SpawnPointSettings mSpawn;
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
