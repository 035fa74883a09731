/*
 * Makes lights and saves their template: the simple object's lines come first, then the ambient
 * colour through a settings table. That table is built on the first call and shared by every light
 * template.
 */
#include "fx/effects/LightTemplate.h"

#include "core/IModule.h"
#include "world/object/ScriptText.h"
#include "world/object/ObjectPools.h"
#include "world/template/SettingRows.h"

namespace quor::tal2::world {

// Lights are allocated from the object pool, whose blocks have a fixed size, so a member that
// makes Light too large stops the build here.
static_assert(sizeof(Light) <= kObjectBlockSize, "a light must fit a block of the object pool");

IBase* LightTemplate::create(unsigned int iid, IBase* outer) { return standardFactory<LightTemplate>(iid, outer); }

IObjectTemplate* LightTemplate::queryImplementation(unsigned int templateClassId) {
    return templateClassId == CID_LightTemplate ? this : SimpleObjectTemplate::queryImplementation(templateClassId);
}

IObject* LightTemplate::createObject() { return new Light(this); }

// A failure in the base lines ends the save before any light line is written.
bool LightTemplate::makeScript(io::IStream* stream) {
    if (!SimpleObjectTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    fx::lightSettingRows().write(lines, mLight);
    return lines.writeTo(stream);
}

Light::~Light() = default;

}  // namespace quor::tal2::world

namespace quor::tal2::fx {

const world::SettingRows<LightSettings>& lightSettingRows() {
    using namespace world;
    using S = LightSettings;
    static const SettingRows<S> rows{
        row<&S::ambient>("setAmbient").command().shownAs("Math::Vec3").always(),
    };
    return rows;
}

}  // namespace quor::tal2::fx
