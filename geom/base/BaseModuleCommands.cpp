/*
 * Builds the console tables that bind script names to the active geometry template, the active
 * object's geometry, the standard mesh renderer and a few class-wide variables. Each table is a
 * function-local static, built on the first call and shared by reference afterwards.
 * baseModuleCommandTables puts them in one ordered list with the tree and mesh tables, and the
 * base module flattens that list into its own.
 */
#include "geom/base/BaseModuleCommands.h"

#include "core/VectorConsole.h"
#include "geom/base/GeometryAccessors.h"
#include "geom/mesh/AnimatedMesh.h"
#include "geom/mesh/MeshTemplateCommands.h"
#include "geom/mesh/StandardMeshTemplateBase.h"
#include "geom/particle/ParticleSystem.h"
#include "geom/simple/SimpleGeomType.h"
#include "geom/tree/TreeMeshCommands.h"
#include "io/api/GamePathConsole.h"

namespace quor::tal2::geom {

namespace {

const ConsoleTable& skinCommands() {
    using namespace console;
    static const ConsoleTable table{
        SetConsoleClassDefaults("GeometryTemplate", 2),
        method("setSkin", on(getAnimatedMeshTemplate, &IAnimatedMeshTemplate::setSkin))
            .dynamic()
            .argType(0, "std::string"),
    };
    return table;
}

// These act on the active template; the geometry.type, geometry.color and geometry.tesselation of
// objectGeometryCommands act on the active object's own geometry.
const ConsoleTable& simpleGeomTemplateCommands() {
    using namespace console;
    using T = ISimpleGeomTemplate;
    static const ConsoleTable table{
        SetConsoleClassDefaults("GeometryTemplate", 2),
        property("type", on(getSimpleGeomTemplate, &T::getType), on(getSimpleGeomTemplate, &T::setType)).dynamic(),
        property("color", on(getSimpleGeomTemplate, &T::getColor), on(getSimpleGeomTemplate, &T::setColor)).dynamic(),
        property("tesselation", on(getSimpleGeomTemplate, &T::getTesselation),
            on(getSimpleGeomTemplate, &T::setTesselation))
            .dynamic(),
        method("reloadShader", on(getSimpleGeomTemplate, &T::reloadShader)).dynamic(),
    };
    return table;
}

// Each asks for the active object's geometry afresh.
const ConsoleTable& objectGeometryCommands() {
    using namespace console;
    using S = ISimpleGeom;
    // Which entries find a target depends on the geometry's kind: reload asks for IStandardMesh,
    // scale for IScaleable, the others for ISimpleGeom.
    static const ConsoleTable table{
        SetConsoleClassDefaults("Object", 2),
        method("geometry.reload", on(getStandardMesh, &IStandardMesh::reload)).dynamic(),
        property("geometry.type", on(getSimpleGeom, &S::getType), on(getSimpleGeom, &S::setType)).dynamic(),
        property("geometry.color", on(getSimpleGeom, &S::getColor), on(getSimpleGeom, &S::setColor)).dynamic(),
        property("geometry.tesselation", on(getSimpleGeom, &S::getTesselation), on(getSimpleGeom, &S::setTesselation))
            .dynamic(),
        property("geometry.scale", on(getScaleable, &IScaleable::getScale), on(getScaleable, &IScaleable::setScale))
            .dynamic(),
    };
    return table;
}

const ConsoleTable& geometrySwitchCommands() {
    using namespace console;
    using R = IStandardMeshRenderer;
    // A SetConsoleClassDefaults row governs the rows after it until the next one, so
    // simplifyMeshes belongs to Renderer although its variable sits in a mesh template class. The
    // renderer entries take the address of standardMeshRenderer, not its value, so that a renderer
    // set after the table is built is still found.
    static const ConsoleTable table{
        SetConsoleClassDefaults("ParticleSystem", 2),
        property("cullFactorScale", &ParticleSystem::m_cullFactorScale),
        SetConsoleClassDefaults("StandardMesh", 2),
        method("loadLightmapPalette", on(&standardMeshRenderer, &R::loadLightmapPalette)).dynamic(),
        method("reloadLightmaps", on(&standardMeshRenderer, &R::reloadLightmaps)).dynamic(),
        property("enable", on(&standardMeshRenderer, &R::getEnable), on(&standardMeshRenderer, &R::setEnable))
            .dynamic(),
        property("drawCollisionLods", &StandardMeshTemplateBase::m_drawCollisionLod),
        SetConsoleClassDefaults("Renderer", 1),
        property("simplifyMeshes", &StandardMeshTemplateBase::m_simplifyMeshes),
        property("forceSwSkinning", &AnimatedMeshTemplateImpl::m_forceSwSkinning),
    };
    return table;
}

}  // namespace

const std::vector<const ConsoleTable*>& baseModuleCommandTables() {
    // treeMeshObjectCommands and objectGeometryCommands both hold a geometry.color for Object, so
    // swapping them changes which one is registered first.
    static const std::vector<const ConsoleTable*> tables{
        &treeRendererCommands(),
        &skinCommands(),
        &treeMeshTemplateCommands(),
        &simpleGeomTemplateCommands(),
        &meshTemplateCommands(),
        &treeMeshObjectCommands(),
        &objectGeometryCommands(),
        &geometrySwitchCommands(),
    };
    return tables;
}

}  // namespace quor::tal2::geom
