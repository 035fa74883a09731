#include "geom/mesh/MeshTemplateCommands.h"

#include "core/VectorConsole.h"
#include "geom/api/IStandardMeshTemplate.h"
#include "geom/base/GeometryAccessors.h"

namespace quor::tal2::geom {

namespace {

IStandardMeshTemplate* activeMeshTemplate() { return queryActiveGeometryTemplate<IStandardMeshTemplate>(); }
IScaleable* activeScaleableTemplate() { return queryActiveGeometryTemplate<IScaleable>(); }
IAnimatedMeshTemplate* activeAnimatedMeshTemplate() { return queryActiveGeometryTemplate<IAnimatedMeshTemplate>(); }

// Three (LOD, distance) pairs in order; nothing without an active mesh template.
void setLodRange(int first, float firstDistance, int second, float secondDistance, int third, float thirdDistance) {
    if (IStandardMeshTemplate* meshTemplate = activeMeshTemplate()) {
        meshTemplate->setLodDistance(static_cast<unsigned int>(first), firstDistance);
        meshTemplate->setLodDistance(static_cast<unsigned int>(second), secondDistance);
        meshTemplate->setLodDistance(static_cast<unsigned int>(third), thirdDistance);
    }
}

}  // namespace

const console::ConsoleTable& meshTemplateCommands() {
    using namespace console;
    using T = IStandardMeshTemplate;
    static const ConsoleTable table{
        SetConsoleClassDefaults("GeometryTemplate", 2),
        property("file", on(activeMeshTemplate, &T::getFile), on(activeMeshTemplate, &T::setFile)).dynamic(),
        readProperty("lods", on(activeMeshTemplate, &T::getLodCount)).dynamic(),
        method("setLodRange", setLodRange).dynamic(),
        method("setLodDistance", on(activeMeshTemplate, &T::setLodDistance)).dynamic(),
        method("getLodDistance", on(activeMeshTemplate, &T::getLodDistance)).dynamic(),
        method("reload", on(activeMeshTemplate, &T::reload)).dynamic(),
        property("textureFadeMaxDist", on(activeMeshTemplate, &T::getTextureFadeMaxDist),
            on(activeMeshTemplate, &T::setTextureFadeMaxDist))
            .dynamic(),
        property("alphaLodDistance", on(activeMeshTemplate, &T::getAlphaLodDistance),
            on(activeMeshTemplate, &T::setAlphaLodDistance))
            .dynamic(),
        property("alphaTestValue", on(activeMeshTemplate, &T::getAlphaTestValue),
            on(activeMeshTemplate, &T::setAlphaTestValue))
            .dynamic(),
        property("triangleSortLodDistance", on(activeMeshTemplate, &T::getTriangleSortLodDistance),
            on(activeMeshTemplate, &T::setTriangleSortLodDistance))
            .dynamic(),
        property("hasDynamicShadow", on(activeMeshTemplate, &T::getHasDynamicShadow),
            on(activeMeshTemplate, &T::setHasDynamicShadow))
            .dynamic(),
        property("shadowAmbient", on(activeMeshTemplate, &T::getShadowAmbient),
            on(activeMeshTemplate, &T::setShadowAmbient))
            .dynamic(),
        property("cullFactor", on(activeMeshTemplate, &T::getCullFactor), on(activeMeshTemplate, &T::setCullFactor))
            .dynamic(),
        property("scale", on(activeScaleableTemplate, &IScaleable::getScale),
            on(activeScaleableTemplate, &IScaleable::setScale))
            .dynamic(),
        method("setSkin", on(activeAnimatedMeshTemplate, &IAnimatedMeshTemplate::setSkin)).dynamic(),
    };
    return table;
}

}  // namespace quor::tal2::geom
