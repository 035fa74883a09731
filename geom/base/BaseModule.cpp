#include "geom/base/BaseModule.h"

#include "core/ConsoleObjects.h"
#include "geom/base/BaseModuleCommands.h"
#include "geom/base/GeometryTemplateManager.h"
#include "geom/collision/SkeletonCollisionMesh.h"
#include "geom/heightmap/HeightMap.h"
#include "geom/mesh/AnimatedMesh.h"
#include "geom/mesh/StandardMesh.h"
#include "geom/particle/ParticleSystem.h"
#include "geom/simple/SimpleGeom.h"
#include "geom/simple/SimpleGeomTemplate.h"
#include "geom/tree/TreeMeshTemplate.h"

namespace quor::tal2::geom {

// In the catalogue's order; the tree classes join after the particle system template. The tree and standard
// mesh renderers and the "StandardMesh" shader builder are the drawing's (geom/draw/DrawModule.h).
void BaseModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_GeometryTemplateManager, "quor.tal2.geom.GeometryTemplateManager.Standard",
        &GeometryTemplateManager::create);
    classes.emplace_back(CID_ParticleSystemTemplate, "quor.tal2.geom.GeometryTemplate.ParticleSystemTemplate",
        &ParticleSystemTemplate::create);
    classes.emplace_back(CID_TreeMeshTemplate, "quor.tal2.geom.GeometryTemplate.TreeMesh", &TreeMeshTemplate::create);
    classes.emplace_back(CID_SimpleGeom, "quor.tal2.geom.Geometry.SimpleGeom", &SimpleGeom::create);
    classes.emplace_back(CID_SimpleGeomTemplate, "quor.tal2.geom.GeometryTemplate.SimpleGeom",
        &SimpleGeomTemplate::create);
    classes.emplace_back(CID_StandardMeshTemplate, "quor.tal2.geom.GeometryTemplate.StandardMesh",
        &StandardMeshTemplate::create);
    classes.emplace_back(CID_HeightMap, "quor.tal2.geom.HeightMap", &standardFactory<HeightMap>);
    classes.emplace_back(CID_SkeletonCollisionMeshTemplate, "quor.tal2.geom.GeometryTemplate.SkeletonCollisionMesh",
        &SkeletonCollisionMeshTemplate::create);
    classes.emplace_back(CID_AnimatedMeshTemplate, "quor.tal2.geom.GeometryTemplate.AnimatedMesh",
        &AnimatedMeshTemplate::create);
}

bool BaseModule::init() {
    StandardMesh::initMemory();
    AnimatedMesh::initMemory();
    SkeletonCollisionMesh::initMemory();
    ParticleSystem::initMemory();
    ParticleSystem::initParticleSystemMemory();
    for (const ConsoleTable* table : baseModuleCommandTables())
        mainConsoleObjects.registerConsoleObjects(table->objects());
    return true;
}

bool BaseModule::close() {
    StandardMesh::closeMemory();
    AnimatedMesh::closeMemory();
    SkeletonCollisionMesh::closeMemory();
    ParticleSystem::closeMemory();
    ParticleSystem::closeParticleSystemMemory();
    for (const ConsoleTable* table : baseModuleCommandTables())
        mainConsoleObjects.unregisterConsoleObjects(table->objects());
    return true;
}

}  // namespace quor::tal2::geom
