#pragma once
// Obstacles: static bundles such as barbed wire or tank traps. A soldier's contact stands (the soldier's own
// collision handling takes the template's damage); everything else passes through, and each such contact
// sends the obstacle its contact message.
#include "world/api/GameObjectKinds.h"
#include "world/template/Bundle.h"
#include "world/template/BundleTemplate.h"
#include "world/template/TemplateKind.h"

namespace quor::tal2::world {

class Obstacle;
template <class S>
class SettingRows;

struct ObstacleSettings {
    // What a soldier takes on touching the obstacle.
    float damage = 5.0f;
};
const SettingRows<ObstacleSettings>& obstacleSettingRows();

class ObstacleTemplate : public TemplateKind<ObstacleTemplate, Obstacle, CID_ObstacleTemplate, BundleTemplate> {
public:
    // The bundle's lines, then the damage when it differs from its default.
    bool makeScript(io::IStream* stream) override;

    const ObstacleSettings& obstacleSettings() const { return mObstacle; }
    ObstacleSettings& obstacleSettings() { return mObstacle; }
    // Read by the soldier.
    float getDamage() const { return mObstacle.damage; }

protected:
    ~ObstacleTemplate() override = default;

private:
    ObstacleSettings mObstacle;
};

class Obstacle : public Bundle {
public:
    explicit Obstacle(const ObstacleTemplate* objectTemplate) : Bundle(objectTemplate) {}

    // True for a soldier; otherwise the obstacle sends itself message 0 and lets the other pass (false).
    bool handleCollision(IObject* other, const Vec3& speed, const Vec3& normal, const Vec3& contact, int material,
        int otherMaterial) override;
};

}  // namespace quor::tal2::world
