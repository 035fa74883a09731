#pragma once
// The template of the game's spawn points ("SpawnPoint" in scripts once the spawn system runs): the group
// its points join, the vehicle and parachute switches, the minimum height above ground and water, and the
// settings it shares with the engine's spawn-point template.
#include "game/api/GameTemplateKinds.h"
#include "game/rules/spawn/GWSpawnPoint.h"
#include "world/template/TemplateKind.h"

namespace quor::tal2::world {
template <class S>
class SettingRows;
}

namespace quor::gw {

struct GWSpawnPointSettings {
    quor::tal2::Vec3 spawnRotation{0.0f, 0.0f, 0.0f};
    quor::tal2::Pos3 spawnPositionOffset{0.0f, 0.0f, 0.0f};
    float spawnPreventionDelay = 0.0f;
    unsigned int spawnId = 0;
    int group = -1;
    bool enterOnSpawn = false;
    bool aiEnterOnSpawn = false;
    bool spawnAsParaTroper = false;
    // -1 switches the height test off.
    float minSpawnHeight = -1.0f;
};
// In the order of the saved lines, each always written but the minimum spawn height.
const quor::tal2::world::SettingRows<GWSpawnPointSettings>& gwSpawnPointSettingRows();

class GWSpawnPointTemplate
    : public quor::tal2::world::TemplateKind<GWSpawnPointTemplate, GWSpawnPoint, CID_GWSpawnPointTemplate> {
public:
    using Vec3 = quor::tal2::Vec3;

    // Reports a missing or too large group, then creates the point all the same.
    quor::tal2::world::IObject* createObject() override;
    // The simple-object lines, then every setting here but the minimum spawn height.
    bool makeScript(quor::tal2::io::IStream* stream) override;

    const GWSpawnPointSettings& spawnSettings() const { return mSpawn; }
    GWSpawnPointSettings& spawnSettings() { return mSpawn; }

protected:
    ~GWSpawnPointTemplate() override = default;

private:
    GWSpawnPointSettings mSpawn;
};

}  // namespace quor::gw
