// The geometry drawing module: the classes of the renderers and shader builders, the tree renderer
// singleton, the drawing's commands, and the drawers it installs at init and takes out at close.
#include "core/ConsoleObjects.h"
#include "geom/api/IPatchShaderBuilder.h"
#include "geom/api/IStandardMeshTemplate.h"
#include "geom/api/ITree.h"
#include "geom/api/GeomModules.h"
#include "geom/base/GeometryDrawers.h"
#include "geom/draw/DrawCommands.h"
#include "geom/terrain/patchdraw/PatchWaterCommands.h"

#include <gtest/gtest.h>

namespace quor::tal2::geom {
namespace {

TEST(DrawModule, InstallsTheDrawersWhileItRunsWithItsClassesAndCommands) {
    SmartPtr<IModule> module(newDrawModule());
    std::vector<ClassRegInfo> classes;
    module->getClassList(classes);
    std::vector<unsigned int> ids;
    for (const ClassRegInfo& info : classes)
        ids.push_back(info.classId);
    EXPECT_EQ(ids, (std::vector<unsigned int>{CID_TreeRenderer, CID_StandardMeshRenderer, CID_StandardMeshShaderBuilder,
                       CID_PatchShaderBuilder}));
    std::vector<SingletonRegInfo> singletons;
    module->getSingletonList(singletons);
    ASSERT_EQ(singletons.size(), 1u);
    EXPECT_EQ(singletons[0].name, "TreeRenderer");

    EXPECT_EQ(meshDrawer, nullptr);
    const std::size_t before = mainConsoleObjects.getConsoleObjects().size();
    ASSERT_TRUE(module->init());
    const auto drawers = [] {
        return std::vector<const void*>{meshDrawer, particleSystemDrawer, simpleGeomDrawer, patchTerrainDrawer};
    };
    for (const void* drawer : drawers())
        EXPECT_NE(drawer, nullptr);
    // The shader commands and StandardMesh.lightmapEnable, then the Water commands.
    const ConsoleObjectList& all = mainConsoleObjects.getConsoleObjects();
    ASSERT_EQ(all.size(), before + drawCommands().objects().size() + patchWaterCommands().objects().size());
    EXPECT_EQ(all[before], drawCommands().objects().front());
    EXPECT_EQ(all.back(), patchWaterCommands().objects().back());
    ASSERT_TRUE(module->close());
    for (const void* drawer : drawers())
        EXPECT_EQ(drawer, nullptr);
}

}  // namespace
}  // namespace quor::tal2::geom
