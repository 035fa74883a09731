#pragma once
// Tree tests run in the started engine (with its tree renderer in the game's build) and the recording
// renderer, render-state stack, device and texture manager in their slots; tree files are written with the
// content tools' writer onto the engine's disk under "TreeMesh/".
#include "geom/tree/TreeMesh.h"
#include "geom/tree/TreeMeshTemplate.h"
#include "tests/fakes/FakeRenderStates.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/RecordingDevice.h"
#include "tests/support/GamePaths.h"
#include "tests/support/RunningEngine.h"
#include "tools/content/TreeMeshWriter.h"

#include <gtest/gtest.h>

namespace tarvos::test {

using quor::tal2::SmartPtr;
using quor::tal2::Vec2;
using quor::tal2::Vec3;
using quor::tal2::geom::TreeMesh;
using quor::tal2::geom::TreeMeshTemplateBase;
using quor::tal2::tool::TreeFileDescription;

class TreeFixture : public ::testing::Test {
protected:
    TreeFixture() {
        renderer->device = &device;
        // The engine's render module puts the real stack in the slot as it starts: the recording one draws here.
        quor::tal2::rend::renderStates = states.get();
        if (quor::tal2::geom::treeRenderer)
            quor::tal2::geom::treeRenderer->setBillboardPath("TreeMesh/Billboards");
    }

    void writeTree(const std::string& file, const TreeFileDescription& tree) {
        engine.disk().add("TreeMesh/" + file + ".tm", quor::tal2::tool::treeMeshFileBytes(tree));
    }
    // A template of that name through the template manager (active), reading TreeMesh/<file>.tm.
    TreeMeshTemplateBase* treeTemplate(const std::string& name, const std::string& file) {
        auto* made = static_cast<quor::tal2::geom::ITreeMeshTemplate*>(
            quor::tal2::geom::geometryTemplateManager->createTemplate(quor::tal2::geom::CID_TreeMeshTemplate, name));
        EXPECT_NE(made, nullptr);
        if (made)
            made->setFile(tarvos::test::gamePath(file));
        return static_cast<TreeMeshTemplateBase*>(made);
    }
    // A new tree of the template, held by the caller; null when the file does not load.
    SmartPtr<TreeMesh> tree(TreeMeshTemplateBase* from) {
        quor::tal2::geom::IGeometry* geometry = from ? from->createGeometry() : nullptr;
        return SmartPtr<TreeMesh>(static_cast<TreeMesh*>(static_cast<quor::tal2::geom::ITreeMesh*>(geometry)));
    }
    // A tree of "pine" (a small tree of that many view angles) placed at the matrix "at".
    SmartPtr<TreeMesh> planted(unsigned int angles = 1) {
        writeTree("pine", quor::tal2::tool::smallTree(angles));
        SmartPtr<TreeMesh> made = tree(treeTemplate("pine", "pine"));
        if (made)
            made->setTransformation(at);
        return made;
    }
    // How often the renderer opened the cluster of that template: one per file read.
    int reads(const std::string& name) const {
        int count = 0;
        for (const std::string& call : renderer->calls)
            count += call == "beginBlockCluster TreeMesh/" + name + "/BlockCluster";
        return count;
    }

    SmartPtr<FakeRenderer> renderer{new FakeRenderer()};
    SmartPtr<FakeShaderManager> shaders{new FakeShaderManager()};
    SmartPtr<FakeTextureManager> textures{new FakeTextureManager()};
    ScopedSlot<quor::tal2::rend::IRenderer*> rendererSlot{quor::tal2::rend::renderer, renderer.get()};
    ScopedSlot<quor::tal2::rend::IShaderManager*> shaderSlot{quor::tal2::rend::shaderManager, shaders.get()};
    ScopedSlot<quor::tal2::rend::ITextureManager*> textureSlot{quor::tal2::rend::textureManager, textures.get()};
    RecordingDevice device;
    SmartPtr<FakeRenderStates> states{new FakeRenderStates(device)};
    ScopedSlot<quor::tal2::rend::IRenderStates*> statesSlot{quor::tal2::rend::renderStates, states.get()};
    SmartPtr<FakeRenderView> view{new FakeRenderView()};
    quor::tal2::Mat4 at = quor::tal2::Mat4::getIdentity();
    RunningEngine engine;
};

}  // namespace tarvos::test
