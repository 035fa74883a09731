/*
 * Builds the tables that tie console names to the getters and setters of the tree interfaces.
 * Renderer entries are given the address of the global treeRenderer pointer, while template and
 * object entries are given a lookup function, so no table holds a particular tree, template or
 * renderer from the time it was built. Each table is a function-local static, made on the first
 * call and returned by reference from then on. The names are what scripts write, so a changed name
 * breaks the scripts that use it.
 */
#include "geom/tree/TreeMeshCommands.h"

#include "core/VectorConsole.h"
#include "geom/api/ITree.h"
#include "geom/base/GeometryAccessors.h"
#include "io/api/GamePathConsole.h"

namespace quor::tal2::geom {

namespace {

// Passed to the bindings as a function, not called here: the active template can change between
// two commands, and a pointer taken while the table is built would go on naming the old one.
ITreeMeshTemplate* getTreeMeshTemplate() { return queryActiveGeometryTemplate<ITreeMeshTemplate>(); }
ITreeMesh* getTreeMesh() { return queryActiveObjectGeometry<ITreeMesh>(); }

}  // namespace

// Being built on first call, the table does not depend on the order in which static objects of
// different source files are initialised.
const console::ConsoleTable& treeRendererCommands() {
    using namespace console;
    using R = ITreeRenderer;
    // The bindings take &treeRenderer, not its value, so the table may be built before a renderer
    // exists. A tree works billboardLightScale into its own billboard colour in
    // TreeMesh::updateBillboardColor, so the value used there is the one current when that last
    // ran.
    static const ConsoleTable table{
        SetConsoleClassDefaults("treeRenderer", 2),
        property("enable", on(&treeRenderer, &R::getEnable), on(&treeRenderer, &R::setEnable)).dynamic(),
        property("spritesEnable", on(&treeRenderer, &R::getSpritesEnable), on(&treeRenderer, &R::setSpritesEnable))
            .dynamic(),
        property("swayEnable", on(&treeRenderer, &R::getSwayEnable), on(&treeRenderer, &R::setSwayEnable)).dynamic(),
        property("billboardDistanceScale", on(&treeRenderer, &R::getBillboardDistanceScale),
            on(&treeRenderer, &R::setBillboardDistanceScale))
            .dynamic(),
        property("billboardFadeScale", on(&treeRenderer, &R::getBillboardFadeScale),
            on(&treeRenderer, &R::setBillboardFadeScale))
            .dynamic(),
        property("billboardPath", on(&treeRenderer, &R::getBillboardPath), on(&treeRenderer, &R::setBillboardPath))
            .dynamic(),
        property("billboardLightScale", on(&treeRenderer, &R::getBillboardLightScale),
            on(&treeRenderer, &R::setBillboardLightScale))
            .dynamic(),
        property("useNewBillboardFadeFunc", on(&treeRenderer, &R::getUseNewBillboardFadeFunc),
            on(&treeRenderer, &R::setUseNewBillboardFadeFunc))
            .dynamic(),
        property("mipmapBias", on(&treeRenderer, &R::getMipmapBias), on(&treeRenderer, &R::setMipmapBias)).dynamic(),
        property("textureLodBias", on(&treeRenderer, &R::getTextureLodBias), on(&treeRenderer, &R::setTextureLodBias))
            .dynamic(),
    };
    return table;
}

// The class name is the general GeometryTemplate, so these names stand beside those of other kinds
// of geometry and must not clash with them.
const console::ConsoleTable& treeMeshTemplateCommands() {
    using namespace console;
    using T = ITreeMeshTemplate;
    // When a value reaches a tree depends on how TreeMesh reads it. color is copied in the tree's
    // constructor, and the tree keeps its own copy afterwards. shadowAmbient is read in each
    // setIntensity. gradiantFactor is read when the light constants are recomputed, that is after
    // a new transformation or scale. The spelling gradiantFactor is the script name and matches
    // the interface's methods.
    static const ConsoleTable table{
        SetConsoleClassDefaults("GeometryTemplate", 2),
        fileProperty("file", on(getTreeMeshTemplate, &T::getFile), on(getTreeMeshTemplate, &T::setFile)).dynamic(),
        property("alphaTestDistance", on(getTreeMeshTemplate, &T::getAlphaTestDistance),
            on(getTreeMeshTemplate, &T::setAlphaTestDistance))
            .dynamic(),
        property("billboard", on(getTreeMeshTemplate, &T::getBillboardEnable),
            on(getTreeMeshTemplate, &T::setBillboardEnable))
            .dynamic(),
        property("billboardResolution", on(getTreeMeshTemplate, &T::getBillboardResolution),
            on(getTreeMeshTemplate, &T::setBillboardResolution))
            .dynamic(),
        property("billboardDistance", on(getTreeMeshTemplate, &T::getBillboardDistance),
            on(getTreeMeshTemplate, &T::setBillboardDistance))
            .dynamic(),
        property("color", on(getTreeMeshTemplate, &T::getColor), on(getTreeMeshTemplate, &T::setColor)).dynamic(),
        property("lightColor", on(getTreeMeshTemplate, &T::getLightColor), on(getTreeMeshTemplate, &T::setLightColor))
            .dynamic(),
        property("shadowColor", on(getTreeMeshTemplate, &T::getShadowColor),
            on(getTreeMeshTemplate, &T::setShadowColor))
            .dynamic(),
        property("specularColor", on(getTreeMeshTemplate, &T::getSpecularColor),
            on(getTreeMeshTemplate, &T::setSpecularColor))
            .dynamic(),
        property("specularPower", on(getTreeMeshTemplate, &T::getSpecularPower),
            on(getTreeMeshTemplate, &T::setSpecularPower))
            .dynamic(),
        property("gradiantFactor", on(getTreeMeshTemplate, &T::getGradiantFactor),
            on(getTreeMeshTemplate, &T::setGradiantFactor))
            .dynamic(),
        method("reload", on(getTreeMeshTemplate, &T::reload)).dynamic(),
        property("swayDirection", on(getTreeMeshTemplate, &T::getSwayDirection),
            on(getTreeMeshTemplate, &T::setSwayDirection))
            .dynamic(),
        property("mergeable", on(getTreeMeshTemplate, &T::getMergeable), on(getTreeMeshTemplate, &T::setMergeable))
            .dynamic(),
        property("shadowAmbient", on(getTreeMeshTemplate, &T::getShadowAmbient),
            on(getTreeMeshTemplate, &T::setShadowAmbient))
            .dynamic(),
        property("swayWindFactor", on(getTreeMeshTemplate, &T::getSwayWindFactor),
            on(getTreeMeshTemplate, &T::setSwayWindFactor))
            .dynamic(),
        property("swayRangeDegrees", on(getTreeMeshTemplate, &T::getSwayRangeDegrees),
            on(getTreeMeshTemplate, &T::setSwayRangeDegrees))
            .dynamic(),
        property("swayPeriodSeconds", on(getTreeMeshTemplate, &T::getSwayPeriodSeconds),
            on(getTreeMeshTemplate, &T::setSwayPeriodSeconds))
            .dynamic(),
        property("swayForceRangeDegrees", on(getTreeMeshTemplate, &T::getSwayForceRangeDegrees),
            on(getTreeMeshTemplate, &T::setSwayForceRangeDegrees))
            .dynamic(),
        property("swayForcePeriodSeconds", on(getTreeMeshTemplate, &T::getSwayForcePeriodSeconds),
            on(getTreeMeshTemplate, &T::setSwayForcePeriodSeconds))
            .dynamic(),
        property("swayForceLengthSeconds", on(getTreeMeshTemplate, &T::getSwayForceLengthSeconds),
            on(getTreeMeshTemplate, &T::setSwayForceLengthSeconds))
            .dynamic(),
        property("swayEnable", on(getTreeMeshTemplate, &T::getSwayEnable), on(getTreeMeshTemplate, &T::setSwayEnable))
            .dynamic(),
    };
    return table;
}

// These names carry the prefix geometry. because they sit on the class Object beside the object's
// own names.
const console::ConsoleTable& treeMeshObjectCommands() {
    using namespace console;
    // geometry.color is also the name TreeMesh::makeScript writes for a tree that is not white, so
    // the two must stay the same for a saved colour to be read back. The two sway methods have no
    // getter: a push starts a movement and is not a setting that can be read.
    static const ConsoleTable table{
        SetConsoleClassDefaults("Object", 2),
        property("geometry.color", on(getTreeMesh, &ITreeMesh::getColor), on(getTreeMesh, &ITreeMesh::setColor))
            .dynamic(),
        method("geometry.applySwayForce", on(getTreeMesh, &ITreeMesh::applySwayForce)).dynamic(),
        method("geometry.applySway", on(getTreeMesh, &ITreeMesh::applySway)).dynamic(),
    };
    return table;
}

}  // namespace quor::tal2::geom
