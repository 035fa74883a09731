#pragma once
// FireArmsTemplate: the template of every weapon (hand-held guns, vehicle guns, rocket pods, bomb racks,
// grenades, mines, explosive packs, the scout camera launcher), keeping its settings (FireArmsSettings.h).
// Run-time values live in the weapon object. It is an animated bundle template. Include FireArms.h, which
// makes its objects.
#include "world/api/IFireArmsTemplate.h"
#include "world/game/bundle/AnimatedBundleTemplate.h"
#include "world/game/firearms/FireArmsSettings.h"

#include <string>

namespace quor::tal2::world {

class FireArms;

class FireArmsTemplate
    : public RefCountedExtends<
          TemplateKind<FireArmsTemplate, FireArms, CID_FireArmsTemplate, AnimatedBundleTemplate>, IFireArmsTemplate> {
public:
    FireArmsTemplate();

    // The animated bundle's lines, then the weapon's, written in one piece.
    bool makeScript(io::IStream* stream) override;

    const FireArmsSettings& fireArmsSettings() const { return mArms; }
    FireArmsSettings& fireArmsSettings() { return mArms; }

    // What the object administration, the soldier and its view read.
    const std::string& getProjectileTemplate() override { return mArms.projectileTemplate; }
    bool getUseScope() override { return mArms.useScope; }
    float getZoomFov() override { return mArms.zoomFov; }
    bool getHasRecoilForce() override { return mArms.hasRecoilForce; }
    const RandomDistribution& getRecoilForceUp() override { return mArms.recoilForceUp; }
    const RandomDistribution& getRecoilForceLeftRight() override { return mArms.recoilForceLeftRight; }
    bool getGoBackOnRecoil() override { return mArms.goBackOnRecoil; }

    // Read by the soldier.
    bool getChangeWeaponWhenNoAmmo() const { return mArms.changeWeaponWhenNoAmmo; }
    int getSelectInhibitLink() const { return mArms.selectInhibitLink; }
    const Vec3& getSoldierCameraPosition() const { return mArms.soldierCameraPosition; }
    int getMagSize() const { return mArms.magSize; }
    float getReloadTime() const { return mArms.reloadTime; }

    void setTracerTemplate(const std::string& name, const RandomDistribution& interval);
    // One more barrel: its position and its yaw, pitch and roll.
    void addFireArmsPosition(const Vec3& position, const Vec3& rotation);
    // The index of the active state machine's state of that name (-1 when it has none); without an active
    // machine the setting stays.
    void setFireCameraShakeAnimationState(const std::string& name);
    void setFireDev(float max, float add, float decrease);
    void setCoolDownPerSec(float perSecond) { mArms.coolDownPerTick = coolingPerTick(perSecond); }
    float getCoolDownPerSec() const { return coolingPerSecond(mArms.coolDownPerTick); }

protected:
    ~FireArmsTemplate() override;

private:
    FireArmsSettings mArms;
};

}  // namespace quor::tal2::world
