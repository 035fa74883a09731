/*
 * Checks how the shader manager turns a name into a shader: from its cache, else from the handler
 * whose prefix stands before the colon, else the default shader. Fake handlers with ready shaders
 * serve the tests of names and caching, while the real file handler reads files from the fake disk
 * and drives the recording builder. The default shader is checked through the texels of its
 * texture and the device states of its pass. Loaded shaders carry a reference, so they are kept in
 * smart pointers.
 */
#include "rend/api/ITexture2D.h"
#include "rend/shader/DefaultShader.h"
#include "tests/fakes/FakeRenderStates.h"
#include "tests/rend/shader/ShaderFixture.h"

namespace tarvos::test {
namespace {

using quor::tal2::rend::IShader;

class ShaderManagerTest : public ShaderFixture {
protected:
    // The shaders are named prefix, bar, name, as in "tex|img", so a result shows which handler
    // supplied it.
    SmartPtr<FakeShaderHandler> addHandler(const std::string& prefix, std::initializer_list<const char*> names) {
        SmartPtr<FakeShaderHandler> fake(new FakeShaderHandler());
        fake->prefix = prefix;
        for (const char* name : names)
            fake->shaders[name] = SmartPtr<IShader>(new FakeShader(prefix + "|" + name, false));
        manager->addHandler(fake.get());
        return fake;
    }
    // Whatever is not a fake shader, null included, reads as "default".
    std::string nameOf(IShader* shader) {
        auto* fake = dynamic_cast<FakeShader*>(shader);
        return fake ? fake->name : "default";
    }
    std::string loadName(const std::string& name) {
        SmartPtr<IShader> shader(manager->load(name));
        return nameOf(shader.get());
    }
    std::vector<unsigned char> defaultTexel(int x, int y) {
        auto* texture = static_cast<FakeTexture*>(manager->loadDefaultShader()->getTexture());
        // Rows follow each other with three bytes a texel, so texel (5, 7) starts at (7 *
        // kTextureSize + 5) * 3.
        const std::size_t at = (std::size_t(y) * quor::tal2::rend::DefaultShader::kTextureSize + x) * 3;
        return {texture->level0[at], texture->level0[at + 1], texture->level0[at + 2]};
    }
};

TEST_F(ShaderManagerTest, ACachedNameGivesTheSameShaderWithAReferenceMore) {
    auto fake = addHandler("", {"a/b"});
    SmartPtr<IShader> first(manager->load("a/b"));
    // The count can only be read from what addRef returns, so it is raised and lowered again at
    // once. The number includes this extra reference, as does the one it is compared with below.
    const int before = first->addRef();
    first->release();
    SmartPtr<IShader> second(manager->load("A/B"));
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(second->addRef(), before + 1);
    second->release();
    // The handler was asked once: "A/B" was found in the cache under "a/b".
    EXPECT_EQ(fake->loads.size(), 1u);
}

TEST_F(ShaderManagerTest, NamesReachTheHandlerOfTheirPrefix) {
    auto plain = addHandler("", {"name", "a/b"});
    auto tex = addHandler("tex", {"img"});
    // An empty prefix is the same as none, and prefixes match in any case but only in full, so
    // "te" does not reach "tex". Without a colon "tex" is a plain name, which goes to the handler
    // without a prefix and is not found there.
    const struct {
        const char* name;
        const char* shader;
    } cases[] = {
        {":name", "|name"},
        {"a/b", "|a/b"},
        {"tex:img", "tex|img"},
        {"TEX:img", "tex|img"},
        {"other:name", "default"},
        {"te:img", "default"},
        {"tex", "default"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(loadName(c.name), c.shader) << c.name;
}

TEST_F(ShaderManagerTest, AnUnsuppliedNameIsAskedForAgain) {
    manager->addHandler(handler.get());
    auto fake = addHandler("", {});
    EXPECT_EQ(loadName("nameWithoutSlash"), "default");
    EXPECT_EQ(loadName("nameWithoutSlash"), "default");
    // Asked twice, so the default shader given out the first time was not cached under the name. A
    // shader that turns up later can still be found.
    EXPECT_EQ(fake->loads, (std::vector<std::string>{"nameWithoutSlash", "nameWithoutSlash"}));
}

TEST_F(ShaderManagerTest, ParametersAreFoundInAnyCaseAndANullTextureReleasesTheOld) {
    // The first request for a name makes its handle and later ones find it again.
    const unsigned int handle = manager->getParamHandle("EnvMap");
    EXPECT_EQ(manager->getParamHandle("envmap"), handle);
    EXPECT_NE(manager->getParamHandle("other"), handle);
    SmartPtr<FakeTexture> texture(new FakeTexture("t", 4, 4, 1));
    manager->setTextureParam(handle, texture.get());
    // Counted while the manager has the texture, less the one added for counting; setting null
    // must bring it down by exactly one.
    const int held = texture->addRef() - 1;
    texture->release();
    manager->setTextureParam(handle, nullptr);
    EXPECT_EQ(manager->getTextureParam(handle), nullptr);
    EXPECT_EQ(texture->addRef() - 1, held - 1);
    texture->release();
}

TEST_F(ShaderManagerTest, TheSolidColourIsClampedAndFillsTheDefaultTexture) {
    // Each part is held to 0 to 1, then scaled and cut off: 1.5 gives 255, -0.5 gives 0, and 0.25
    // * 255 = 63.75 gives 63. Alpha is 255 in both cases.
    const struct {
        quor::tal2::Vec3 colour;
        quor::tal2::rend::Color32 stored;
    } cases[] = {
        {{1.0f, 0.5f, 0.0f}, {255, 127, 0, 255}},
        {{1.5f, -0.5f, 0.25f}, {255, 0, 63, 255}},
    };
    for (const auto& c : cases) {
        manager->setDefaultShaderSolidColor(c.colour);
        EXPECT_EQ(manager->getDefaultShaderSolidColor(), c.stored);
        EXPECT_EQ(defaultTexel(5, 7), (std::vector<unsigned char>{c.stored.red, c.stored.green, c.stored.blue}));
    }
}

TEST_F(ShaderManagerTest, TheDefaultShaderWithoutAColourDrawsAGrid) {
    // Loading again with null builds the texture without a solid colour.
    manager->loadDefaultShader()->load(nullptr);
    // A coloured texel holds twice its column in green and twice its row in blue: (4, 5) gives 8
    // and 10, (100, 127) gives 200 and 254. One step aside, at column 3 or row 6, it is black.
    EXPECT_EQ(defaultTexel(4, 5), (std::vector<unsigned char>{0, 8, 10}));
    EXPECT_EQ(defaultTexel(100, 127), (std::vector<unsigned char>{0, 200, 254}));
    EXPECT_EQ(defaultTexel(3, 5), (std::vector<unsigned char>{0, 0, 0}));
    EXPECT_EQ(defaultTexel(4, 6), (std::vector<unsigned char>{0, 0, 0}));
}

TEST_F(ShaderManagerTest, TheDefaultShaderDrawsItsTextureUnculledWithoutPixelShaderInOnePass) {
    RecordingDevice device;
    SmartPtr<FakeRenderStates> states(new FakeRenderStates(device));
    ScopedSlot<quor::tal2::rend::IRenderStates*> statesSlot(quor::tal2::rend::renderStates, states.get());
    // Culling and the pixel shader are set to values the pass has to change, so that both the
    // change and the way back can be seen.
    device.SetRenderState(D3DRS_CULLMODE, D3DCULL_CCW);
    device.SetPixelShader(7);
    SmartPtr<IShader> shader(manager->load("unknown"));
    EXPECT_EQ(shader->getPassCount(), 1);
    EXPECT_FALSE(shader->isTransparent());
    ASSERT_TRUE(shader->beginPass(0));
    DWORD value = 0;
    device.GetRenderState(D3DRS_CULLMODE, &value);
    EXPECT_EQ(value, DWORD(D3DCULL_NONE));
    device.GetPixelShader(&value);
    EXPECT_EQ(value, 0u);
    // With SELECTARG1 the stage passes on its first argument alone, here the texture, so vertex
    // colours play no part.
    for (auto [type, expected] : {std::pair{D3DTSS_COLOROP, DWORD(D3DTOP_SELECTARG1)},
             std::pair{D3DTSS_COLORARG1, D3DTA_TEXTURE}, std::pair{D3DTSS_COLORARG2, D3DTA_TEXTURE}}) {
        device.GetTextureStageState(0, type, &value);
        EXPECT_EQ(value, expected) << type;
    }
    // The end of the pass must bring back the values found at its start, 7 and counter-clockwise
    // culling.
    shader->endPass(0);
    device.GetRenderState(D3DRS_CULLMODE, &value);
    EXPECT_EQ(value, DWORD(D3DCULL_CCW));
    device.GetPixelShader(&value);
    EXPECT_EQ(value, 7u);
}

TEST_F(ShaderManagerTest, BuilderKeysReadByType) {
    // One key of each form; the builder still has the values after the load because it clears them
    // only at the next beginShader.
    addFile("Shaders/keys.rs", "subshader s Rec {\nb TRUE;\none 1;\ntwo 2;\nv 1 2 3;\nt text;\n}\n");
    manager->addHandler(handler.get());
    EXPECT_EQ(loadName("Shaders/keys/s"), "s");
    const struct {
        const char* key;
        bool readsBool;
        bool value;
    } bools[] = {{"b", true, true}, {"one", true, true}, {"two", false, true}, {"v", false, true}, {"t", false, true},
        {"missing", false, true}};
    for (const auto& c : bools) {
        // A failed read must leave the variable as it was, so it stays true for "two", "v", "t"
        // and "missing".
        bool value = true;
        EXPECT_EQ(builder->getParamBool(c.key, value), c.readsBool) << c.key;
        EXPECT_EQ(value, c.value) << c.key;
    }
    float number = -1.0f;
    // A 1 can be read as a bool and as a number, and the key is found in any case. TRUE is no
    // number, so the read after it fails and the 1 stays.
    EXPECT_TRUE(builder->getParamFloat("ONE", number));
    EXPECT_EQ(number, 1.0f);
    EXPECT_FALSE(builder->getParamFloat("b", number));
    EXPECT_EQ(number, 1.0f);
}

TEST_F(ShaderManagerTest, AFileErrorIsOneDebugLineAndTheFileIsTriedAgain) {
    // The semicolon is missing after "k v" on the fourth line, but the error shows only at the
    // brace that follows, hence the 5 in the message.
    addFile("Shaders/bad.rs", "subshader good Rec {\n}\nsubshader worse Rec {\nk v\n}\n");
    manager->addHandler(handler.get());
    EXPECT_EQ(loadName("Shaders/bad/worse"), "default");
    EXPECT_EQ(debugLines(),
        (std::vector<std::string>{
            "Shaders/bad.rs(5): Shader Error: Unexpected token \"}\" found when expected \";\"\n"}));
    EXPECT_EQ(loadName("Shaders/bad/good"), "good");
    EXPECT_EQ(debugLines().size(), 1u);  // good was registered before the error
    // This name was not registered, so the file is read once more and its error is written a
    // second time.
    EXPECT_EQ(loadName("Shaders/bad/other"), "default");
    EXPECT_EQ(debugLines().size(), 2u);
}

TEST_F(ShaderManagerTest, AReloadReplacesTheHandlersShaderAndKeepsTheCaches) {
    addFile("Shaders/r.rs", "subshader s Rec {\n}\n");
    manager->addHandler(handler.get());
    SmartPtr<IShader> cached(manager->load("Shaders/r/s"));
    // Asks the handler itself, whose shader can differ from the manager's cached one after a
    // reload.
    SmartPtr<IShader> before(handler->loadExisting("Shaders/r/s"));
    handler->onFileChange("Shaders/r.rs", 0);
    SmartPtr<IShader> after(handler->loadExisting("Shaders/r/s"));
    ASSERT_NE(after.get(), nullptr);
    EXPECT_NE(after.get(), before.get());
    SmartPtr<IShader> again(manager->load("Shaders/r/s"));
    // The manager still gives the shader it cached before the change; only the handler has the new
    // one.
    EXPECT_EQ(again.get(), cached.get());
    // A file that does not exist makes loadFile return false.
    EXPECT_FALSE(handler->loadFile("Shaders/never", true));
}

TEST_F(ShaderManagerTest, UnloadAllEmptiesTheCacheAndKeepsTheBuilders) {
    auto fake = addHandler("", {"a/b"});
    // Held across unloadAll, which empties the manager's cache but cannot take away this
    // reference.
    SmartPtr<IShader> first(manager->load("a/b"));
    manager->unloadAll();
    SmartPtr<IShader> second(manager->load("a/b"));
    // The second load went to the handler again, where a cached name would have left the count at
    // 1.
    EXPECT_EQ(fake->loads.size(), 2u);
    EXPECT_EQ(manager->getBuilder("rec"), builder.get());
}

}  // namespace
}  // namespace tarvos::test
