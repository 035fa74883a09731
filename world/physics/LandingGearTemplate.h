#pragma once
// LandingGearTemplate and LandingGear: an aircraft's landing gear, a rotational bundle that folds with
// height: up when high with the engine running fast, down when low with the engine throttled back. It
// keeps the rotational bundle's physics node.
#include "world/template/RotationalBundle.h"
#include "world/template/RotationalBundleTemplate.h"
#include "world/template/TemplateKind.h"

namespace quor::tal2::world {

class LandingGear;
template <class S>
class SettingRows;

// The settings of a landing gear template, each with its default; the gear reads them by name.
struct LandingGearSettings {
    float mGearDownHeight = 30;
    float mGearUpHeight = 20;
    float mGearDownEngineInput = 0.65f;
    float mGearUpEngineInput = 0.85f;
};
// In the order of the saved lines.
const SettingRows<LandingGearSettings>& landingGearSettingRows();

class LandingGearTemplate
    : public TemplateKind<LandingGearTemplate, LandingGear, CID_LandingGearTemplate, RotationalBundleTemplate>,
      public LandingGearSettings {
public:
    // The rotational bundle's lines, then the gear's.
    bool makeScript(io::IStream* stream) override;

    const LandingGearSettings& gearSettings() const { return *this; }
    LandingGearSettings& gearSettings() { return *this; }

protected:
    ~LandingGearTemplate() override = default;
};

class LandingGear : public RotationalBundle {
public:
    explicit LandingGear(const LandingGearTemplate* objectTemplate);

    // Folds or lowers the gear by height and engine speed, and plays the moving sound.
    void handleUpdate(float timeStep, unsigned int pass) override;

    bool isGearUp() const { return mGearUp; }

private:
    bool mGearUp = false;
    Vec3 mLastAngles;
};

}  // namespace quor::tal2::world
