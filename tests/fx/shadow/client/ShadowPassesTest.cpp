// The two passes on the recording device: rendering a slot's casters into its texture, and projecting the
// textures onto the terrain, each with its states, restored afterwards.
#include "tests/fx/shadow/client/ShadowFixture.h"
#include "tests/fakes/FakeWorldServices.h"
#include "tests/support/SceneFrame.h"
#include "world/template/SimpleObject.h"
#include "world/template/SimpleObjectTemplate.h"

#include <array>
#include <string>

namespace tarvos::test {

namespace {

// The device states the passes set, read at one moment.
struct PassStates {
    // Values stand in the order of kRenderStates, and those in stage in the order of kStageStates,
    // so the tests pick them out by position.
    std::vector<DWORD> render;
    std::vector<DWORD> stage;
    bool operator==(const PassStates&) const = default;
};

// The order matters: the generation test reads places 0 to 3 by index, and the apply test compares
// everything from place 4, D3DRS_ALPHABLENDENABLE, to the end. An entry put in or moved shifts
// those expectations.
const std::vector<D3DRENDERSTATETYPE> kRenderStates{D3DRS_ZENABLE, D3DRS_COLORWRITEENABLE, D3DRS_TEXTUREFACTOR,
    D3DRS_FOGENABLE, D3DRS_ALPHABLENDENABLE, D3DRS_ALPHATESTENABLE, D3DRS_ALPHAFUNC, D3DRS_ALPHAREF, D3DRS_SRCBLEND,
    D3DRS_DESTBLEND, D3DRS_ZFUNC};
// The first nine are the combiner settings of stages 0 and 1, which the generation test compares
// alone. The last five, addressing and texture coordinates of stage 0, matter to the apply test,
// which compares all fourteen. Direct3D 8 keeps addressing among the texture stage states.
const std::vector<std::pair<DWORD, D3DTEXTURESTAGESTATETYPE>> kStageStates{{0, D3DTSS_COLOROP}, {0, D3DTSS_COLORARG1},
    {0, D3DTSS_COLORARG2}, {0, D3DTSS_ALPHAOP}, {0, D3DTSS_ALPHAARG1}, {0, D3DTSS_ALPHAARG2}, {1, D3DTSS_COLOROP},
    {1, D3DTSS_COLORARG1}, {1, D3DTSS_COLORARG2}, {0, D3DTSS_ADDRESSU}, {0, D3DTSS_ADDRESSV}, {0, D3DTSS_ADDRESSW},
    {0, D3DTSS_TEXTURETRANSFORMFLAGS}, {0, D3DTSS_TEXCOORDINDEX}};

// Copies the bytes as they lie, so Mat4 has to be the same sixteen floats in the same order as
// D3DMATRIX.
Mat4 matrixOf(const D3DMATRIX& m) {
    Mat4 out;
    std::memcpy(&out, m.m, sizeof out);
    return out;
}

class ShadowPasses : public ShadowFixture {
protected:
    // The 7, the 9 and the diagonal of 3 are values that the tests expect from neither pass while
    // it draws. A state that is set and not given back therefore shows up as a difference.
    ShadowPasses() {
        // Values of the frame before the shadows, which both passes are to give back.
        for (D3DRENDERSTATETYPE state : kRenderStates)
            device.SetRenderState(state, 7);
        for (const auto& [stage, type] : kStageStates)
            device.SetTextureStageState(stage, type, 9);
        D3DMATRIX scene{};
        for (int i = 0; i < 4; ++i)
            scene.m[i][i] = 3;
        for (D3DTRANSFORMSTATETYPE type : {D3DTS_VIEW, D3DTS_PROJECTION, D3DTS_WORLD, D3DTS_TEXTURE0})
            device.SetTransform(type, &scene);
    }
    PassStates read() const {
        PassStates now;
        for (D3DRENDERSTATETYPE state : kRenderStates)
            now.render.push_back(device.renderState(state));
        for (const auto& [stage, type] : kStageStates)
            now.stage.push_back(device.stageState(stage, type));
        return now;
    }
    // The order here is the one the constructor sets them in, and the index appears in the failure
    // message of the generation test.
    std::vector<Mat4> transforms() const {
        std::vector<Mat4> now;
        for (D3DTRANSFORMSTATETYPE type : {D3DTS_VIEW, D3DTS_PROJECTION, D3DTS_WORLD, D3DTS_TEXTURE0})
            now.push_back(matrixOf(device.transform(type)));
        return now;
    }
    // The renderer's frame and target calls since they were cleared.
    std::vector<std::string> targetCalls() const {
        std::vector<std::string> kept;
        // rfind with position 0 matches at the start of the string only, so a call is kept
        // whatever arguments follow its name. Other renderer calls are dropped, which leaves the
        // order of frames and targets to compare.
        for (const std::string& call : renderer->calls)
            if (call.rfind("endFrame", 0) == 0 || call.rfind("beginFrame", 0) == 0 ||
                call.rfind("setRenderTarget", 0) == 0 || call.rfind("clearSurface", 0) == 0)
                kept.push_back(call);
        return kept;
    }
    // The texture factor each cell was drawn with.
    std::vector<DWORD> appliedFactors() {
        // Runs a whole frame and reads the factor from inside the cell's draw, because the pass
        // puts the old value back before the frame is over. One caster over one cell gives one
        // entry; an empty result means that nothing was projected.
        std::vector<DWORD> factors;
        terrain->onDraw = [&] { factors.push_back(device.renderState(D3DRS_TEXTUREFACTOR)); };
        frame();
        // The hook refers to the local vector, so it must be gone before the function returns, or
        // a later draw would write to a dead object.
        terrain->onDraw = nullptr;
        return factors;
    }
};

TEST_F(ShadowPasses, GenerationRendersEachCasterIntoTheSlotTextureInFlatBlackAndRestoresTheFrame) {
    start();
    CompositeObject* root = caster(Vec3(1, 0, 2), 1.5f);
    // The limb hangs below the root as a child with a skinned geometry, so one slot has to draw
    // both a rigid and a skinned part of the same object.
    CompositeObject* limb = bare(Vec3(1, 1, 2));
    FakeGeometry* skinned = geometry(0.5f);
    skin(skinned);
    limb->setComponent(geom::IID_IGeometry, skinned->asBase());
    root->addChild(limb);
    // Read after start(), so that whatever the manager's creation does to the device belongs to
    // the baseline and not to the pass.
    const PassStates before = read();
    const std::vector<Mat4> beforeTransforms = transforms();
    renderer->calls.clear();

    PassStates drawing;
    Mat4 drawView, drawProjection;
    std::array<std::array<float, 4>, 4> constants{};
    int immediate = -1;
    // The states hold only while the pass is drawing, so they are caught from inside the draw
    // calls: view, projection and states at the root's, the shader constants at the skinned
    // limb's.
    geometryOf(root)->onDraw = [&] {
        drawing = read();
        drawView = matrixOf(device.transform(D3DTS_VIEW));
        drawProjection = matrixOf(device.transform(D3DTS_PROJECTION));
        immediate = states->immediate;
    };
    skinned->onDraw = [&] {
        for (DWORD reg = 0; reg < 4; ++reg)
            constants[reg] = device.constant(reg);
    };
    frame();

    // The running frame has to end before the target changes and is begun again on the default
    // target afterwards. Root and limb share one slot, so there is one such round and one clear
    // for the two geometries.
    EXPECT_EQ(targetCalls(), (std::vector<std::string>{"endFrame", "setRenderTarget texture8", "clearSurface 1 0",
                                 "beginFrame", "endFrame", "setRenderTarget default defaultDepth", "beginFrame"}));
    const fx::Shadow& slot = slotOf(root);
    // Places in kRenderStates: depth test off, all four colour channels written (1 + 2 + 4 + 8 =
    // 15), the texture factor, and fog off.
    EXPECT_EQ(drawing.render[0], DWORD(D3DZB_FALSE));
    EXPECT_EQ(drawing.render[1], 15u);
    EXPECT_EQ(drawing.render[2], 0x000000FFu);
    EXPECT_EQ(drawing.render[3], 0u);
    // Colour and alpha both select their first argument, the texture factor, so neither a texture
    // nor the vertex colour reaches the result. Stage 1 is disabled, which ends the cascade there.
    EXPECT_EQ(std::vector<DWORD>(drawing.stage.begin(), drawing.stage.begin() + 9),
        (std::vector<DWORD>{D3DTOP_SELECTARG1, D3DTA_TFACTOR, D3DTA_DIFFUSE, D3DTOP_SELECTARG1, D3DTA_TFACTOR,
            D3DTA_DIFFUSE, D3DTOP_DISABLE, D3DTA_TEXTURE, D3DTA_DIFFUSE}));
    // Immediate mode is on during the draw and back at 0 after the frame, as checked at the end of
    // the test.
    EXPECT_EQ(immediate, 1);
    expectMatrixNear(drawView, slot.mView->getViewMatrix());
    expectMatrixNear(drawProjection, slot.mView->getProjectionMatrix());

    for (IObject* object : {static_cast<IObject*>(root), static_cast<IObject*>(limb)}) {
        FakeGeometry* drawn = geometryOf(object);
        EXPECT_EQ(drawn->draws, 1);
        EXPECT_EQ(drawn->drawnWith, slot.mView.get());
        ASSERT_NE(drawn->drawnInto, nullptr);
        EXPECT_EQ(drawn->drawnInto->getType(), rend::IID_IShadowRenderContext);
        expectMatrixNear(drawn->transformation, object->getAbsoluteTransformation());
    }
    IBase* context = geometryOf(root)->drawnInto;
    // The four interfaces answer with the same pointer, so a geometry may ask the context for
    // whichever it knows. An interface outside that chain gives null.
    for (unsigned int iid :
        {IID_IBase, rend::IID_IRenderContext, rend::IID_IReplaceShaderContext, rend::IID_IShadowRenderContext})
        EXPECT_EQ(context->queryInterface(iid), context) << std::hex << iid;
    EXPECT_EQ(context->queryInterface(rend::IID_IRenderView), nullptr);
    EXPECT_EQ(static_cast<rend::IShadowRenderContext*>(context)->getShader(nullptr, "mesh", nullptr), nullptr);

    // The limb's world matrix times the slot's view times its projection. The indices are swapped
    // in the comparison: register 0 holds wvp(0, 0), wvp(1, 0), wvp(2, 0) and wvp(3, 0), so that a
    // dot product of the position with one register gives one clip coordinate.
    Mat4 wvp;
    wvp.mult(limb->getAbsoluteTransformation(), slot.mView->getViewMatrix());
    wvp.mult(slot.mView->getProjectionMatrix());
    for (int reg = 0; reg < 4; ++reg)
        for (int column = 0; column < 4; ++column)
            EXPECT_NEAR(constants[reg][column], wvp(column, reg), 1e-5f) << reg << " " << column;

    EXPECT_EQ(read(), before);
    const std::vector<Mat4> afterTransforms = transforms();
    for (std::size_t i = 0; i < afterTransforms.size(); ++i)
        expectMatrixNear(afterTransforms[i], beforeTransforms[i], 1e-6f, "transform " + std::to_string(i));
    EXPECT_EQ(states->immediate, 0);
    EXPECT_EQ(renderer->frameDepth, 1);
}

TEST_F(ShadowPasses, ApplyProjectsEachActiveSlotOntoItsCellsFromTheMainView) {
    start();
    CompositeObject* first = caster(Vec3(1, 0, 2));
    caster(Vec3(-3, 0, 4), 2.0f);
    const PassStates before = read();
    std::vector<PassStates> drawing;
    std::vector<Mat4> textureMatrices;
    std::vector<std::string> bound;
    // Runs once for each cell drawn, so entry 0 of each list belongs to the first caster's slot
    // and entry 1 to the second's.
    terrain->onDraw = [&] {
        drawing.push_back(read());
        textureMatrices.push_back(matrixOf(device.transform(D3DTS_TEXTURE0)));
        bound.push_back(device.textureName(0));
    };
    frame();

    EXPECT_EQ(shadows->getApplyCount(), 2u);
    ASSERT_EQ(drawing.size(), 2u);
    // The terrain is drawn with the main camera and without a render context, unlike the casters,
    // which get the slot's view and a context of their own.
    EXPECT_EQ(terrain->drawnWith, camera.get());
    EXPECT_EQ(terrain->drawnInto, nullptr);
    EXPECT_EQ(bound, (std::vector<std::string>{"texture8", "texture8"}));
    const PassStates& states = drawing[0];
    // From place 4 on: alpha blending by source alpha, and an alpha test that drops pixels whose
    // alpha is 0. The depth test accepts equal depth, because the cell lies exactly on terrain
    // that may have been drawn already.
    EXPECT_EQ(std::vector<DWORD>(states.render.begin() + 4, states.render.end()),
        (std::vector<DWORD>{TRUE, TRUE, D3DCMP_GREATER, 0, D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA, D3DCMP_LESSEQUAL}));
    // Texture and factor are multiplied in both colour and alpha. The coordinates are generated
    // from the camera space position, which is why the texture matrix has to start from there; two
    // of its results are used. Clamping keeps the texture from repeating across the rest of the
    // cell.
    EXPECT_EQ(std::vector<DWORD>(states.stage.begin(), states.stage.end()),
        (std::vector<DWORD>{D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_TFACTOR, D3DTOP_MODULATE, D3DTA_TEXTURE,
            D3DTA_TFACTOR, D3DTOP_DISABLE, D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTADDRESS_CLAMP, D3DTADDRESS_CLAMP,
            D3DTADDRESS_CLAMP, D3DTTFF_COUNT2, D3DTSS_TCI_CAMERASPACEPOSITION}));

    // inverse(main view matrix) x inverse(slot transformation) x slot projection x bias
    const fx::Shadow& slot = slotOf(first);
    Mat4 cameraToWorld, worldToSlot, bias, expected;
    cameraToWorld.setFullInverse(camera->getViewMatrix());
    worldToSlot.setFullInverse(slot.mView->getTransformation());
    // Takes clip coordinates to texture coordinates: u = 0.5x + 0.5 and v = -0.5y + 0.5. The upper
    // left corner (-1, 1) becomes (0, 0) and the lower right (1, -1) becomes (1, 1); y is turned
    // round because v runs downwards.
    bias.set(Vec4(0.5f, 0, 0, 0), Vec4(0, -0.5f, 0, 0), Vec4(0, 0, 0.5f, 0), Vec4(0.5f, 0.5f, 0, 1));
    expected.mult(cameraToWorld, worldToSlot);
    expected.mult(slot.mView->getProjectionMatrix());
    expected.mult(bias);
    expectMatrixNear(textureMatrices[0], expected, 1e-4f);
    // The object's own position, seen from the camera, lands in the middle of its texture.
    Vec3 inCamera;
    camera->getViewMatrix().transformVec(first->getAbsolutePosition(), inCamera);
    Vec3 uv;
    textureMatrices[0].transformVec(inCamera, uv);
    EXPECT_NEAR(uv.x, 0.5f, 1e-4f);
    EXPECT_NEAR(uv.y, 0.5f, 1e-4f);

    EXPECT_EQ(read(), before);
}

TEST_F(ShadowPasses, TheTextureFactorIsTheShadowColourTimesIntensityClampedToItsBytes) {
    struct Case {
        Vec4 colour;
        DWORD factor;
    };
    start();
    caster(Vec3(0, 0, 0));
    // The bytes are red, green, blue and alpha from the top. Values are cut off, not rounded: 0.5
    // x 255 = 127.5 gives 0x7F and 0.25 x 255 = 63.75 gives 0x3F. 2 is held at 0xFF and -1 at 0
    // without spilling into the neighbouring byte. A colour of all zeros still draws its cell.
    for (const Case& c : {Case{Vec4(1, 0.5f, 0.25f, 0.5f), 0xFF7F3F7F}, Case{Vec4(2, 2, 2, 2), 0xFFFFFFFF},
             Case{Vec4(0, 0, 0, 0), 0}, Case{Vec4(-1, 1, -0.5f, 1), 0x00FF00FF}}) {
        shadows->setShadowColor(c.colour);
        EXPECT_EQ(appliedFactors(), std::vector<DWORD>{c.factor}) << c.colour;
    }
}

TEST_F(ShadowPasses, TheShadowFadesOutOverTheLastFiveUnitsBeforeFiftyAndItsRadius) {
    struct Case {
        float distance;
        DWORD alpha;
    };
    start();
    CompositeObject* object = caster(Vec3(0, 0, 0), 1.0f / 1.02f);  // radius 1
    // With radius 1 the shadow ends at 50 + 1 = 51 and starts to fade at 46. At 48.5 half of the
    // five units is left, 0.5 x 255 = 127.5, cut to 127. At 52 the alpha is 0, yet the cell is
    // still drawn, so one factor is expected there too.
    for (const Case& c : {Case{40, 255}, Case{48.5f, 127}, Case{52, 0}}) {
        camera->look(Vec3(0, 0, -c.distance), Vec3(0, 0, 1));
        object->setAbsolutePosition(Pos3(0, 0, 0));
        const std::vector<DWORD> factors = appliedFactors();
        ASSERT_EQ(factors.size(), 1u) << c.distance;
        EXPECT_EQ(factors[0] & 0xFF, c.alpha) << c.distance;
    }
}

TEST_F(ShadowPasses, AFadingObjectsShadowTakesItsFadeAndTheNextHolderOfTheSlotCastsInFull) {
    // A single slot, so that the plain object at the end has to take over the very slot the fading
    // one held.
    start(1);
    SmartPtr<SimpleObjectTemplate> kind(new SimpleObjectTemplate());
    auto* fading = new SimpleObject(kind.get());
    fading->mFlags |= OFIsVisible | OFHasDynamicShadow;
    fading->setAbsolutePosition(Pos3(0, 0, 0));
    fading->setComponent(geom::IID_IGeometry, geometry()->asBase());
    fading->mFadeAlpha = 64;
    grid->near = {fading};
    EXPECT_EQ(appliedFactors(), std::vector<DWORD>{0xFFFFFF40});
    fading->mFadeAlpha = 128;
    // The object has not moved, so the new fade must reach the factor without the texture being
    // made again. 128 appears as 0x80 in the alpha byte, and the colour bytes stay full.
    EXPECT_EQ(appliedFactors(), std::vector<DWORD>{0xFFFFFF80});

    // Gone, its slot goes to a plain object.
    grid->near.clear();
    fading->immediateDestroy();
    caster(Vec3(2, 0, 0));
    // Full alpha shows that the fade of 0x80 did not stay behind in the slot.
    EXPECT_EQ(appliedFactors(), std::vector<DWORD>{0xFFFFFFFF});
}

TEST_F(ShadowPasses, AnObjectWithoutAGeometryCastsItsHighestLevelOfDetail) {
    start();
    CompositeObject* root = near(bare(Vec3(0, 0, 0)));
    auto* lod = new FakeLodObject();
    CompositeObject* level = bare(Vec3(0, 0, 0));
    FakeGeometry* detailed = geometry(2.0f);
    level->setComponent(geom::IID_IGeometry, detailed->asBase());
    // The root has no geometry of its own; the drawable one sits two levels down, below the level
    // of detail object.
    root->addChild(lod);
    lod->addChild(level);
    frame();
    EXPECT_TRUE(holds(root));
    EXPECT_EQ(detailed->draws, 1);
    expectMatrixNear(detailed->transformation, root->getAbsoluteTransformation());
    // The flag is static, so if it stayed set after the pass it would act on level of detail
    // objects outside the shadows as well.
    EXPECT_FALSE(LodObject::m_forceHighestLod);
    EXPECT_EQ(shadows->getApplyCount(), 1u);
}

TEST_F(ShadowPasses, InTheSetupsFrameTheShadowsAreMadeAndAppliedBetweenTheTwoTerrainPasses) {
    start();
    CompositeObject* object = caster(Vec3(0, 0, 0));
    std::vector<std::pair<unsigned int, int>> passes;  // generated and applied shadows at each terrain pass
    SceneFrame scene;
    scene.camera = camera.get();
    scene.objects = {object};
    scene.terrainPass = [&](bool) {
        // The counts are taken before this pass draws its own ground. The first pass sees no
        // shadow yet, and the second sees one made and one applied.
        passes.emplace_back(shadows->getGenerationCount(), terrain->cellDraws);
        terrain->drawCell(terrain->ground);
    };
    scene.terrain = terrain.get();
    scene.shadows = shadows.get();
    scene.sunDirection = Vec3(0.3f, 0.954f, 0);
    scene.draw();
    EXPECT_EQ(passes, (std::vector<std::pair<unsigned int, int>>{{0, 0}, {1, 1}}));
    EXPECT_EQ(geometryOf(object)->draws, 2);  // in the scene and into its shadow
    EXPECT_EQ(shadows->getLightDirection(), Vec3(0.3f, 0.954f, 0));
    // The two terrain passes draw the ground once each, and the projected shadow draws its cell
    // once.
    EXPECT_EQ(device.log("DrawPrimitiveUP").size(), 3u);
}

}  // namespace

}  // namespace tarvos::test
