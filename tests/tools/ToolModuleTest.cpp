/*
 * Checks which classes and singletons the two tool modules offer. Each test makes its own class
 * manager, registers a module with it as a server and then creates instances by class id or by
 * name. Requests that cannot be met, such as a foreign interface id or an outer object, have to
 * give null.
 */
#include "tools/api/ToolModules.h"

#include "core/ClassManager.h"
#include "core/SmartItf.h"
#include "tools/api/ILexicon.h"
#include "tools/api/IToolBenchmark.h"

#include <gtest/gtest.h>

namespace quor::tal2::tool {
namespace {

// The lexicon class is made by id and by name once the module is registered.
TEST(ToolModule, RegistersTheLexiconClass) {
    SmartPtr<IClassManager> classes(new ClassManager());
    SmartPtr<IModule> module(newToolModule());
    // Asked before the module is registered, so the success further down must come from
    // registerServer.
    EXPECT_EQ(classes->createInstance(CID_ExcelLexicon, IID_ILexicon, nullptr), nullptr);
    classes->registerServer(module);
    EXPECT_TRUE(module->init());

    SmartPtr<IBase> byId(classes->createInstance(CID_ExcelLexicon, IID_ILexicon, nullptr));
    // An ASSERT, since the pointer is dereferenced next.
    ASSERT_NE(byId.get(), nullptr);
    EXPECT_EQ(byId->queryInterface(IID_ILexicon), byId.get());
    SmartPtr<IBase> byName(classes->createInstance("quor.tal2.tool.Lexicon.Excel", IID_ILexicon, nullptr));
    EXPECT_NE(byName.get(), nullptr);
    EXPECT_EQ(classes->createInstance(CID_ExcelLexicon, IID_ILexicon, byId.get()), nullptr);  // no aggregation
    // The class id is known here, so the null comes from the interface id alone.
    EXPECT_EQ(classes->createInstance(CID_ExcelLexicon, 12345, nullptr), nullptr);
    EXPECT_TRUE(module->close());
}

// The benchmark's class and singleton come from its own module, which the game has and the server not.
TEST(ToolModule, TheBenchmarkIsAClassOfItsModuleAndASingletonOfTheGame) {
    SmartPtr<IClassManager> classes(new ClassManager());
    SmartPtr<IModule> module(newToolBenchmarkModule());
    classes->registerServer(module);
    SmartPtr<IBase> byName(classes->createInstance("quor.tal2.tool.Benchmark", IID_ITool, nullptr));
    ASSERT_NE(byName.get(), nullptr);
    SmartPtr<IBase> made(classes->createInstance(CID_ToolBenchmark, IID_IToolBenchmark, nullptr));
    ASSERT_NE(made.get(), nullptr);
    auto* benchmark = static_cast<IToolBenchmark*>(made->queryInterface(IID_IToolBenchmark));
    EXPECT_EQ(benchmark->getClassID(), CID_ToolBenchmark);
    // The cast up to ITool makes this a comparison with the address of that base within the same
    // object.
    EXPECT_EQ(made->queryInterface(IID_ITool), static_cast<ITool*>(benchmark));
    EXPECT_EQ(classes->createInstance(CID_ToolBenchmark, IID_ILexicon, nullptr), nullptr);
    EXPECT_EQ(classes->createInstance(CID_ToolBenchmark, IID_ITool, made.get()), nullptr);

    std::vector<SingletonRegInfo> singletons;
    // The tool module has to leave the list empty; the same vector then goes to the benchmark's
    // module, so the size of 1 counts that module's entry alone.
    SmartPtr<IModule>(newToolModule())->getSingletonList(singletons);
    EXPECT_TRUE(singletons.empty());
    module->getSingletonList(singletons);
    ASSERT_EQ(singletons.size(), 1u);
    EXPECT_EQ(singletons[0].name, "ToolBenchmark");
    // The entry refers to the global toolBenchmark pointer itself, not to a copy of its value.
    EXPECT_EQ(singletons[0].slot.address(), &toolBenchmark);
    EXPECT_EQ(singletons[0].iid, IID_IToolBenchmark);
    EXPECT_EQ(singletons[0].classId, CID_ToolBenchmark);
}

}  // namespace
}  // namespace quor::tal2::tool
