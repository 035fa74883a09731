#pragma once
// LightTemplate: the template of lights, simple objects with an ambient colour that the template keeps and
// writes back; a Light is a simple object of it and nothing more.
#include "fx/api/EffectTemplateIds.h"
#include "world/template/SimpleObject.h"
#include "world/template/SimpleObjectTemplate.h"

namespace quor::tal2::fx {

struct LightSettings {
    Vec3 ambient{0.25f, 0.25f, 0.25f};  // red, green, blue
};

// The saved line, written also at its default.
const world::SettingRows<LightSettings>& lightSettingRows();

}  // namespace quor::tal2::fx

namespace quor::tal2::world {

class LightTemplate final : public SimpleObjectTemplate {
public:
    LightTemplate() = default;

    static IBase* create(unsigned int iid, IBase* outer);

    unsigned int getClassID() const override { return CID_LightTemplate; }
    IObjectTemplate* queryImplementation(unsigned int templateClassId) override;
    // A light from the objects' pool; null ("mem err") without it.
    IObject* createObject() override;
    // The simple object's lines, then the ambient colour's.
    bool makeScript(io::IStream* stream) override;

    void setAmbient(const Vec3& ambient) { mLight.ambient = ambient; }
    const Vec3& getAmbient() const { return mLight.ambient; }
    fx::LightSettings& lightSettings() { return mLight; }

private:
    ~LightTemplate() override = default;

    fx::LightSettings mLight;
};

class Light final : public SimpleObject {
public:
    explicit Light(const LightTemplate* lightTemplate) : SimpleObject(lightTemplate) {}
    ~Light() override;
};

}  // namespace quor::tal2::world
