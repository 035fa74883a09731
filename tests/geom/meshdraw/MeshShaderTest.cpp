// The mesh shaders' pass states per key combination, their restoring, materials and blend names.
#include "tests/geom/meshdraw/MeshDrawFixture.h"

#include <gmock/gmock.h>

namespace tarvos::test {
namespace {

using namespace quor::tal2;

// One key combination with the switches around it and the states its pass must set. Only the
// listed states are checked, so a case names just those it is about. The cases fill the fields by
// position, so the order of the three flags matters.
struct StateCase {
    std::string name;
    ShaderKeys keys;
    bool lightmap = false;
    bool meshBlend = false;
    // Turned round when handed to setEnvMap(): true here means the environment map is off.
    bool envMapByMenuOff = false;
    std::map<DWORD, DWORD> renderStates;
    // (stage, state) -> value
    std::map<std::pair<DWORD, DWORD>, DWORD> stageStates;
    // Texture expected at stage 1. Empty skips the check; it does not claim that the stage has no
    // texture.
    std::string stage1Texture;
};

// Several cases set one key or switch against another. Texture fade asks for depth writing and
// still gets 0; a transparent shader keeps lighting on and plain modulation although a lightmap is
// set; an opaque shader blends only because the mesh blend switch is on.
std::vector<StateCase> stateCases() {
    const std::pair<DWORD, DWORD> c1{1, D3DTSS_COLOROP}, a1{1, D3DTSS_ALPHAOP}, c0{0, D3DTSS_COLOROP};
    return {
        {"lit opaque", {}, false, false, false,
            {{D3DRS_ALPHABLENDENABLE, 0}, {D3DRS_ZWRITEENABLE, 1}, {D3DRS_CULLMODE, D3DCULL_CCW},
                {D3DRS_LIGHTING, 1}, {D3DRS_ALPHAREF, 0}, {D3DRS_ALPHATESTENABLE, 1}, {D3DRS_ALPHAFUNC, D3DCMP_GREATER}},
            {{c0, D3DTOP_MODULATE2X}, {c1, D3DTOP_MODULATE}, {{1, D3DTSS_COLORARG2}, D3DTA_TFACTOR},
                {a1, D3DTOP_MODULATE}, {{2, D3DTSS_COLOROP}, D3DTOP_DISABLE}},
            ""},
        {"opaque shader of a fading mesh blends", {{"alphaTestRef", "0.5"}}, false, true, false,
            {{D3DRS_ALPHABLENDENABLE, 1}, {D3DRS_SRCBLEND, D3DBLEND_SRCALPHA}}, {}, ""},
        {"transparent additive", {{"transparent", "1"}, {"blendSrc", "one"}, {"blendDest", "One"}, {"depthWrite", "0"}},
            false, false, false,
            {{D3DRS_ALPHABLENDENABLE, 1}, {D3DRS_ZWRITEENABLE, 0}, {D3DRS_SRCBLEND, D3DBLEND_ONE},
                {D3DRS_DESTBLEND, D3DBLEND_ONE}},
            {}, ""},
        {"texture fade never writes depth", {{"textureFade", "1"}, {"depthWrite", "1"}}, false, false, false,
            {{D3DRS_ALPHABLENDENABLE, 1}, {D3DRS_ZWRITEENABLE, 0}},
            {{a1, D3DTOP_SELECTARG1}, {{1, D3DTSS_ALPHAARG1}, D3DTA_TFACTOR}}, ""},
        {"two-sided unlit", {{"twosided", "1"}, {"lighting", "0"}}, false, false, false,
            {{D3DRS_CULLMODE, D3DCULL_NONE}, {D3DRS_LIGHTING, 0}}, {{c0, D3DTOP_SELECTARG1}}, ""},
        {"lightmapped", {}, true, false, false, {{D3DRS_LIGHTING, 0}},
            {{c0, D3DTOP_SELECTARG1}, {c1, D3DTOP_MODULATE2X}, {{1, D3DTSS_COLORARG1}, D3DTA_CURRENT},
                {{1, D3DTSS_COLORARG2}, D3DTA_TEXTURE}},
            "lightmap"},
        {"transparent ignores the lightmap", {{"transparent", "1"}}, true, false, false, {{D3DRS_LIGHTING, 1}},
            {{c1, D3DTOP_MODULATE}}, ""},
        {"environment map", {{"envmap", "1"}}, false, false, false, {},
            {{c1, D3DTOP_BLENDCURRENTALPHA}, {{1, D3DTSS_TEXTURETRANSFORMFLAGS}, D3DTTFF_COUNT3},
                {{1, D3DTSS_TEXCOORDINDEX}, D3DTSS_TCI_CAMERASPACEREFLECTIONVECTOR}, {a1, D3DTOP_SELECTARG1}},
            "sky"},
        {"environment map switched off", {{"envmap", "1"}}, false, false, true, {}, {{c1, D3DTOP_MODULATE}}, ""},
    };
}

// TEST_P runs once for each StateCase. The TEST_F tests further down borrow only the fixture: they
// have no parameter and must not call GetParam().
class MeshShaderStates : public MeshDrawFixture, public ::testing::WithParamInterface<StateCase> {};

TEST_P(MeshShaderStates, PassSetsItsStatesAndTheBatchGivesTheDeviceBack) {
    const StateCase& c = GetParam();
    // Stands ready for every case, but only the environment map case expects to find "sky" at
    // stage 1.
    shaders->textureParams["envmap"].reset(new FakeTexture("sky"));
    SmartPtr<FakeTexture> lightmap(new FakeTexture("lightmap"));
    auto made = shader(c.keys);
    // Set after the shader is built, so the case passes only if the switch is read at drawing time
    // and not fixed into the shader.
    geom::g_standardMeshBlend = c.meshBlend;
    geom::setEnvMap(!c.envMapByMenuOff);
    // Taken before the batch begins, because beginDrawMeshes() sets states of its own. A later
    // snapshot would hold the batch's defaults instead of the device's values.
    std::map<DWORD, DWORD> before;
    for (const auto& [state, value] : c.renderStates)
        before[state] = device.renderState(D3DRENDERSTATETYPE(state));
    std::map<std::pair<DWORD, DWORD>, DWORD> stagesBefore;
    for (const auto& [key, value] : c.stageStates)
        stagesBefore[key] = device.stageState(key.first, D3DTEXTURESTAGESTATETYPE(key.second));

    builder->beginDrawMeshes(view.get(), false);
    // Comes between the start of the batch and the pass, since the pass chooses its stage 1 setup
    // by the lightmap present; null means none.
    builder->setLightmap(c.lightmap ? lightmap.get() : nullptr);
    ASSERT_TRUE(made->beginPass(0));
    for (const auto& [state, value] : c.renderStates)
        EXPECT_EQ(device.renderState(D3DRENDERSTATETYPE(state)), value) << c.name << ": " << renderStateName(state);
    for (const auto& [key, value] : c.stageStates)
        EXPECT_EQ(device.stageState(key.first, D3DTEXTURESTAGESTATETYPE(key.second)), value)
            << c.name << ": stage " << key.first << " " << stageStateName(key.second);
    if (!c.stage1Texture.empty())
        EXPECT_EQ(device.textureName(1), c.stage1Texture) << c.name;
    made->endPass(0);
    // Restoring belongs to the end of the batch, so the old values are compared only after this
    // call and not after endPass().
    builder->endDrawMeshes();

    for (const auto& [state, value] : before)
        EXPECT_EQ(device.renderState(D3DRENDERSTATETYPE(state)), value) << c.name << " restored " << renderStateName(state);
    for (const auto& [key, value] : stagesBefore)
        EXPECT_EQ(device.stageState(key.first, D3DTEXTURESTAGESTATETYPE(key.second)), value)
            << c.name << " restored stage " << key.first << " " << stageStateName(key.second);
    EXPECT_EQ(states->immediate, 0);
}

// Test names may hold only letters, digits and underscores, so "two-sided unlit" becomes
// "two_sided_unlit". Case names must still differ after this replacement.
INSTANTIATE_TEST_SUITE_P(Keys, MeshShaderStates, ::testing::ValuesIn(stateCases()),
    [](const auto& info) {
        std::string name = info.param.name;
        // The cast to unsigned char matters: std::isalnum is undefined for negative values, which
        // a plain char can have.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST_F(MeshShaderStates, BatchStartSetsItsDefaultsInOrder) {
    builder->beginDrawMeshes(view.get(), false);
    // The log shows Direct3D's numbers: colour operation 5 is MODULATE2X and alpha operation 2 is
    // SELECTARG1; blends 5 and 6 are SRCALPHA and INVSRCALPHA, the pair a shader without blend
    // keys has; alpha function 5 is GREATER.
    EXPECT_THAT(device.log(), ::testing::ElementsAre("SetCurrentTexturePalette 0",
        "SetTextureStageState 0 COLOROP 5", "SetTextureStageState 0 COLORARG1 2", "SetTextureStageState 0 COLORARG2 0",
        "SetTextureStageState 0 ALPHAOP 2", "SetTextureStageState 0 ALPHAARG1 2", "SetTextureStageState 0 ALPHAARG2 0",
        "SetRenderState SRCBLEND 5", "SetRenderState DESTBLEND 6", "SetRenderState ALPHATESTENABLE 1",
        "SetRenderState ALPHAFUNC 5", "SetTransform TEXTURE1"));
    builder->endDrawMeshes();
}

TEST_F(MeshShaderStates, ABatchWithoutStatesOnlyBindsTextures) {
    // Cleared before the shader is built, so a load made during building is counted along with one
    // made by the pass.
    textures->calls.clear();
    auto made = shader({{"texture", "wall"}, {"twosided", "1"}});
    // With true the batch sets no states, at its start, in its passes or at its end. The two-sided
    // key would otherwise change the cull mode and show in the log.
    builder->beginDrawMeshes(view.get(), true);
    made->beginPass(0);
    made->endPass(0);
    builder->endDrawMeshes();
    EXPECT_THAT(device.log(), ::testing::ElementsAre("SetTexture 0 wall"));
    EXPECT_THAT(textures->calls, ::testing::ElementsAre("load wall"));
}

TEST_F(MeshShaderStates, EqualMaterialsAreSharedAndSetOncePerBatch) {
    auto first = shader({{"lightingSpecular", "1"}});
    auto second = shader({{"twosided", "1"}});
    auto unlit = shader({{"lighting", "0"}});
    // Built by hand because shader() passes on only booleans and strings, and a material colour
    // needs a vector.
    builder->beginShader("red", "");
    builder->setVectorParam("MaterialDiffuse", Vec4(1, 0, 0, 1));
    SmartPtr<StandardMeshShader> red(static_cast<StandardMeshShader*>(builder->endShader()));
    // The two shaders differ in keys that do not enter the material, so both get index 0. An unlit
    // shader has no material, marked by -1, and red adds the second entry.
    EXPECT_EQ(first->mMaterial, 0);
    EXPECT_EQ(second->mMaterial, 0);
    EXPECT_EQ(unlit->mMaterial, -1);
    EXPECT_EQ(red->mMaterial, 1);
    ASSERT_EQ(builder->getMaterials().size(), 2u);
    EXPECT_EQ(builder->getMaterials()[0].Power, 20.0f);
    EXPECT_EQ(builder->getMaterials()[1].Diffuse.g, 0.0f);
    // The second batch shows that the last material is forgotten between batches. The first ends
    // on material 0 and the second begins with it; if it were remembered, that set would be
    // skipped and the count would be 3.
    for (int batch = 0; batch < 2; ++batch) {
        device.clearLog();
        builder->beginDrawMeshes(view.get(), false);
        // The second shader shares material 0 with the one before it, so its pass sets nothing.
        // Without sharing, the count below would be 5.
        for (auto* s : {first.get(), second.get(), red.get(), first.get()}) {
            s->beginPass(0);
            s->endPass(0);
        }
        builder->endDrawMeshes();
        // Materials 0, 1 and 0 again, then the pop gives the device its material back.
        EXPECT_EQ(device.log("SetMaterial").size(), 4u) << "batch " << batch;
    }
}

TEST_F(MeshShaderStates, BlendNamesReadWithoutCaseAndUnknownOnesKeepTheDefault) {
    struct Case {
        std::string src, dest;
        unsigned int wantSrc, wantDest;
    } cases[] = {{"", "", D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA},
        {"SOURCECOLOR", "invDestColor", D3DBLEND_SRCCOLOR, D3DBLEND_INVDESTCOLOR},
        {"sourceAlphaSat", "zero", D3DBLEND_SRCALPHASAT, D3DBLEND_ZERO},
        {"glow", "brighter", D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA}};
    for (const Case& c : cases) {
        ShaderKeys keys;
        // An empty source name leaves out both keys, which tests the defaults of a shader with no
        // blend keys; the "glow" case tests names that are not known.
        if (!c.src.empty())
            keys = {{"blendSrc", c.src}, {"blendDest", c.dest}};
        auto made = shader(keys);
        EXPECT_EQ(made->mBlendSrc, c.wantSrc) << c.src;
        EXPECT_EQ(made->mBlendDest, c.wantDest) << c.dest;
    }
    // Each shader goes at the end of its loop turn, so the count reaches 0 only if the builder's
    // list does not keep shaders alive.
    EXPECT_EQ(builder->getShaderCount(), 0u) << "shaders leave the builder's list when they go";
}

}  // namespace
}  // namespace tarvos::test
