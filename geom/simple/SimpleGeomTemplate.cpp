#include "geom/simple/SimpleGeomTemplate.h"

#include "core/IModule.h"
#include "geom/base/GeometryDrawers.h"
#include "geom/simple/SimpleGeom.h"
#include "geom/simple/SimpleGeomShapes.h"
#include "geom/simple/SimpleGeomType.h"
#include "world/object/ScriptText.h"

#include <algorithm>

namespace quor::tal2::geom {

IBase* SimpleGeomTemplate::create(unsigned int iid, IBase* outer) {
    return standardFactory<SimpleGeomTemplate>(iid, outer);
}

IGeometry* SimpleGeomTemplate::createGeometry() {
    auto* instance = new SimpleGeom(*this);
    mInstances.push_back(instance);
    return instance;
}

void SimpleGeomTemplate::setTesselation(const Tesselation& tesselation) {
    if (!checkTesselation(tesselation))
        return;
    mTesselation = tesselation;
    for (SimpleGeom* instance : mInstances)
        instance->setTesselation(tesselation);
}

void SimpleGeomTemplate::reloadShader() {
    for (SimpleGeom* instance : mInstances)
        instance->reloadShader();
}

void SimpleGeomTemplate::remove(SimpleGeom* instance) {
    auto found = std::find(mInstances.begin(), mInstances.end(), instance);
    if (found != mInstances.end())
        mInstances.erase(found);
}

// Every setting, the tesselation too, so that the lines make the same template again. The shader is the
// drawing's setting: a program that does not draw simple geometry (the server) has no shader command.
bool SimpleGeomTemplate::makeScript(io::IStream* stream) {
    world::ScriptLines lines("GeometryTemplate");
    lines.add("create", "SimpleGeom", mName);
    lines.add("type", simpleGeomTypeWord(mType));
    lines.addIf(simpleGeomDrawer != nullptr, "shader", mShader);
    lines.add("color", mColor);
    lines.add("scale", mScale);
    lines.add("tesselation", mTesselation);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::geom
