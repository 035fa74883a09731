// The render module's console commands: the rows against their data file, the text forms of their
// arguments and results, refusals of text that does not read, the static commands without their
// singletons, the texture list, and the render-state id texts.
#include "tests/support/BindingDump.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

#include "core/ConsoleObject.h"
#include "core/ConsoleObjects.h"
#include "core/ProfilerGraph.h"
#include "rend/api/IDebugRenderers.h"
#include "rend/api/IOverlayTexture.h"
#include "rend/api/IRenderStates.h"
#include "rend/RendCommands.h"
#include "rend/api/ITextureConverter.h"
#include "rend/api/ITextureDebugInfo.h"
#include "rend/api/RendModules.h"
#include "rend/dx8/PCDX8Renderer.h"
#include "rend/nulld/NullDRenderer.h"
#include "rend/shader/ShaderManager.h"
#include "rend/states/StateTypes.h"
#include "rend/texture/TextureManager.h"
#include "tests/fakes/FakeClasses.h"
#include "tests/fakes/FakeRenderer.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace tarvos::test {
namespace {

using namespace quor::tal2;
using namespace quor::tal2::rend;
using Lines = std::vector<std::string>;

// The included file supplies the string literal that initialises this constant, so its text is the
// exact dump expected.
constexpr const char* kRows =
#include "tests/rend/module/RendCommandRows.inc"
    ;

TEST(RendCommandRows, TheRegisteredRowsAreTheFilesRowsInOrder) {
    std::string expected(kRows);
    // The whole dump is compared as one string, so a changed, added or reordered command also
    // needs its row in the data file changed, and the count below when the number differs.
    EXPECT_EQ(dumpBindings(rendCommands()), expected);
    EXPECT_EQ(rendCommands().size(), 39u);
}

TEST(RendCommandRows, TheModuleRegistersThemAndFillsTheDrawerSlotsWhileItRuns) {
    // The slot starts out null, so finding it filled after init shows that the module did it.
    ScopedSlot<IRenderStates*> statesSlot{renderStates, nullptr};
    SmartPtr<IModule> module(newRendModule());
    ASSERT_TRUE(module->init());
    // The render setup readies the stack once the renderer runs: it must be in its slot before.
    EXPECT_NE(renderStates, nullptr);
    // The first command stands for the whole list: registered once while the module runs, and not
    // at all after it closes.
    EXPECT_EQ(timesRegistered(rendCommands().front()), 1);
    EXPECT_NE(debugRenderers, nullptr);
    EXPECT_NE(makeOverlayTexture, nullptr);
    EXPECT_NE(getProfilerGraphFactory(), nullptr);
    ASSERT_TRUE(module->close());
    EXPECT_EQ(timesRegistered(rendCommands().front()), 0);
    EXPECT_EQ(debugRenderers, nullptr);
    EXPECT_EQ(makeOverlayTexture, nullptr);
    EXPECT_EQ(getProfilerBlockGraphFactory(), nullptr);
    EXPECT_EQ(renderStates, nullptr);
}

// Gives each test its own command registry with a null renderer and real texture and shader
// managers in the global slots. The order of the members matters: every slot takes its pointer
// from the SmartPtr declared just before it, and because members are destroyed in reverse, each
// slot goes before the object it points to.
class RendCommandsTest : public ::testing::Test {
protected:
    RendCommandsTest() { mRegistry.registerConsoleObjects(rendCommands()); }

    ConsoleObject* find(const char* object, const char* member) { return mRegistry.getConsoleObject(object, member); }
    // Executes a command with text arguments and returns its result text, keeping the error text
    // in mLastError until the next run. A command that is not found fails the test and yields
    // "(none)" with an empty error, so the test can go on without a null pointer being used.
    std::string run(const char* object, const char* member, std::vector<std::string> args = {}) {
        ConsoleObject* binding = find(object, member);
        EXPECT_NE(binding, nullptr) << object << "." << member;
        const std::string result = binding ? binding->execute(args.data(), static_cast<int>(args.size())) : "(none)";
        mLastError = binding ? binding->getExecuteError() : std::string();
        return result;
    }

    std::string mLastError;  // of the last run

    ConsoleObjects mRegistry;
    SmartPtr<NullDRenderer> mRenderer{new NullDRenderer()};
    ScopedSlot<IRenderer*> mRendererSlot{renderer, mRenderer.get()};
    SmartPtr<TextureManager> mTextures{new TextureManager()};
    ScopedSlot<ITextureManager*> mTexturesSlot{textureManager, mTextures.get()};
    SmartPtr<ShaderManager> mShaders{new ShaderManager()};
    ScopedSlot<IShaderManager*> mShadersSlot{shaderManager, mShaders.get()};
    DebugCapture mDebug;
};

// One awkward value per property, set and read back through the console.
TEST_F(RendCommandsTest, EveryPropertyReadsBackWhatItWasSet) {
    // Values come back in the console's own form: a behaviour in its proper spelling whatever the
    // case typed, and a float with six significant digits, so 1234.5678 reads as 1234.57.
    // 4294967295 is the largest 32-bit unsigned value and must not turn negative on the way. The
    // second drawEnable row puts back the 1 that the check after the loop reads.
    const struct {
        const char *object, *property, *value, *readBack;
    } cases[] = {
        {"renderer", "deviceBehaviour", "dbmpuredevice", "DBMPureDevice"},
        {"renderer", "hWProgramableTransformEnabled", "0", "0"},
        {"renderer", "globalLodPercent", "0.125", "0.125"},
        {"renderer", "globalLodRadius", "1234.5678", "1234.57"},
        {"renderer", "globalLodRadiusScaleFactor", "1e-07", "1e-07"},
        {"renderer", "drawEnable", "0", "0"},
        {"renderer", "drawEnable", "1", "1"},
        {"textureManager", "skipMipmaps", "4294967295", "4294967295"},
        {"textureManager", "mipmaps", "0", "0"},
        {"shaderManager", "disableStandardMeshShader", "1", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.object) + "." + c.property);
        EXPECT_EQ(run(c.object, c.property, {c.value}), "") << "a write returns nothing";
        EXPECT_EQ(run(c.object, c.property), c.readBack);
    }
    EXPECT_EQ(run("Renderer", "getDrawEnable"), "1") << "the get form of a property";
}

TEST_F(RendCommandsTest, ArgumentsThatDoNotReadWholeRefuseTheCommand) {
    // Stores a good vector first, so the end of the test can show that the refused texts did not
    // change it.
    run("ShaderManager", "setVectorParam", {"glow", "1/2/3/4"});
    const struct {
        const char *object, *command;
        std::vector<std::string> args;
    } refused[] = {
        {"renderer", "globalLodRadius", {"12abc"}},
        {"textureManager", "skipMipmaps", {"12abc"}},
        {"textureManager", "skipMipmaps", {"-1"}},
        {"renderer", "drawEnable", {"yes"}},
        {"ShaderManager", "setVectorParam", {"glow", "1 2 3 4"}},
        {"ShaderManager", "setVectorParam", {"glow", "   "}},
        {"ShaderManager", "setIntegerParam", {"count", "7.5"}},
    };
    // Known values to compare with afterwards: a "12abc" taken as 12 would show as a change.
    mRenderer->setGlobalLodRadius(5.0f);
    mTextures->setSkipMipmaps(2);
    for (const auto& r : refused) {
        run(r.object, r.command, r.args);
        // The message gives the number of the offending argument, counted from 1. The bad text is
        // the last argument in every row, so its number equals the argument count: 1 for a
        // property, 2 for setVectorParam.
        EXPECT_EQ(mLastError.rfind("Wrong argument " + std::to_string(r.args.size()) + ": ", 0), 0u)
            << r.command << " " << r.args.back() << ": " << mLastError;
    }
    EXPECT_EQ(mRenderer->getGlobalLodRadius(), 5.0f);
    EXPECT_EQ(mTextures->getSkipMipmaps(), 2u);
    EXPECT_TRUE(mRenderer->getDrawEnable());
    EXPECT_EQ(run("ShaderManager", "getVectorParam", {"glow"}), "1/2/3/4");
    // The only attempt to set "count" was refused, so it still reads as 0.
    EXPECT_EQ(run("ShaderManager", "getIntegerParam", {"count"}), "0");
}

TEST_F(RendCommandsTest, VectorParametersReadAnyOneSeparator) {
    // Spaces may surround a separator or the whole text, but cannot replace the separator: "1 2 3
    // 4" is refused in the test above.
    for (const char* text : {"1/2/3/4", "1,2,3,4", "1 / 2 / 3 / 4", " 1/2/3/4 "}) {
        // Zeroed before each text; otherwise a refused text would pass by leaving the previous
        // 1/2/3/4 in place.
        run("ShaderManager", "setVectorParam", {"glow", "0/0/0/0"});
        run("ShaderManager", "setVectorParam", {"glow", text});
        EXPECT_EQ(run("ShaderManager", "getVectorParam", {"glow"}), "1/2/3/4") << text;
    }
    run("ShaderManager", "setFloatParam", {"haze", "0.333333333"});
    EXPECT_EQ(run("ShaderManager", "getFloatParam", {"haze"}), "0.333333");
    run("ShaderManager", "setIntegerParam", {"count", "-12"});
    EXPECT_EQ(run("ShaderManager", "getIntegerParam", {"count"}), "-12");
    // Only the console's text is shortened to six digits; the manager holds the value at full
    // float precision.
    EXPECT_EQ(mShaders->getFloatParam(mShaders->getParamHandle("haze")), 0.333333333f);
}

TEST_F(RendCommandsTest, StaticCommandsWithoutTheirSingletonRefuseWithAnError) {
    // These cover the fixture's own managers, so the commands find empty slots.
    ScopedSlot<IShaderManager*> noShaders{shaderManager, nullptr};
    ScopedSlot<ITextureManager*> noTextures{textureManager, nullptr};
    run("ShaderManager", "setFloatParam", {"haze", "1"});
    // The read still returns a text, "0", besides writing its error.
    EXPECT_EQ(run("ShaderManager", "getFloatParam", {"haze"}), "0");
    run("TextureManager", "alternativePath", {"mods/extra"});
    EXPECT_EQ(mDebug.errors(), (Lines{"ShaderManager.setFloatParam: there is no shader manager",
                                   "ShaderManager.getFloatParam: there is no shader manager",
                                   "TextureManager.alternativePath: there is no texture manager"}));
    // A lookup depends on the slot at that moment: the same registry finds these commands in the
    // other tests, where the managers are present.
    EXPECT_EQ(find("shaderManager", "unloadAll"), nullptr) << "the singleton's own commands are inactive";
    EXPECT_EQ(find("textureManager", "mipmaps"), nullptr);
}

TEST_F(RendCommandsTest, AlternativePathAddsToThePathsLikeAddAlternativePath) {
    mTextures->setAlternativePathLocked(false);  // as while a level's Init.con runs
    run("textureManager", "addAlternativePath", {"mods/one"});
    run("TextureManager", "alternativePath", {"mods/two"});
    Lines paths;
    for (const io::GamePath& path : mTextures->getAlternativePath())
        paths.push_back(path.str());
    // Stops the test here if an addition failed, since the next line reads the second entry.
    ASSERT_EQ(paths.size(), 2u);
    // The expected text goes through confine as well, so the comparison does not depend on the
    // form in which a path is kept.
    EXPECT_EQ(io::GamePath::confine("mods/two")->str(), paths[1]);
    run("TextureManager", "alternativePath", {"../../etc"});
    EXPECT_EQ(mTextures->getAlternativePath().size(), 2u) << "a path out of the game's folders is refused";
    EXPECT_FALSE(mLastError.empty());
}

TEST_F(RendCommandsTest, MipmapFilterTakesAClassByItsLastWordAndReadsAsNothing) {
    // The texture module's class rows feed the fake class list, through which the command turns a
    // filter's name into an object. The list has to outlive the commands run below.
    SmartPtr<IModule> module(newTextureModule());
    std::vector<ClassRegInfo> rows;
    module->getClassList(rows);
    SmartPtr<FakeClasses> classes(new FakeClasses(rows));
    IScaleFilter* before = mTextures->getMipmapFilter();
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(run("textureManager", "mipmapFilter"), "");
    run("textureManager", "mipmapFilter", {"AverageMipmap"});
    IScaleFilter* made = mTextures->getMipmapFilter();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, before) << "a new filter";
    EXPECT_EQ(made->getClassID(), CID_AverageMipmapScaleFilter);
    // The manager holds the only reference.
    EXPECT_EQ(made->addRef(), 2);
    made->release();
    run("textureManager", "mipmapFilter", {"NoSuchFilter"});
    // An unknown class name clears the filter; the one set before does not stay.
    EXPECT_EQ(mTextures->getMipmapFilter(), nullptr);
}

TEST_F(RendCommandsTest, TheTextureListIsActiveOnlyWhenTheRendererKeepsOne) {
    for (const char* command : {"print", "skipMipmap", "printNames", "printLoaded"})
        EXPECT_EQ(find("textureList", command), nullptr) << "null renderer: " << command;
    // With a renderer that keeps no list this call must simply return, even for a null texture.
    addTextureDebuggerList(nullptr);
    {
        // The inner scope ends the use of this renderer before the listing one is put in the slot.
        SmartPtr<PCDX8Renderer> device(new PCDX8Renderer());
        ScopedSlot<IRenderer*> slot{renderer, device.get()};
        EXPECT_EQ(find("textureList", "printNames"), nullptr) << "the Direct3D 8 renderer keeps none";
    }
    SmartPtr<FakeRenderer> listing(new FakeRenderer());
    SmartPtr<FakeTextureList> list(new FakeTextureList());
    // The fake needs both settings: pcRenderer gives it a Direct3D 8 side, and textureList is the
    // list that side hands out.
    listing->pcRenderer = true;
    listing->textureList = list.get();
    ScopedSlot<IRenderer*> slot{renderer, listing.get()};
    run("textureList", "skipMipmap", {"sky", "1", "2"});
    run("textureList", "printNames");
    run("textureList", "print", {"sky"});
    run("textureList", "printLoaded");
    SmartPtr<FakeTexture> wall(new FakeTexture("wall"));
    addTextureDebuggerList(wall.get());
    // One list records everything in order, the console commands as well as the texture added
    // directly from code.
    EXPECT_EQ(list->calls, (Lines{"skipMipmap sky 1 2", "printNames", "print sky", "printLoaded", "addTexture wall"}));
}

TEST(RenderStateText, IdsWithoutANameAreUnknownAndEveryNameIsItsOwn) {
    auto text = [](unsigned int id) {
        std::ostringstream out;
        out << State(id);
        return out.str();
    };
    EXPECT_EQ(text(52), "SLight");
    EXPECT_EQ(text(60), "SLightEnable");
    // 53 follows a named id but has no name itself; such ids give a text containing the number, so
    // they can still be told apart.
    EXPECT_EQ(text(53), "Unknown State 53");
    EXPECT_EQ(text(200), "Unknown State 200");
    EXPECT_EQ(text(39), "SPixelFogMode");
    EXPECT_EQ(text(127), "SLineAntialiasingEnable");
    // insert reports false for a text already in the set, so two ids sharing a name fail here. Ids
    // without a name are skipped.
    std::set<std::string> names;
    for (unsigned int id = 0; id < 128; ++id)
        if (text(id).rfind("Unknown State ", 0) != 0)
            EXPECT_TRUE(names.insert(text(id)).second) << id;
}

}  // namespace
}  // namespace tarvos::test
