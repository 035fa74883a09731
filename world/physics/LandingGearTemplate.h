#pragma once
// LandingGearTemplate and LandingGear: an aircraft's landing gear, a rotational bundle that folds with
// height. It keeps the rotational bundle's physics node.
#include "world/template/RotationalBundle.h"
#include "world/template/RotationalBundleTemplate.h"
#include "world/template/TemplateKind.h"

namespace quor::tal2::world {

class LandingGear;

class LandingGearTemplate
    : public TemplateKind<LandingGearTemplate, LandingGear, CID_LandingGearTemplate, RotationalBundleTemplate> {
protected:
    ~LandingGearTemplate() override = default;
};

class LandingGear : public RotationalBundle {
public:
    explicit LandingGear(const LandingGearTemplate* objectTemplate) : RotationalBundle(objectTemplate) {}
};

}  // namespace quor::tal2::world
