/*
 * Binds the console's names to the mesh template that is active when a command runs, not to one
 * fixed at registration. The accessor functions look that template up for each call, so the one
 * table serves every template in turn. Scale goes through a different accessor and interface from
 * the other entries.
 */
#include "geom/mesh/MeshTemplateCommands.h"

#include "core/VectorConsole.h"
#include "geom/api/IStandardMeshTemplate.h"
#include "geom/base/GeometryAccessors.h"
#include "io/api/GamePathConsole.h"

namespace quor::tal2::geom {

namespace {

// Three (LOD, distance) pairs in order; nothing without an active mesh template.
void setLodRange(int first, float firstDistance, int second, float secondDistance, int third, float thirdDistance) {
    // The template is looked up once, so all three distances go to the same one. The console
    // passes LODs as signed numbers and the template takes unsigned ones, so -1 would arrive as
    // 4294967295. For example, the arguments 0, 0, 1, 50, 2, 100 set LOD 0 to distance 0, LOD 1 to
    // 50 and LOD 2 to 100, in that order.
    if (IStandardMeshTemplate* meshTemplate = getStandardMeshTemplate()) {
        meshTemplate->setLodDistance(static_cast<unsigned int>(first), firstDistance);
        meshTemplate->setLodDistance(static_cast<unsigned int>(second), secondDistance);
        meshTemplate->setLodDistance(static_cast<unsigned int>(third), thirdDistance);
    }
}

}  // namespace

const console::ConsoleTable& meshTemplateCommands() {
    using namespace console;
    using T = IStandardMeshTemplate;
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid and later calls get the same table. The entries' order is the registration order, so a
    // new entry belongs where it should register.
    static const ConsoleTable table{
        SetConsoleClassDefaults("GeometryTemplate", 2),
        fileProperty("file", on(getStandardMeshTemplate, &T::getFile), on(getStandardMeshTemplate, &T::setFile))
            .dynamic(),
        readProperty("lods", on(getStandardMeshTemplate, &T::getLodCount)).dynamic(),
        method("setLodRange", setLodRange).dynamic(),
        method("setLodDistance", on(getStandardMeshTemplate, &T::setLodDistance)).dynamic(),
        method("getLodDistance", on(getStandardMeshTemplate, &T::getLodDistance)).dynamic(),
        method("reload", on(getStandardMeshTemplate, &T::reload)).dynamic(),
        property("textureFadeMaxDist", on(getStandardMeshTemplate, &T::getTextureFadeMaxDist),
            on(getStandardMeshTemplate, &T::setTextureFadeMaxDist))
            .dynamic(),
        property("alphaLodDistance", on(getStandardMeshTemplate, &T::getAlphaLodDistance),
            on(getStandardMeshTemplate, &T::setAlphaLodDistance))
            .dynamic(),
        property("alphaTestValue", on(getStandardMeshTemplate, &T::getAlphaTestValue),
            on(getStandardMeshTemplate, &T::setAlphaTestValue))
            .dynamic(),
        property("triangleSortLodDistance", on(getStandardMeshTemplate, &T::getTriangleSortLodDistance),
            on(getStandardMeshTemplate, &T::setTriangleSortLodDistance))
            .dynamic(),
        property("hasDynamicShadow", on(getStandardMeshTemplate, &T::getHasDynamicShadow),
            on(getStandardMeshTemplate, &T::setHasDynamicShadow))
            .dynamic(),
        property("shadowAmbient", on(getStandardMeshTemplate, &T::getShadowAmbient),
            on(getStandardMeshTemplate, &T::setShadowAmbient))
            .dynamic(),
        property("cullFactor", on(getStandardMeshTemplate, &T::getCullFactor),
            on(getStandardMeshTemplate, &T::setCullFactor))
            .dynamic(),
        property("scale", on(getScaleableTemplate, &IScaleable::getScale),
            on(getScaleableTemplate, &IScaleable::setScale))
            .dynamic(),
    };
    return table;
}

}  // namespace quor::tal2::geom
