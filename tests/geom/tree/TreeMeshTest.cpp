/*
 * Checks what a single tree holds apart from its template: its scale, colour, script lines, view
 * angle and sway. Most of the tests take a tree from planted(), which stands at the fixture's
 * identity matrix, so the world axes are also the tree's own. The last two look outward, at the
 * texture list filled during loading and at console commands that find the tree through the active
 * object.
 */
#include "io/file/MemStream.h"
#include "tests/geom/tree/TreeFixture.h"
#include "tests/support/BuildVariant.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplateManager.h"

#include <algorithm>

namespace tarvos::test {

namespace {

using quor::tal2::Mat4;
using quor::tal2::tool::smallTree;

using TreeMeshTest = TreeFixture;

TEST_F(TreeMeshTest, EveryTreeVariesItsTemplateScalePerAxis) {
    writeTree("pine", smallTree(1));
    TreeMeshTemplateBase* pine = treeTemplate("pine", "pine");
    // The smallest factor the variation can give: 0.3 * 0.6 * 254 / 255 is about 0.1793, so each
    // component lies between about 0.8207 and 1.
    const float least = 1.0f - 0.3f * 0.6f * 254.0f / 255.0f;
    bool differ = false;
    for (int i = 0; i < 20; ++i) {
        SmartPtr<TreeMesh> made = tree(pine);
        ASSERT_NE(made, nullptr);
        const Vec3 scale = made->getScale();
        for (float component : {scale.x, scale.y, scale.z}) {
            EXPECT_GE(component, least - 1e-6f);
            EXPECT_LE(component, 1.0f);
        }
        // Gathered over all 20 trees, since a single tree may happen to draw nearly equal factors;
        // one uneven tree is enough to show that the axes vary separately.
        differ = differ || scale.x != scale.y || scale.y != scale.z;
        EXPECT_FLOAT_EQ(made->getLargestScale(), std::max({scale.x, scale.y, scale.z}));
        // The bounds follow the scale.
        EXPECT_FLOAT_EQ(made->getBoundingBox().mMax.y, 4.0f * scale.y);
    }
    EXPECT_TRUE(differ);
}

TEST_F(TreeMeshTest, ColourIsKeptAsBytes) {
    SmartPtr<TreeMesh> made = planted();
    ASSERT_NE(made, nullptr);
    // 0.5 * 255 is 127.5, which is cut to 127 and reads back as 127 / 255, about 0.498039. The
    // ends 0 and 1 survive exactly.
    made->setColor(Vec3(1, 0.5f, 0));
    EXPECT_EQ(made->getColor(), Vec3(1, 127 / 255.0f, 0));
    made->setColor(Vec3(0.5f, 0.5f, 0.5f));
    EXPECT_NEAR(made->getColor().x, 0.498039f, 1e-6f);
}

TEST_F(TreeMeshTest, ScriptNamesOnlyAScaleAndAColourThatDiffer) {
    SmartPtr<TreeMesh> made = planted();
    ASSERT_NE(made, nullptr);
    struct Case {
        Vec3 scale, colour;
        const char* script;
    };
    const Case cases[] = {
        {Vec3(1, 1, 1), Vec3(1, 1, 1), ""},
        {Vec3(2, 1, 0.5f), Vec3(1, 1, 1), "Object.geometry.scale 2/1/0.5\n"},
        {Vec3(1, 1, 1), Vec3(1, 0, 1), "Object.geometry.color 1/0/1\n"},
    };
    // One tree serves all the cases, so both values are set each time; otherwise the scale of the
    // second case would show up in the third script.
    for (const Case& c : cases) {
        made->setScale(c.scale);
        made->setColor(c.colour);
        SmartPtr<quor::tal2::io::MemStream> stream(new quor::tal2::io::MemStream());
        // Success is expected even when nothing is written, as in the first case.
        EXPECT_TRUE(made->makeScript(static_cast<quor::tal2::io::IMemStream*>(stream.get())));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(stream->getPtr()), stream->getSize()), c.script);
    }
}

TEST_F(TreeMeshTest, AngleIsTheTurnFromForwardToTheEye) {
    SmartPtr<TreeMesh> made = planted(8);
    ASSERT_NE(made, nullptr);
    struct Case {
        Vec3 eye;
        float angle;
        unsigned int index;
    };
    // The index is the angle times the 8 views, cut to a whole number: 0.75 gives 6, and 0.499975
    // gives 3.9998 and so 3. The angle stays below 1, so the largest gives 7.9998 and index 7,
    // still a valid view. The eye's height of 3 in the first two cases does not change the angle.
    const Case cases[] = {
        {Vec3(0, 3, 5), 0.000025f, 0},          // straight ahead along forward (the third row)
        {Vec3(0, 3, -5), 0.499975f, 3},         // straight behind
        {Vec3(-5, 0, 0), 0.75f, 6},             // on the negative side of the first row
        {Vec3(-0.0001f, 0, -5), 0.500025f, 4},  // just on the negative side, behind
        {Vec3(-0.0001f, 0, 5), 0.999975f, 7},   // the largest angle there is
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(made->getAngle(c.eye), c.angle, 2e-6f) << c.eye;
        EXPECT_EQ(made->getAngleIndex(c.eye), c.index) << c.eye;
    }
}

// Every block texture a tree file loads joins the renderer's texture list, when the renderer keeps one.
TEST_F(TreeMeshTest, BlockTexturesJoinTheRenderersTextureList) {
    SmartPtr<FakeTextureList> list(new FakeTextureList());
    // Both must be set before planted(), because the textures are loaded while the tree is
    // created.
    renderer->pcRenderer = true;
    renderer->textureList = list.get();
    ASSERT_NE(planted(), nullptr);
    std::vector<std::string> loads;
    for (const std::string& call : textures->calls)
        if (call.rfind("load ", 0) == 0)
            loads.push_back(call);
    // Without this check, a load that recorded nothing would pass the comparison of the two counts
    // as 0 equal to 0.
    ASSERT_FALSE(loads.empty());
    EXPECT_EQ(list->calls.size(), loads.size());
    for (const std::string& call : list->calls)
        EXPECT_EQ(call.rfind("addTexture ", 0), 0u) << call;
}

// Object.geometry reaches the active object's tree; the server's trees take no push.
TEST_F(TreeMeshTest, ObjectCommandsReachTheActiveObjectsTree) {
    SmartPtr<TreeMesh> made = planted();
    ASSERT_NE(made, nullptr);
    quor::tal2::world::IObjectTemplate* holder =
        quor::tal2::world::objectTemplateManager->createTemplate("SimpleObject", "holder");
    ASSERT_NE(holder, nullptr);
    SmartPtr<quor::tal2::world::IObject> object(holder->createObject());
    object->setComponent(quor::tal2::geom::IID_IGeometry, static_cast<quor::tal2::geom::ITreeMesh*>(made.get()));
    // Object commands act on whichever object is active, so this has to come before the steps.
    quor::tal2::world::objectManager->setActiveObject(object.get());
    engine.expectSteps({
        {"Object.geometry.color 1/0.5/0", ""},
        {"Object.geometry.color", "1/0.498039/0"},
        {"Object.geometry.applySway 0/1 0.25", ""},
    });
    EXPECT_FLOAT_EQ(made->getSwayer().getAmplitude(), kServerBuild ? 0.0f : 0.25f);
    // The axis lies at right angles to the push: direction 0/1 turns the tree about (1, 0). It is
    // expected in both builds, unlike the amplitude.
    EXPECT_EQ(made->getSwayer().getPushAxis(), Vec2(1, 0));
    // The new force replaces the amplitude of the earlier push: 2 is expected, not 2.25.
    engine.run("Object.geometry.applySwayForce 2");
    EXPECT_FLOAT_EQ(made->getSwayer().getAmplitude(), kServerBuild ? 0.0f : 2.0f);
    // The manager was given a plain pointer, so it is cleared before the object is released at the
    // end of the test.
    quor::tal2::world::objectManager->setActiveObject(nullptr);
}

}  // namespace

}  // namespace tarvos::test
