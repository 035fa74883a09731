// The device shader manager over the recording device and shader files on a disk of the test's own.
#include "core/SmartPtr.h"
#include "platform/mac/PSL.h"
#include "rend/dx8/BuiltInPrograms.h"
#include "rend/dx8/DX8ShaderManager.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/RecordingDevice.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace {

using namespace quor::tal2;
using namespace quor::tal2::rend;
using tarvos::test::FakeArchive;
using tarvos::test::ScopedSlot;
using Lines = std::vector<std::string>;

// The file manager over the test's disk, telling each file's last write time as archives do.
class DiskFiles : public io::FileManager {
public:
    // The disk is installed as the base system and also kept by reference, because getFileInfo
    // below asks it directly. It must outlive this object.
    explicit DiskFiles(FakeArchive& disk) : mDisk(disk) { setBaseSystem(&disk); }
    using io::FileManager::getFileInfo;
    // Passes the path string straight to the disk, so a time given with setTime is what the shader
    // manager compares. The using declaration above keeps the base class's other overloads
    // visible, which this override would otherwise hide.
    bool getFileInfo(const io::GamePath& path, io::FileInfo& info) override {
        return mDisk.getFileInfo(path.str(), info);
    }

private:
    FakeArchive& mDisk;
};

// Used under names without a built-in text, such as Shaders/Glow, where the file's own bytes must
// reach the shader and the device must accept them.
constexpr const char kProgram[] = "!!ARBvp1.0\nMOV result.position, vertex.attrib[0];\nEND\n";

// Every test starts with its own recording device behind the global renderer, its own disk behind
// the global file manager, and both shader counters at 0. Members are destroyed in reverse order
// of declaration, so the manager, declared last, goes first while the device, renderer and files
// are still in place. Keep it last when adding members.
class ShaderManager : public ::testing::Test {
protected:
    ShaderManager() {
        mRenderer->pcRenderer = true;
        mRenderer->device = &mDevice;
    }
    // Made on first use, so a test can still change the renderer, device or disk beforehand. After
    // mManager.reset() another call would make a second manager.
    DX8ShaderManager& manager() {
        if (!mManager)
            mManager.reset(new DX8ShaderManager());
        return *mManager;
    }
    // A refused request comes back as an empty pointer. The result holds a reference, so a shader
    // kept only here dies when the pointer is reset or leaves its scope.
    SmartPtr<DX8VertexShader> vertex(const std::string& name, std::vector<unsigned int> formats = {0x1}) {
        return SmartPtr<DX8VertexShader>(manager().createVertexShader(name, formats));
    }
    // The marker "(none)" tells a handle unknown to the device from a shader it knows with an
    // empty text.
    std::string deviceText(std::uint32_t handle) {
        std::string text;
        std::vector<DWORD> declaration;
        DWORD usage = 0;
        return mDevice.vertexShaderOf(handle, text, declaration, usage) ? text : "(none)";
    }
    // Reads the code words as one C string, up to the first zero byte. The code must therefore be
    // non-empty and contain such a byte.
    std::string codeText(IGPUShader& shader) { return reinterpret_cast<const char*>(shader.getCode().data()); }

    tarvos::test::RecordingDevice mDevice;
    SmartPtr<tarvos::test::FakeRenderer> mRenderer{new tarvos::test::FakeRenderer()};
    ScopedSlot<IRenderer*> mRendererSlot{renderer, mRenderer.get()};
    SmartPtr<FakeArchive> mDisk{new FakeArchive()};
    SmartPtr<DiskFiles> mFiles{new DiskFiles(*mDisk)};
    ScopedSlot<io::IFileManager*> mFileSlot{io::fileManager, mFiles.get()};
    ScopedSlot<int> mVertexCount{g_d3dVertexShaderCount, 0};
    ScopedSlot<int> mPixelCount{g_d3dPixelShaderCount, 0};
    tarvos::test::DebugCapture mDebug;
    SmartPtr<DX8ShaderManager> mManager;
};

TEST_F(ShaderManager, ANameWithEitherDelimiterAndAnyCaseGivesOneShader) {
    // These bytes are no program, yet the requests succeed: for this name the file only has to
    // exist, and the built-in text is used.
    mDisk->add("Shaders/Sprite.vso", "bytes");
    auto first = vertex("Shaders/Sprite");
    auto second = vertex("shaders\\sprite");
    ASSERT_TRUE(first);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(mDevice.log("CreateVertexShader").size(), 1u);
    // The counter follows shaders, not requests: two requests that share one shader count once.
    EXPECT_EQ(g_d3dVertexShaderCount, 1);
}

TEST_F(ShaderManager, TheLastReleaseDeletesTheDeviceShaderAndTheNextRequestMakesANewOne) {
    mDisk->add("Shaders/Sprite.vso", "bytes");
    auto shader = vertex("Shaders/Sprite");
    // Read now, since the shader is gone after the reset and the log entry names its handle.
    const std::uint32_t handle = shader->getHandle();
    shader.reset();
    EXPECT_EQ(g_d3dVertexShaderCount, 0);
    EXPECT_EQ(mDevice.log("DeleteVertexShader"), Lines{"DeleteVertexShader " + std::to_string(handle)});
    shader = vertex("Shaders/Sprite");
    EXPECT_EQ(g_d3dVertexShaderCount, 1);
    // A different handle shows that the manager did not hand out the deleted device shader again.
    EXPECT_NE(shader->getHandle(), handle);
}

// The expected usage is 0x10 where software processing is asked for and 0 otherwise. With mixed
// processing, version 0x01010000 needs at least 96 constants: 95 gives 0x10 and 96 gives 0.
// Version 0 gives 0x10 even with 256 constants. With hardware processing the usage stays 0, even
// at version 0 with no constants.
TEST_F(ShaderManager, MixedVertexProcessingUsesSoftwareWhereTheDeviceCannotRunTheShader) {
    struct Case {
        DeviceBehaviourMode behaviour;
        unsigned int version, constants;
        DWORD usage;
    };
    const Case cases[] = {
        {DBMMixedVertexProcessing, 0x01010000, 95, 0x10},
        {DBMMixedVertexProcessing, 0x01010000, 96, 0},
        {DBMMixedVertexProcessing, 0, 256, 0x10},
        {DBMHardwareVertexProcessing, 0, 0, 0},
    };
    mDisk->add("Shaders/Sprite.vso", "bytes");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.constants);
        mRenderer->behaviour = c.behaviour;
        mRenderer->vertexShaderVersion = c.version;
        mRenderer->vertexShaderConstants = c.constants;
        // Released at the end of each turn, so the next request makes a new device shader under
        // the new capabilities instead of sharing this one.
        auto shader = vertex("Shaders/Sprite");
        std::string text;
        std::vector<DWORD> declaration;
        // Starts at a value that no case expects, so a usage left unwritten fails the comparison.
        DWORD usage = 0xFFFF;
        ASSERT_TRUE(mDevice.vertexShaderOf(shader->getHandle(), text, declaration, usage));
        EXPECT_EQ(usage, c.usage);
    }
}

TEST_F(ShaderManager, ABuiltInNameNeedsItsCompiledFileAndThenCarriesTheBuiltInText) {
    // The built-in text alone is not enough: without the compiled file on the disk the request is
    // refused.
    EXPECT_FALSE(vertex("Shaders/Sprite"));
    mDisk->add("Shaders/Sprite.vso", "whatever the file holds");
    auto shader = vertex("Shaders/Sprite");
    ASSERT_TRUE(shader);
    const std::string builtIn = builtInProgram("Shaders/Sprite.vso", false);
    EXPECT_EQ(codeText(*shader), builtIn);
    // The size is in words of four bytes. This must hold before the next line reads the byte just
    // past the text.
    ASSERT_GE(shader->getCode().size() * 4, builtIn.size() + 1);
    EXPECT_EQ(reinterpret_cast<const char*>(shader->getCode().data())[builtIn.size()], '\0') << "its zero byte";
    EXPECT_EQ(deviceText(shader->getHandle()), builtIn);
}

TEST_F(ShaderManager, TheFogInProgramTextServesAtiDevicesBelowTheSystemVersion) {
    struct Case {
        DWORD family;
        unsigned int system;
        bool inProgram;
    };
    // Only family 2 below 0x1034 gets the fog in the program: 0x1033 does and 0x1034 itself does
    // not. Family 1 and the unknown family keep the other text, even on lower system versions.
    const Case cases[] = {{2, 0x1033, true}, {2, 0x1034, false}, {1, 0x1033, false},
        {kRendererFamilyUnknown, 0x1000, false}};
    ScopedSlot<unsigned> system(PSL::mGestaltOSVersion, 0);
    mDisk->add("Shaders/SpriteFog.vso", "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        mDevice.family = c.family;
        system.set(c.system);
        // The shader of the previous turn is already released, so the choice between the two texts
        // is made again for each case.
        auto shader = vertex("Shaders/SpriteFog");
        ASSERT_TRUE(shader);
        EXPECT_EQ(codeText(*shader), builtInProgram("shaders/spritefog.vso", c.inProgram));
    }
    // If the two texts were equal, the loop above would pass whichever one was chosen.
    EXPECT_NE(std::string(builtInProgram("Shaders/SpriteFog.vso", true)),
        builtInProgram("Shaders/SpriteFog.vso", false));
}

// The newer source only causes a message. It is neither compiled nor loaded, and the compiled file
// stays on the disk.
TEST_F(ShaderManager, ASourceNewerThanItsCompiledFileKeepsTheCompiledFileAndLoadsIt) {
    mDisk->add("Shaders/Glow.vso", kProgram);
    mDisk->setTime("Shaders/Glow.vso", 10);
    mDisk->add("Shaders/Glow.vs", "vs.1.1");
    mDisk->setTime("Shaders/Glow.vs", 20);
    auto shader = vertex("Shaders/Glow");
    ASSERT_TRUE(shader);
    EXPECT_EQ(codeText(*shader), kProgram);
    // Subtracting 1 leaves out the literal's zero byte, so the expected count is the file's length
    // in bytes, although the code is counted in words.
    EXPECT_EQ(shader->getCode().size(), sizeof kProgram - 1) << "a word per byte of the file";
    EXPECT_TRUE(mDisk->has("Shaders/Glow.vso"));
    ASSERT_EQ(mDebug.records().size(), 1u);
    EXPECT_NE(mDebug.records()[0].text.find("Shaders/Glow.vs is newer"), std::string::npos);
}

TEST_F(ShaderManager, RequestsWithoutACompiledFileOrThatTheDeviceRefusesFail) {
    mDisk->add("Shaders/OnlySource.vs", "vs.1.1");
    // The compiled file exists here, so this request gets as far as the device, which refuses the
    // text. The other names fail earlier, for want of a compiled file.
    mDisk->add("Shaders/Broken.vso", "not a program");
    EXPECT_FALSE(vertex("Shaders/OnlySource"));
    EXPECT_FALSE(vertex("Shaders/Nothing"));
    EXPECT_FALSE(vertex("Shaders/Broken"));
    EXPECT_FALSE(SmartPtr<DX8PixelShader>(manager().createPixelShader("Shaders/Nothing")));
    EXPECT_TRUE(mDisk->has("Shaders/OnlySource.vs"));
    EXPECT_EQ(g_d3dVertexShaderCount, 0);
    // Refusals are reported through the empty result alone; none of them logs an error or changes
    // the counter.
    EXPECT_TRUE(mDebug.errors().empty());
}

// Nothing is put on the disk, and the request still succeeds. The device knows the handle, since
// deviceText would otherwise give "(none)".
TEST_F(ShaderManager, TheEmptyNameMakesAShaderWithoutProgram) {
    auto shader = vertex("", {0x1 | 0x40});
    ASSERT_TRUE(shader);
    EXPECT_TRUE(shader->getCode().empty());
    EXPECT_EQ(deviceText(shader->getHandle()), "");
}

TEST(ShaderDeclaration, EachStreamListsItsRegistersInTableOrderThenTheEndToken) {
    const auto reg = [](DWORD r, DWORD type) { return D3DVSD_REG(r, type); };
    struct Case {
        std::vector<unsigned int> formats;
        ShaderWords tokens;
    };
    // Registers follow the order of the manager's table, not their numbers: in the second case
    // register 13 comes before register 3. Each format in the list opens a stream, numbered from
    // 0, and one end token closes the whole declaration. An empty list gives that token alone.
    const Case cases[] = {
        {{0x22441}, {D3DVSD_STREAM(0), reg(0, D3DVSDT_FLOAT3), reg(5, D3DVSDT_D3DCOLOR), reg(7, D3DVSDT_FLOAT2),
                        reg(8, D3DVSDT_FLOAT2), reg(9, D3DVSDT_FLOAT3), D3DVSD_END()}},
        {{0x4 | 0x20000000 | 0x10, 0x10000000 | 0x200000},
            {D3DVSD_STREAM(0), reg(0, D3DVSDT_FLOAT4), reg(13, D3DVSDT_D3DCOLOR), reg(3, D3DVSDT_FLOAT3),
                D3DVSD_STREAM(1), reg(1, D3DVSDT_FLOAT1), reg(10, D3DVSDT_FLOAT4), D3DVSD_END()}},
        {{}, {D3DVSD_END()}},
    };
    for (const Case& c : cases) {
        ShaderWords tokens;
        DX8ShaderManager::buildDeclaration(c.formats, tokens);
        EXPECT_EQ(tokens, c.tokens);
    }
}

TEST_F(ShaderManager, WithoutADeviceShadersHaveHandleZeroAndAreCounted) {
    // The device pointer stays set; clearing this flag is enough to make the manager work without
    // a device.
    mRenderer->pcRenderer = false;
    mDisk->add("Shaders/Glow.vso", kProgram);
    mDisk->add("Shaders/Tree/Billboard.pso", "");
    auto shader = vertex("Shaders/Glow");
    SmartPtr<DX8PixelShader> pixels(manager().createPixelShader("Shaders/Tree/Billboard"));
    ASSERT_TRUE(shader && pixels);
    EXPECT_EQ(shader->getHandle(), 0u);
    EXPECT_EQ(pixels->getHandle(), 0u);
    EXPECT_EQ(g_d3dVertexShaderCount, 1);
    EXPECT_EQ(g_d3dPixelShaderCount, 1);
}

TEST_F(ShaderManager, AChangedFileReloadsTheShaderAndDeletesTheReplacedDeviceShaderAfterwards) {
    mDisk->add("Shaders/Glow.vso", kProgram);
    mDisk->add("Shaders/Tree/Billboard.pso", "");
    auto shader = vertex("Shaders/Glow");
    SmartPtr<DX8PixelShader> pixels(manager().createPixelShader("Shaders/Tree/Billboard"));
    // Taken before the reload, because the same shader objects carry new handles afterwards.
    const std::uint32_t vertexHandle = shader->getHandle(), pixelHandle = pixels->getHandle();
    const std::string changed = "!!ARBvp1.0\nMOV result.position, vertex.attrib[1];\nEND\n";
    mDisk->add("Shaders/Glow.vso", changed);
    mDevice.clearLog();
    manager().onFileChange("shaders\\glow.VSO", 0);
    // A change to the source name reloads the pixel shader as well. The .txt name on the next line
    // must do nothing, which the exact log below proves.
    manager().onFileChange("Shaders/Tree/Billboard.ps", 0);
    manager().onFileChange("Shaders/Glow.txt", 0);
    const std::uint32_t vertexNew = shader->getHandle(), pixelNew = pixels->getHandle();
    // The new device shader is made before the old one is deleted, so the old handle stays valid
    // until its replacement exists.
    EXPECT_EQ(mDevice.log(),
        (Lines{"CreateVertexShader " + std::to_string(vertexNew), "DeleteVertexShader " + std::to_string(vertexHandle),
            "CreatePixelShader " + std::to_string(pixelNew), "DeletePixelShader " + std::to_string(pixelHandle)}));
    EXPECT_EQ(*shader->getHandlePtr(), vertexNew);
    EXPECT_EQ(codeText(*shader), changed);
    // A reload replaces the device shader within the same object, so the counters stay at 1.
    EXPECT_EQ(g_d3dVertexShaderCount, 1);
    EXPECT_EQ(g_d3dPixelShaderCount, 1);
}

TEST_F(ShaderManager, ShadersOutliveTheirManagerWithoutTheirDeviceShaders) {
    mDisk->add("Shaders/Glow.vso", kProgram);
    auto shader = vertex("Shaders/Glow");
    const std::uint32_t handle = shader->getHandle();
    // Destroying the manager deletes the device shader and lowers the counter, though the test
    // still holds the shader.
    mManager.reset();
    EXPECT_EQ(mDevice.log("DeleteVertexShader"), Lines{"DeleteVertexShader " + std::to_string(handle)});
    EXPECT_EQ(g_d3dVertexShaderCount, 0);
    // The late release must not delete the handle a second time or take the counter below 0.
    shader.reset();
    EXPECT_EQ(mDevice.log("DeleteVertexShader").size(), 1u);
    EXPECT_EQ(g_d3dVertexShaderCount, 0);
}

TEST(BuiltInPrograms, EveryTextIsAnArbProgramWithItsZeroByte) {
    for (const char* name : {"Shaders/SkinningShader2Bones.vso", "Shaders/SkinningShadowGen.vso", "Shaders/Sprite.vso",
             "Shaders/SpriteLighting.vso", "Shaders/SpriteUVRot.vso", "Shaders/SpriteUVRotLighting.vso",
             "Shaders/SpriteFog.vso", "Shaders/FlareShader.vso", "Shaders/Tree/Sprite.vso",
             "Shaders/Tree/SpriteFog.vso", "Shaders/Tree/Billboard.pso"})
        for (bool inProgramFog : {false, true}) {
            SCOPED_TRACE(name);
            const char* text = builtInProgram(name, inProgramFog);
            ASSERT_TRUE(text);
            const std::string program = text;
            // With a start position of 0, rfind matches only at the beginning, so a result of 0
            // means the text has this prefix.
            EXPECT_EQ(program.rfind(std::string(name).ends_with(".pso") ? "!!ARBfp1.0\n" : "!!ARBvp1.0\n", 0), 0u);
            EXPECT_TRUE(program.ends_with("\nEND\n"));
        }
    EXPECT_EQ(std::string(builtInProgram("shaders\\spritelighting.VSO", false)),
        "!!ARBvp1.0\nATTRIB v0 = vertex.attrib[0];\nOUTPUT oPos = result.position;\nMOV oPos, v0;\nEND\n");
    // A name without a built-in text gives null, which is why the tests with Shaders/Glow see the
    // bytes of their file.
    EXPECT_FALSE(builtInProgram("Shaders/Glow.vso", false));
}

}  // namespace
