#include "tools/ToolModule.h"

#include "core/ClassManager.h"
#include "core/SmartItf.h"
#include "tools/api/ILexicon.h"

#include <gtest/gtest.h>

namespace quor::tal2::tool {
namespace {

// The lexicon class is made by id and by name once the module is registered.
TEST(ToolModule, RegistersTheLexiconClass) {
    SmartPtr<IClassManager> classes(new ClassManager());
    SmartPtr<Module> module(new Module());
    EXPECT_EQ(classes->createInstance(CID_ExcelLexicon, IID_ILexicon, nullptr), nullptr);
    classes->registerServer(module);
    EXPECT_TRUE(module->init());

    SmartPtr<IBase> byId(classes->createInstance(CID_ExcelLexicon, IID_ILexicon, nullptr));
    ASSERT_NE(byId.get(), nullptr);
    EXPECT_EQ(byId->queryInterface(IID_ILexicon), byId.get());
    SmartPtr<IBase> byName(classes->createInstance("quor.tal2.tool.Lexicon.Excel", IID_ILexicon, nullptr));
    EXPECT_NE(byName.get(), nullptr);
    EXPECT_EQ(classes->createInstance(CID_ExcelLexicon, IID_ILexicon, byId.get()), nullptr);  // no aggregation
    EXPECT_EQ(classes->createInstance(CID_ExcelLexicon, 12345, nullptr), nullptr);
    EXPECT_TRUE(module->close());
}

}  // namespace
}  // namespace quor::tal2::tool
