// A tree drawn: sway within the sway distance once collision sway is on, a block's index order for the
// view angle, and the trunk blended while the tree fades.
#include "geom/treedraw/TreeMeshDrawing.h"
#include "tests/geom/tree/TreeFixture.h"

#include <algorithm>
#include <cmath>

namespace tarvos::test {

namespace {

using quor::tal2::Mat4;
using quor::tal2::geom::TreeMeshDrawing;
using quor::tal2::tool::smallTree;

using TreeMeshDrawingTest = TreeFixture;

// Within the sway distance a push bends the drawn tree, but only once the template's collision sway flag
// is on: it starts off, so pushes alone leave trees still.
TEST_F(TreeMeshDrawingTest, APushBendsANearTreeOnlyWithCollisionSwayOn) {
    SmartPtr<TreeMesh> made = planted();
    ASSERT_NE(made, nullptr);
    TreeMeshTemplateBase& pine = made->getTreeTemplate();
    quor::tal2::geom::ITreeRenderer* trees = quor::tal2::geom::treeRenderer;
    trees->setSwayEnable(true);
    made->applySway(Vec2(0, 1), 1.0f);
    const float scaleZ = made->getScale().z;
    const auto bend = [&] {
        TreeMeshDrawing::draw(*made, view.get(), nullptr, false);
        return made->getDrawingMatrix()(1, 2);
    };
    // Two steps a quarter of the force period apart: a swing would show at the second.
    EXPECT_FALSE(pine.getCollisionSwayFlag());
    EXPECT_EQ(bend(), 0.0f);
    trees->update(0.25f);
    EXPECT_EQ(bend(), 0.0f);
    pine.setCollisionSwayFlag(true);
    EXPECT_NEAR(bend(), 0.0f, 1e-6f);  // the swing starts at its first step
    // A quarter period on, the full force range (10 degrees) times the amplitude, which has decayed to
    // 2.25 / 2.5 of the push at the first step.
    trees->update(0.25f);
    EXPECT_NEAR(bend(), std::sin(9.0f * 0.017453292f) * scaleZ, 1e-5f);
    // Beyond the sway distance the tree is drawn unbent.
    at.at(3) = Vec3(0, 0, 100);
    made->setTransformation(at);
    EXPECT_EQ(bend(), 0.0f);
}

TEST_F(TreeMeshDrawingTest, ABlockDrawsTheIndexOrderOfItsAngle) {
    TreeFileDescription file = smallTree(1);
    file.angleCount = 3;
    file.indexes.assign(120, 0);
    file.blocks = {};
    file.blocks[0] = {{30, 10, "leaves"}};
    writeTree("fir", file);
    SmartPtr<TreeMesh> made = tree(treeTemplate("fir", "fir"));
    ASSERT_NE(made, nullptr);
    renderer->calls.clear();
    TreeMeshDrawing::drawBlocks(*made, 0, nullptr, 2);
    EXPECT_EQ(renderer->calls, std::vector<std::string>{"drawIndexedBlock 4 90 10"});
    EXPECT_EQ(device.textureName(0), "leaves");
}

TEST_F(TreeMeshDrawingTest, AFadingTrunkIsBlended) {
    TreeFileDescription file = smallTree(1);
    file.blocks[0].clear();
    file.blocks[2].clear();
    writeTree("stump", file);
    SmartPtr<TreeMesh> made = tree(treeTemplate("stump", "stump"));
    ASSERT_NE(made, nullptr);
    for (const unsigned char alpha : {255, 128}) {
        device.clearLog();
        made->litColor().alpha = alpha;
        TreeMeshDrawing::draw(*made, view.get(), nullptr, false);
        const std::vector<std::string> log = device.log();
        const auto draw = std::find_if(log.begin(), log.end(),
            [](const std::string& line) { return line.rfind("DrawIndexedPrimitive", 0) == 0; });
        ASSERT_NE(draw, log.end());
        const bool blended = std::find(log.begin(), draw, "SetRenderState ALPHABLENDENABLE 1") != draw;
        EXPECT_EQ(blended, alpha != 255) << int(alpha);
        // The texture factor carries the lit colour with its fade.
        EXPECT_NE(std::find(log.begin(), draw, "SetRenderState TEXTUREFACTOR " + std::to_string(0xFFFFFF00u | alpha)),
            draw);
    }
}

}  // namespace

}  // namespace tarvos::test
