/*
 * Builds a single table that ties three console properties to the getters and setters of the
 * simple geometry template, the simple geometry and the standard mesh shader builder.
 */
#include "geom/draw/DrawCommands.h"

#include "geom/base/GeometryAccessors.h"

namespace quor::tal2::geom {

const console::ConsoleTable& drawCommands() {
    using namespace console;
    using B = IStandardMeshShaderBuilder;
    // Built on the first call and shared by later ones. Order matters: a property belongs to the
    // class defaults set before it.
    static const ConsoleTable table{
        SetConsoleClassDefaults("GeometryTemplate", 2),
        property("shader", on(getSimpleGeomTemplate, &ISimpleGeomTemplate::getShader),
            on(getSimpleGeomTemplate, &ISimpleGeomTemplate::setShader))
            .dynamic(),
        SetConsoleClassDefaults("Object", 2),
        property("geometry.shader", on(getSimpleGeom, &ISimpleGeom::getShader),
            on(getSimpleGeom, &ISimpleGeom::setShader))
            .dynamic(),
        SetConsoleClassDefaults("StandardMesh", 2),
        property("lightmapEnable", on(getStandardMeshShaderBuilder, &B::getLightmapEnable),
            on(getStandardMeshShaderBuilder, &B::setLightmapEnable))
            .dynamic(),
    };
    return table;
}

}  // namespace quor::tal2::geom
