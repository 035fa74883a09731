#include "geom/base/BaseModule.h"

#include "core/ConsoleObjects.h"
#include "geom/base/GeometryTemplateManager.h"
#include "geom/collision/SkeletonCollisionMesh.h"
#include "geom/heightmap/HeightMap.h"
#include "geom/mesh/AnimatedMesh.h"
#include "geom/mesh/MeshTemplateCommands.h"
#include "geom/mesh/StandardMesh.h"
#include "geom/meshdraw/StandardMeshRenderer.h"
#include "geom/meshdraw/StandardMeshShaderBuilder.h"
#include "geom/tree/TreeMeshCommands.h"
#include "geom/tree/TreeMeshTemplate.h"
#include "geom/tree/TreeRenderer.h"

namespace quor::tal2::geom {

// In the catalogue's order.
void BaseModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_GeometryTemplateManager, "quor.tal2.geom.GeometryTemplateManager.Standard",
        &GeometryTemplateManager::create);
    classes.emplace_back(CID_TreeMeshTemplate, "quor.tal2.geom.GeometryTemplate.TreeMesh", &TreeMeshTemplate::create);
#ifndef TARVOS_DEDICATED
    classes.emplace_back(CID_TreeRenderer, "quor.tal2.geom.TreeRenderer.Standard", &TreeRenderer::create);
#endif
    classes.emplace_back(CID_StandardMeshTemplate, "quor.tal2.geom.GeometryTemplate.StandardMesh",
        &StandardMeshTemplate::create);
    classes.emplace_back(CID_HeightMap, "quor.tal2.geom.HeightMap", &standardFactory<HeightMap>);
    classes.emplace_back(CID_AnimatedMeshTemplate, "quor.tal2.geom.GeometryTemplate.AnimatedMesh",
        &AnimatedMeshTemplate::create);
    classes.emplace_back(CID_SkeletonCollisionMeshTemplate, "quor.tal2.geom.GeometryTemplate.SkeletonCollisionMesh",
        &SkeletonCollisionMeshTemplate::create);
    classes.emplace_back(CID_StandardMeshRenderer, "quor.tal2.geom.StandardMeshRenderer.Standard",
        &StandardMeshRenderer::create);
    classes.emplace_back(CID_StandardMeshShaderBuilder, "quor.tal2.rend.SubShaderBuilder.StandardMesh",
        &StandardMeshShaderBuilder::create);
}

bool BaseModule::init() {
    StandardMesh::initMemory();
    AnimatedMesh::initMemory();
    SkeletonCollisionMesh::initMemory();
    mainConsoleObjects.registerConsoleObjects(treeMeshCommands().objects());
    mainConsoleObjects.registerConsoleObjects(meshTemplateCommands().objects());
    return true;
}

bool BaseModule::close() {
    mainConsoleObjects.unregisterConsoleObjects(meshTemplateCommands().objects());
    mainConsoleObjects.unregisterConsoleObjects(treeMeshCommands().objects());
    StandardMesh::closeMemory();
    AnimatedMesh::closeMemory();
    SkeletonCollisionMesh::closeMemory();
    return true;
}

}  // namespace quor::tal2::geom
