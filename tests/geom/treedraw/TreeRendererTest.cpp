#include "geom/treedraw/TreeRenderer.h"
#include "tests/geom/tree/TreeFixture.h"
#include "tests/support/DebugCapture.h"

#include "core/ClassManager.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <cmath>

namespace tarvos::test {

namespace {

using namespace quor::tal2;
using quor::tal2::geom::TreeRenderer;
using quor::tal2::tool::smallTree;

// A render view made by class id; what it was given stays when it goes.
class MadeView final : public FakeRenderView {
public:
    ~MadeView() override {
        eyes = transformations;
        projection = projectionType;
    }
    static inline std::vector<Mat4> eyes;
    static inline int projection = 0;
};

class ImageClasses final : public RefCounted<IClassServer> {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override {
        classes.emplace_back(rend::CID_RenderView, "quor.tal2.rend.RenderView", &standardFactory<MadeView>);
        classes.emplace_back(rend::CID_MemTexture2D, "quor.tal2.rend.Texture.Memory.2D",
            &standardFactory<FakeMemTexture>);
    }
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
};

class TreeRendererTest : public TreeFixture {
protected:
    TreeRendererTest() {
        trees = static_cast<TreeRenderer*>(geom::treeRenderer);
        writeTree("pine", smallTree(8));
        pine = treeTemplate("pine", "pine");
        pine->setBillboardDistance(100.0f);
    }
    // A tree of largest scale 1 at horizontal distance from the camera (which stands at (0, 10, 0)).
    SmartPtr<TreeMesh> treeAt(float distance, float height = 0.0f) {
        SmartPtr<TreeMesh> made = tree(pine);
        made->setScale(Vec3(1, 1, 1));
        places.push_back(Mat4::getIdentity());
        places.back().at(3) = Vec3(0, height, distance);
        made->setTransformation(places.back());
        return made;
    }
    // The queued billboard and mesh alphas of the tree (-1: not queued).
    std::pair<int, int> queued(TreeMesh* made) const {
        int billboard = -1, mesh = -1;
        for (const auto& entry : trees->getPendingBillboards())
            if (entry.tree == made)
                billboard = entry.alpha;
        const auto& meshes = trees->getPendingMeshes();
        if (std::find(meshes.begin(), meshes.end(), made) != meshes.end())
            mesh = made->litColor().alpha;
        return {billboard, mesh};
    }

    TreeRenderer* trees = nullptr;
    TreeMeshTemplateBase* pine = nullptr;
    std::deque<Mat4> places;  // the trees keep the address of their matrix
};

TEST_F(TreeRendererTest, DistanceChoosesMeshBillboardOrBothFading) {
    ASSERT_NE(trees, nullptr);
    struct Case {
        float distance, fov;
        bool newFade;
        std::pair<int, int> alphas;  // billboard, mesh
    };
    const Case cases[] = {
        {40, 1, true, {-1, 255}}, {75, 1, true, {180, 180}}, {75, 1, false, {127, 223}}, {100, 1, true, {255, -1}},
        {150, 1, false, {255, -1}}, {150, 0.5f, true, {180, 180}},  // a zoomed view changes to billboards farther out
    };
    for (const Case& c : cases) {
        pine->setBillboardEnable(true);
        trees->setUseNewBillboardFadeFunc(c.newFade);
        view->fieldOfView = c.fov;
        SmartPtr<TreeMesh> made = treeAt(c.distance);
        trees->drawTree(made.get(), view.get(), nullptr);
        EXPECT_EQ(queued(made.get()), c.alphas) << c.distance << " " << c.fov << " " << c.newFade;
        trees->draw(false);
        EXPECT_TRUE(trees->getPendingBillboards().empty() && trees->getPendingMeshes().empty());
    }
}

TEST_F(TreeRendererTest, EdgesOfTheDistanceRule) {
    pine->setBillboardEnable(true);
    // Height does not count: straight below the camera is distance 0.
    SmartPtr<TreeMesh> below = treeAt(0, -500);
    trees->drawTree(below.get(), view.get(), nullptr);
    EXPECT_EQ(queued(below.get()), std::make_pair(-1, 255));
    trees->draw(false);
    // A billboard distance of 0 makes the tree a billboard anywhere.
    trees->setBillboardDistanceScale(0.0f);
    SmartPtr<TreeMesh> near = treeAt(1);
    trees->drawTree(near.get(), view.get(), nullptr);
    EXPECT_EQ(queued(near.get()), std::make_pair(255, -1));
    trees->draw(false);
    trees->setBillboardDistanceScale(1.0f);
    // Without a billboard image the tree is a mesh while near and not drawn where it would be a billboard only.
    textures->refuseLoads = true;
    pine->setBillboardEnable(true);
    ASSERT_EQ(pine->getBillboardTexture(), nullptr);
    SmartPtr<TreeMesh> fading = treeAt(75);
    SmartPtr<TreeMesh> far = treeAt(150);
    trees->drawTree(fading.get(), view.get(), nullptr);
    trees->drawTree(far.get(), view.get(), nullptr);
    EXPECT_EQ(queued(fading.get()), std::make_pair(-1, 180));
    EXPECT_EQ(queued(far.get()), std::make_pair(-1, -1));
    trees->draw(false);
    // Switched off, nothing is queued.
    trees->setEnable(false);
    trees->drawTree(below.get(), view.get(), nullptr);
    EXPECT_EQ(queued(below.get()), std::make_pair(-1, -1));
}

TEST_F(TreeRendererTest, AChangeOfContextFlushesTheBatch) {
    SmartPtr<TreeMesh> first = treeAt(10);
    SmartPtr<TreeMesh> second = treeAt(20);
    SmartPtr<FakeRenderContext> other(new FakeRenderContext(0));
    trees->drawTree(first.get(), view.get(), nullptr);
    renderer->calls.clear();
    trees->drawTree(second.get(), view.get(), other.get());
    EXPECT_EQ(std::count(renderer->calls.begin(), renderer->calls.end(), "drawIndexedBlock 4 0 1"), 1);
    EXPECT_EQ(trees->getPendingMeshes(), std::vector<TreeMesh*>{second.get()});
    // The first tree's squared distance over 250000 while it was drawn, then none.
    ASSERT_EQ(renderer->distanceFactors.size(), 2u);
    EXPECT_FLOAT_EQ(renderer->distanceFactors[0], 200.0f / 250000.0f);
    EXPECT_EQ(renderer->distanceFactors[1], -1.0f);
    trees->draw(true);
    EXPECT_TRUE(trees->getPendingMeshes().empty());
}

TEST_F(TreeRendererTest, RemovingATreeTwiceIsReported) {
    SmartPtr<TreeMesh> made = treeAt(10);
    DebugCapture capture;
    trees->removeTree(made.get());
    EXPECT_TRUE(capture.errors().empty());
    trees->removeTree(made.get());
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"Couldn't find treemesh in list"});
    trees->addTree(made.get());
}

// A tree far out is one quad facing the camera: straight ahead of the eye the angle is 0.499975, so with
// 8 views h = 3.9998 blends view 3 (weight 0.5002) with view 4, and the quad stands on the box's base.
TEST_F(TreeRendererTest, ABillboardIsAQuadBlendingTwoViews) {
    pine->setBillboardEnable(true);
    SmartPtr<TreeMesh> far = treeAt(150);
    trees->drawTree(far.get(), view.get(), nullptr);
    trees->draw(true);
    const FakeVertexBlock* block = nullptr;
    for (const auto& made : renderer->vertexBlocks)
        if (made->format == geom::kBillboardVertexFormat)
            block = made.get();
    ASSERT_NE(block, nullptr);
    ASSERT_GE(block->bytes.size(), 6u * 36u);
    // The view weight as the texture factor's alpha, given back when the billboards are done.
    ASSERT_FALSE(device.log("SetRenderState TEXTUREFACTOR").empty());
    EXPECT_EQ(device.log("SetRenderState TEXTUREFACTOR").front(), "SetRenderState TEXTUREFACTOR 127");
    EXPECT_NE(std::find(renderer->calls.begin(), renderer->calls.end(), "drawBlock 4 0 2"), renderer->calls.end());
    EXPECT_TRUE(trees->getPendingBillboards().empty());
    EXPECT_EQ(device.textureName(1), "TreeMesh/Billboards/pine");
    // Corners L, L', R, L', R', R: position, then the two texture coordinate sets (u, v).
    const float q = 1.0f / 8.0f, u0 = 3 * q, u1 = u0 + q;
    const float expected[6][7] = {{1, 0, 150, u1, 1, u1 + q, 1}, {1, 4, 150, u1, 0, u1 + q, 0},
        {-1, 0, 150, u0, 1, u1, 1}, {1, 4, 150, u1, 0, u1 + q, 0}, {-1, 4, 150, u0, 0, u1, 0},
        {-1, 0, 150, u0, 1, u1, 1}};
    for (unsigned int v = 0; v < 6; ++v) {
        for (unsigned int w = 0; w < 3; ++w)
            EXPECT_NEAR(block->word(v, w), expected[v][w], 1e-4f) << v << " " << w;
        for (unsigned int w = 3; w < 7; ++w)
            EXPECT_NEAR(block->word(v, w + 2), expected[v][w], 1e-5f) << v << " " << w;
        // The tree's billboard colour (lit white times the light scale 0.5) with the queued alpha, then
        // black with the view weight.
        const unsigned char* colours = block->bytes.data() + v * 36 + 12;
        EXPECT_EQ(std::vector<unsigned char>(colours, colours + 8),
            (std::vector<unsigned char>{127, 127, 127, 255, 0, 0, 0, 127}))
            << v;
    }
}

TEST(TreeBillboardTest, ViewsAndWeightsForEightViews) {
    struct Case {
        float fraction;
        int first;
        float weight;
    };
    // view k alone at h = k + 0.5; h = 7.92 blends view 7 with view 8, which wraps to view 0.
    for (const Case& c : {Case{0.0625f, -1, 0.0f}, Case{0.125f, 0, 0.5f}, Case{0.99f, 7, 0.58f}, Case{0.5f, 3, 0.5f}}) {
        const geom::BillboardViews views = geom::billboardViews(c.fraction * 8.0f);
        EXPECT_EQ(views.first, c.first) << c.fraction;
        EXPECT_NEAR(views.weight, c.weight, 1e-5f) << c.fraction;
    }
}

TEST(TreeBillboardTest, SliceCopyTurnsTheAlphaPassIntoCoverage) {
    struct Case {
        unsigned char alpha, colour, expectedAlpha, expectedColour;
    };
    // Nothing covered keeps its colour; half covered doubles it (127.5, cut to 127); full cover keeps it.
    for (const Case& c :
        {Case{255, 9, 0, 9}, Case{127, 64, 128, 127}, Case{0, 200, 255, 200}, Case{200, 80, 55, 255}}) {
        unsigned char copy[2 * 1 * 4] = {c.alpha, c.colour, c.colour, c.colour, c.alpha, 1, 2, 3};
        unsigned char strip[6 * 1 * 4] = {};
        geom::copySlice(strip, 6, copy, 2, 1, 1);
        const unsigned char* texel = strip + 2 * 4;
        EXPECT_EQ(texel[0], c.expectedAlpha) << int(c.alpha);
        EXPECT_EQ(texel[1], c.expectedColour) << int(c.alpha);
        EXPECT_EQ(strip[0], 0);  // view 0's columns untouched
    }
}

TEST_F(TreeRendererTest, BillboardImageIsAStripOfEightViews) {
    // The image's view and strip come from a registry of the test's own: the engine's has a camera view class.
    SmartPtr<IClassManager> images{new ClassManager()};
    SmartPtr<ImageClasses> classes(new ImageClasses());
    images->registerServer(classes.get());
    std::optional<ScopedSlot<IClassManager*>> imagesSlot{std::in_place, classManager, images.get()};
    pine->setBillboardEnable(true);
    trees->setSwayEnable(true);
    renderer->fillCopy = [](std::vector<unsigned char>& texels, int copy) {
        for (std::size_t i = 0; i < texels.size(); i += 4) {
            texels[i] = 127;
            texels[i + 1] = texels[i + 2] = texels[i + 3] = static_cast<unsigned char>(64 + copy);
        }
    };
    device.clearLog();
    trees->createBillboard(pine);
    imagesSlot.reset();

    const std::vector<unsigned char>& strip = textures->saved["TreeMesh/Billboards/pine.tga"];
    ASSERT_EQ(strip.size(), 1024u * 128u * 4u);
    for (unsigned int i = 0; i < 8; ++i)
        for (unsigned int column : {128 * i, 128 * i + 127}) {
            const unsigned char* texel = &strip[(std::size_t(77) * 1024 + column) * 4];
            EXPECT_EQ(texel[0], 128) << i;
            EXPECT_EQ(texel[1], static_cast<unsigned char>(255.0f * ((64 + i) / 255.0f) / (128 / 255.0f))) << i;
        }
    // View i from the angle (i + 0.5) x 45 degrees, twice the radius out, at the box centre's height.
    const std::vector<Mat4>& eyes = MadeView::eyes;
    ASSERT_EQ(eyes.size(), 8u);
    for (unsigned int i = 0; i < 8; ++i) {
        const float angle = (i + 0.5f) * 45.0f * 0.0174532924f;
        EXPECT_NEAR(std::atan2(eyes[i](3, 0), eyes[i](3, 2)), angle > 3.14159265f ? angle - 6.2831853f : angle, 1e-4f);
        EXPECT_NEAR(eyes[i](3, 1), 2.0f, 1e-5f);
    }
    EXPECT_EQ(MadeView::projection, 1);
    // Each view: a colour pass and an alpha pass over opaque black.
    EXPECT_EQ(device.log("SetRenderState COLORWRITEENABLE 7").size(), 8u);
    EXPECT_EQ(device.log("SetRenderState COLORWRITEENABLE 8").size(), 8u);
    EXPECT_EQ(std::count(renderer->calls.begin(), renderer->calls.end(), "clearSurface 3 ff"), 8);
    EXPECT_EQ(renderer->calls.back(), "setRenderTarget default");
    // The template shows the new image, and sway is as it was.
    EXPECT_TRUE(pine->getBillboardEnable());
    EXPECT_TRUE(trees->getSwayEnable());
    EXPECT_NE(std::find(textures->calls.begin(), textures->calls.end(), "unload TreeMesh/Billboards/pine"),
        textures->calls.end());
}

TEST_F(TreeRendererTest, BillboardTextureLoadsWhenSwitchedOnWhileLoaded) {
    SmartPtr<TreeMesh> placed = tree(pine);
    ASSERT_NE(placed, nullptr);
    textures->calls.clear();
    engine.run("GeometryTemplate.billboard 1");
    EXPECT_EQ(textures->calls, (std::vector<std::string>{"setSkipMipmapsTemp 0", "load TreeMesh/Billboards/pine",
                                   "setSkipMipmapsTemp 4294967295"}));
    EXPECT_NE(pine->getBillboardTexture(), nullptr);
}

TEST_F(TreeRendererTest, TreeRendererSettingsAreConsoleProperties) {
    engine.expectSteps({
        {"treeRenderer.enable 0", ""},
        {"treeRenderer.enable", "0"},
        {"treeRenderer.billboardLightScale 1/1/0.8", ""},
        {"treeRenderer.billboardLightScale", "1/1/0.8"},
        {"treeRenderer.billboardPath", "TreeMesh/Billboards"},
        {"treeRenderer.textureLodBias", "1.9"},
    });
}

}  // namespace

}  // namespace tarvos::test
