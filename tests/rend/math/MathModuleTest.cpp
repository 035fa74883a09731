// The maths area's module: no classes or singletons, the console's names of the vector types once it starts,
// and the module's interfaces without a reference added.
#include "core/ConsoleManager.h"
#include "core/SmartPtr.h"
#include "core/Vector.h"
#include "rend/api/RendModules.h"
#include "tests/support/ModuleLists.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

using namespace quor::tal2;

TEST(MathModule, StartingNamesTheVectorTypesForTheConsole) {
    SmartPtr<IModule> module;
    module.reset(rend::newMathModule());
    EXPECT_TRUE(test::classIdsOf(*module).empty());
    EXPECT_TRUE(test::singletonNamesOf(*module).empty());

    ASSERT_TRUE(module->init());
    EXPECT_STREQ(console::manager->getNameForType(typeid(Vec2).name()), "vec2");
    EXPECT_STREQ(console::manager->getNameForType(typeid(Vec3).name()), "vec3");
    EXPECT_STREQ(console::manager->getNameForType(typeid(Vec4).name()), "vec4");
    EXPECT_EQ(console::manager->getNameForType("no such type"), nullptr);
    EXPECT_TRUE(module->close());
}

TEST(MathModule, AnswersItsModuleInterfacesWithoutAReference) {
    SmartPtr<IModule> module;
    module.reset(rend::newMathModule());
    for (unsigned int iid : {IID_IBase, IID_IModule, IID_IClassServer})
        EXPECT_NE(module->queryInterface(iid), nullptr) << iid;
    EXPECT_EQ(module->queryInterface(500000), nullptr);
    EXPECT_EQ(module->addRef(), 2) << "the queries added no reference";
    EXPECT_EQ(module->release(), 1);
}

}  // namespace
