// The geometry base module: the geometry template manager's and the template kinds' classes, the pools of the
// meshes, particles and particle systems while it runs, and the base module's commands.
#include "core/ConsoleObjects.h"
#include "core/ModuleBase.h"
#include "geom/api/GeomModules.h"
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

namespace {

struct BaseParts : ModuleParts {
    // In the catalogue's order; the tree classes join after the particle system template. The tree and standard
    // mesh renderers and the "StandardMesh" shader builder are the drawing's (newDrawModule).
    static void classes(std::vector<ClassRegInfo>& classes) {
        classes.insert(classes.end(),
            {{CID_GeometryTemplateManager, "quor.tal2.geom.GeometryTemplateManager.Standard",
                 &GeometryTemplateManager::create},
                {CID_ParticleSystemTemplate, "quor.tal2.geom.GeometryTemplate.ParticleSystemTemplate",
                    &ParticleSystemTemplate::create},
                {CID_TreeMeshTemplate, "quor.tal2.geom.GeometryTemplate.TreeMesh", &TreeMeshTemplate::create},
                {CID_SimpleGeom, "quor.tal2.geom.Geometry.SimpleGeom", &SimpleGeom::create},
                {CID_SimpleGeomTemplate, "quor.tal2.geom.GeometryTemplate.SimpleGeom", &SimpleGeomTemplate::create},
                {CID_StandardMeshTemplate, "quor.tal2.geom.GeometryTemplate.StandardMesh",
                    &StandardMeshTemplate::create},
                {CID_HeightMap, "quor.tal2.geom.HeightMap", &standardFactory<HeightMap>},
                {CID_SkeletonCollisionMeshTemplate, "quor.tal2.geom.GeometryTemplate.SkeletonCollisionMesh",
                    &SkeletonCollisionMeshTemplate::create},
                {CID_AnimatedMeshTemplate, "quor.tal2.geom.GeometryTemplate.AnimatedMesh",
                    &AnimatedMeshTemplate::create}});
    }
    static const ConsoleObjectList& commands() {
        static const ConsoleObjectList objects = [] {
            ConsoleObjectList all;
            for (const ConsoleTable* table : baseModuleCommandTables())
                all.insert(all.end(), table->objects().begin(), table->objects().end());
            return all;
        }();
        return objects;
    }
    static bool init() {
        StandardMesh::initMemory();
        AnimatedMesh::initMemory();
        SkeletonCollisionMesh::initMemory();
        ParticleSystem::initMemory();
        ParticleSystem::initParticleSystemMemory();
        return true;
    }
    static bool close() {
        StandardMesh::closeMemory();
        AnimatedMesh::closeMemory();
        SkeletonCollisionMesh::closeMemory();
        ParticleSystem::closeMemory();
        ParticleSystem::closeParticleSystemMemory();
        return true;
    }
};

}  // namespace

IModule* newBaseModule() { return new ModuleOf<BaseParts>(); }

}  // namespace quor::tal2::geom
