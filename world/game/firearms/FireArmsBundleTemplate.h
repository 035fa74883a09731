#pragma once
// FireArmsBundleTemplate: several firearms (its members) fired as one weapon, one barrel after the other or
// all at once, at the bundle's own rate of fire. Include FireArmsBundle.h, which makes its objects.
#include "io/api/Input.h"
#include "world/api/GameObjectKinds.h"
#include "world/template/BundleTemplate.h"
#include "world/template/TemplateKind.h"

namespace quor::tal2::world {

class FireArmsBundle;
template <class S>
class SettingRows;

// Kept for scripts: the magazine count and the inputs; the bundle's barrels keep their own.
struct FireArmsBundleSettings {
    int numOfMag = 3;
    int inputFire = io::PIFire;
    int inputReload = io::PIAction;
    // Seconds after a reload during which the bundle neither fires nor reloads again.
    float reloadTime = 1.0f;
    float roundOfFire = 10.0f;
    bool fireAllAtOnce = false;
};
// In the order of the saved lines.
const SettingRows<FireArmsBundleSettings>& fireArmsBundleSettingRows();

class FireArmsBundleTemplate
    : public TemplateKind<FireArmsBundleTemplate, FireArmsBundle, CID_FireArmsBundleTemplate, BundleTemplate> {
public:
    // The bundle's lines, then every bundle setting that differs from its default.
    bool makeScript(io::IStream* stream) override;

    const FireArmsBundleSettings& bundleSettings() const { return mBundle; }
    FireArmsBundleSettings& bundleSettings() { return mBundle; }

protected:
    ~FireArmsBundleTemplate() override = default;

private:
    FireArmsBundleSettings mBundle;
};

}  // namespace quor::tal2::world
