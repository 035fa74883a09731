// A cube fill asked to save its faces hands each to the texture manager under "ctexface<i>.tga", as a memory
// texture of the texture module's class; the null renderer makes no half-vector cube, silently.
#include "rend/api/CubeMaps.h"
#include "rend/api/ITextureCube.h"
#include "rend/nulld/NullDRenderer.h"
#include "rend/api/RendModules.h"
#include "tests/fakes/FakeClasses.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::tal2;
using namespace quor::tal2::rend;

TEST(CubeMapSaveTest, SavedFacesAreWrittenUnderTheirNames) {
    SmartPtr<IModule> module(newTextureModule());
    // The memory texture that carries each face is made through the class list, so the module's
    // own classes are handed to the fake first.
    std::vector<ClassRegInfo> rows;
    module->getClassList(rows);
    SmartPtr<FakeClasses> classes(new FakeClasses(rows));
    SmartPtr<FakeRenderer> fake(new FakeRenderer());
    // calcCubeMap is passed neither the renderer nor the texture manager, so both slots are filled
    // before it runs. Each slot is declared after its object and so is put back before the object
    // goes.
    ScopedSlot<IRenderer*> rendererSlot{renderer, fake.get()};
    SmartPtr<FakeTextureManager> textures(new FakeTextureManager());
    ScopedSlot<ITextureManager*> texturesSlot{textureManager, textures.get()};
    SmartPtr<ITextureCube> cube(fake->createTextureCube(2, 1, TF_ARGB_8888, 0, ""));
    Vec3 light(0, 0, 1);
    ASSERT_TRUE(calcCubeMap(cube.get(), 2, light, true, CMLTHalfVector));
    std::vector<std::string> saves;
    // Only the save calls are kept, in the order they came, so the faces must be saved from 0 to
    // 5, once each.
    for (const std::string& call : textures->calls)
        if (call.rfind("save ", 0) == 0)
            saves.push_back(call);
    EXPECT_EQ(saves, (std::vector<std::string>{"save ctexface0.tga", "save ctexface1.tga", "save ctexface2.tga",
                         "save ctexface3.tga", "save ctexface4.tga", "save ctexface5.tga"}));
}

TEST(CubeMapSaveTest, TheNullRendererGivesNoHalfVectorCubeAndNoMessage) {
    SmartPtr<NullDRenderer> none(new NullDRenderer());
    ScopedSlot<IRenderer*> rendererSlot{renderer, none.get()};
    DebugCapture capture;
    Vec3 light(0, 1, 0);
    // Giving no cube is how this renderer answers, not an error, so the null result must come
    // without a message. The capture is in place before the call so that it can see one.
    EXPECT_EQ(makeNormalizedHalfVectorCubeMap(64, TF_ARGB_8888, light, false), nullptr);
    EXPECT_TRUE(capture.errors().empty()) << ::testing::PrintToString(capture.errors());
}

}  // namespace
}  // namespace tarvos::test
