#pragma once
// FireArmsBundleTemplate: several firearms (its members) fired as one weapon, one barrel after the other or
// all at once, at the bundle's own rate of fire. Include FireArmsBundle.h, which makes its objects.
#include "io/api/Input.h"
#include "world/api/GameObjectKinds.h"
#include "world/template/BundleTemplate.h"
#include "world/template/TemplateKind.h"

namespace quor::tal2::world {

class FireArmsBundle;

class FireArmsBundleTemplate
    : public TemplateKind<FireArmsBundleTemplate, FireArmsBundle, CID_FireArmsBundleTemplate, BundleTemplate> {
public:
    // The bundle's lines, then every bundle setting that differs from its default.
    bool makeScript(io::IStream* stream) override;

    // Kept for scripts; the bundle's barrels keep their own magazines and inputs.
    void setNumOfMag(int count) { mNumOfMag = count; }
    int getNumOfMag() const { return mNumOfMag; }
    void setInputFire(int input) { mInputFire = input; }
    int getInputFire() const { return mInputFire; }
    void setInputReload(int input) { mInputReload = input; }
    int getInputReload() const { return mInputReload; }
    // Seconds after a reload during which the bundle neither fires nor reloads again.
    void setReloadTime(float seconds) { mReloadTime = seconds; }
    float getReloadTime() const { return mReloadTime; }
    void setRoundOfFire(float perSecond) { mRoundOfFire = perSecond; }
    float getRoundOfFire() const { return mRoundOfFire; }
    void setFireAllAtOnce(bool on) { mFireAllAtOnce = on; }
    bool getFireAllAtOnce() const { return mFireAllAtOnce; }

protected:
    ~FireArmsBundleTemplate() override = default;

private:
    int mNumOfMag = 3;
    int mInputFire = io::PIFire;
    int mInputReload = io::PIAction;
    float mReloadTime = 1.0f;
    float mRoundOfFire = 10.0f;
    bool mFireAllAtOnce = false;
};

}  // namespace quor::tal2::world
