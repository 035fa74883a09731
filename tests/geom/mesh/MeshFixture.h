#pragma once
// Mesh tests run in the started engine with the recording renderer, shader and texture managers and the
// standard mesh renderer in their slots; their files are written with the content tools' mesh writer onto
// the engine's disk under "StandardMesh/".
#include "geom/mesh/AnimatedMesh.h"
#include "geom/mesh/StandardMesh.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/fakes/FakeRenderer.h"
#include "tools/content/CollisionWriter.h"
#include "tests/support/GamePaths.h"
#include "tests/support/RunningEngine.h"
#include "tools/content/StandardMeshWriter.h"

#include <gtest/gtest.h>

namespace tarvos::test {

using quor::tal2::tool::TestBsp;
using quor::tal2::tool::TestFace;
using quor::tal2::tool::TestVertex;
using quor::tal2::tool::bspFacesOf;
using quor::tal2::tool::portalMeshBytes;
using quor::tal2::tool::simpleMeshBytes;

using quor::tal2::tool::MeshFileBlock;
using quor::tal2::tool::MeshFileDescription;
using quor::tal2::tool::MeshFileLod;
using quor::tal2::tool::MeshFileObject;

// A block of n vertices at (i, 0, 0) in the default format, with one triangle (0, 1, 2) when it has three.
inline MeshFileBlock meshBlock(const std::string& name, unsigned int vertices, unsigned int flags = 0) {
    MeshFileBlock block;
    block.name = name;
    block.flags = flags;
    for (unsigned int i = 0; i < vertices; ++i)
        block.vertices.insert(block.vertices.end(), {float(i), 0, 0, 0, 1, 0, 0.5f, 0.25f});
    if (vertices >= 3)
        block.indexes = {0, 1, 2};
    return block;
}

// The simple collision mesh of a plate at y = 0 from (-1, -1) to (1, 1) in x and z, facing up; its faces
// have material 7.
inline MeshFileObject plateCollision() {
    const std::vector<TestVertex> vertices{
        {Vec3(-1, 0, -1)}, {Vec3(1, 0, -1)}, {Vec3(1, 0, 1)}, {Vec3(-1, 0, 1)}};
    const std::vector<TestFace> faces{{{0, 1, 2}, 7}, {{0, 2, 3}, 7}};
    return {quor::tal2::geom::CID_SimpleCollisionMesh,
        simpleMeshBytes(vertices, faces, TestBsp::singleLeaf(bspFacesOf(vertices, faces)).bytes())};
}

// A portal mesh of one square door in the plane z = 0.
inline MeshFileObject doorPortals() {
    return {quor::tal2::geom::CID_PortalMesh,
        portalMeshBytes(1, {{Vec3(-1, 0, 0), Vec3(1, 0, 0), Vec3(1, 2, 0), Vec3(-1, 2, 0)}})};
}

// A file whose LODs end in blocks of these vertex counts, one block each.
inline MeshFileDescription meshWithLods(std::initializer_list<unsigned int> lastVertexCounts) {
    MeshFileDescription mesh;
    for (unsigned int count : lastVertexCounts)
        mesh.lods.push_back({{meshBlock("material", count)}});
    return mesh;
}

class MeshFixture : public ::testing::Test {
protected:
    using StandardMeshTemplateBase = quor::tal2::geom::StandardMeshTemplateBase;

    // Writes StandardMesh/<name>.sm and makes a template of the type named after the file, with that file.
    StandardMeshTemplateBase* meshTemplate(const std::string& name, const MeshFileDescription& mesh,
        unsigned int classId = quor::tal2::geom::CID_StandardMeshTemplate) {
        writeMesh(name, mesh);
        auto* made = static_cast<quor::tal2::geom::IStandardMeshTemplate*>(
            quor::tal2::geom::geometryTemplateManager->createTemplate(classId, name));
        EXPECT_NE(made, nullptr);
        if (!made)
            return nullptr;
        made->setFile(gamePath(name));
        return static_cast<StandardMeshTemplateBase*>(made);
    }
    void writeMesh(const std::string& name, const MeshFileDescription& mesh) {
        engine.disk().add("StandardMesh/" + name + ".sm", quor::tal2::tool::standardMeshFileBytes(mesh));
    }
    // A new instance of the template (built on first use), held by the caller; null when none is made.
    quor::tal2::SmartPtr<quor::tal2::geom::BStandardMesh> instance(StandardMeshTemplateBase* meshTemplate) {
        quor::tal2::geom::IGeometry* geometry = meshTemplate ? meshTemplate->createGeometry() : nullptr;
        return quor::tal2::SmartPtr<quor::tal2::geom::BStandardMesh>(
            static_cast<quor::tal2::geom::BStandardMesh*>(static_cast<quor::tal2::geom::IStandardMesh*>(geometry)));
    }

    // Started first: the game's engine makes a standard mesh renderer of its own, which the fake replaces.
    RunningEngine engine;
    quor::tal2::SmartPtr<FakeRenderer> renderer{new FakeRenderer()};
    quor::tal2::SmartPtr<FakeShaderManager> shaders{new FakeShaderManager()};
    quor::tal2::SmartPtr<FakeTextureManager> textures{new FakeTextureManager()};
    quor::tal2::SmartPtr<FakeStandardMeshRenderer> meshRenderer{new FakeStandardMeshRenderer()};
    ScopedSlot<quor::tal2::rend::IRenderer*> rendererSlot{quor::tal2::rend::renderer, renderer.get()};
    ScopedSlot<quor::tal2::rend::IShaderManager*> shaderSlot{quor::tal2::rend::shaderManager, shaders.get()};
    ScopedSlot<quor::tal2::rend::ITextureManager*> textureSlot{quor::tal2::rend::textureManager, textures.get()};
    ScopedSlot<quor::tal2::geom::IStandardMeshRenderer*> meshRendererSlot{quor::tal2::geom::standardMeshRenderer,
        meshRenderer.get()};
};

}  // namespace tarvos::test
