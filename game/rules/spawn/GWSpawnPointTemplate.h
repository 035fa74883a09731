#pragma once
// The template of the game's spawn points ("SpawnPoint" in scripts once the spawn system runs): the group
// its points join, the vehicle and parachute switches, the minimum height above ground and water, and the
// settings it shares with the engine's spawn-point template.
#include "game/api/GameTemplateKinds.h"
#include "game/rules/spawn/GWSpawnPoint.h"
#include "world/template/TemplateKind.h"

namespace quor::gw {

class GWSpawnPointTemplate
    : public quor::tal2::world::TemplateKind<GWSpawnPointTemplate, GWSpawnPoint, CID_GWSpawnPointTemplate> {
public:
    using Vec3 = quor::tal2::Vec3;

    // Reports a missing or too large group, then creates the point all the same.
    quor::tal2::world::IObject* createObject() override;
    // The simple-object lines, then every setting here but the minimum spawn height.
    bool makeScript(quor::tal2::io::IStream* stream) override;

    void setSpawnRotation(const Vec3& rotation) { mSpawnRotation = rotation; }
    const Vec3& getSpawnRotation() const { return mSpawnRotation; }
    void setSpawnPositionOffset(const quor::tal2::Pos3& offset) { mSpawnPositionOffset = offset; }
    const quor::tal2::Pos3& getSpawnPositionOffset() const { return mSpawnPositionOffset; }
    void setSpawnPreventionDelay(float seconds) { mSpawnPreventionDelay = seconds; }
    float getSpawnPreventionDelay() const { return mSpawnPreventionDelay; }
    void setSpawnId(unsigned int id) { mSpawnId = id; }
    unsigned int getSpawnId() const { return mSpawnId; }
    void setGroup(int group) { mGroup = group; }
    int getGroup() const { return mGroup; }
    void setEnterOnSpawn(bool on) { mEnterOnSpawn = on; }
    bool getEnterOnSpawn() const { return mEnterOnSpawn; }
    void setAIEnterOnSpawn(bool on) { mAIEnterOnSpawn = on; }
    bool getAIEnterOnSpawn() const { return mAIEnterOnSpawn; }
    void setSpawnAsParaTroper(bool on) { mSpawnAsParaTroper = on; }
    bool getSpawnAsParaTroper() const { return mSpawnAsParaTroper; }
    // -1 switches the height test off.
    void setMinSpawnHeight(float metres) { mMinSpawnHeight = metres; }
    float getMinSpawnHeight() const { return mMinSpawnHeight; }

protected:
    ~GWSpawnPointTemplate() override = default;

private:
    Vec3 mSpawnRotation{0.0f, 0.0f, 0.0f};
    quor::tal2::Pos3 mSpawnPositionOffset{0.0f, 0.0f, 0.0f};
    float mSpawnPreventionDelay = 0.0f;
    unsigned int mSpawnId = 0;
    int mGroup = -1;
    bool mEnterOnSpawn = false;
    bool mAIEnterOnSpawn = false;
    bool mSpawnAsParaTroper = false;
    float mMinSpawnHeight = -1.0f;
};

}  // namespace quor::gw
