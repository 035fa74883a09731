// The demo level's sky script: run after its parts' script, it builds the sky box and two cloud layers from
// the generated meshes, binds the sun's lens flare, and the sky saves it back unchanged.
#include "tests/tools/demo/DemoRootFixture.h"

#include "fx/sky/client/CloudLayer.h"
#include "fx/sky/client/Sky.h"
#include "fx/visual/client/VisualCommands.h"
#include "io/file/HostFiles.h"
#include "tests/support/ScopedBindings.h"

namespace tarvos::test {
namespace {

class DemoSkyTest : public DemoRootFixture {
protected:
    quor::tal2::fx::Sky sky;
    ScopedSlot<quor::tal2::fx::ISky*> mSkySlot{quor::tal2::fx::mySky, &sky};
    ScopedBindings mCommands{quor::tal2::fx::visualCommands().objects()};
};

TEST_F(DemoSkyTest, TheLevelsSkyScriptBuildsTheSkyAndSavesBackUnchanged) {
    ASSERT_TRUE(mountMod("mods/TARVOS/"));
    EXPECT_TRUE(run("Tarvos/Levels/demo/SkyMeshes.con").empty());
    EXPECT_TRUE(run("Tarvos/Levels/demo/Sky.con").empty());
    EXPECT_NE(sky.skyBox(), nullptr);
    ASSERT_EQ(sky.getNClouds(), 2);
    for (const quor::tal2::fx::CloudLayer* layer = sky.firstCloud(); layer; layer = layer->next())
        EXPECT_NE(layer->getGeometry(), nullptr) << layer->getName();
    // The faces name the mod's generated textures (loaded where a texture manager exists).
    for (const auto& [face, name] : sky.faceTextureNames())
        EXPECT_TRUE(std::filesystem::exists(mRoot.path() / "Mods/TARVOS" / name)) << face << " " << name;
    EXPECT_EQ(sky.getSunLightDirectionVec(), quor::tal2::Vec3(0.4f, 0.35f, 0.85f));
    // The sun is the lens flare the meshes' script placed under the name "sun".
    ASSERT_NE(sky.sun(), nullptr);
    EXPECT_EQ(sky.sun()->getName(), "sun");

    const auto saved = quor::tal2::io::GamePath::confine("sky_again.con");
    ASSERT_TRUE(saved);
    ASSERT_TRUE(sky.saveAll(*saved));
    std::string written, source;
    ASSERT_TRUE(quor::tal2::io::readHostFile((mRoot.path() / "sky_again.con").string(), written));
    ASSERT_TRUE(quor::tal2::io::readHostFile(std::string(TARVOS_DEMO_SOURCES) +
                                                 "/Mods/TARVOS/Archives/Tarvos/Levels/demo.tpa/Sky.con",
        source));
    EXPECT_EQ(written, source);
}

}  // namespace
}  // namespace tarvos::test
