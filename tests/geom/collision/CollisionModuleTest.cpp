// The collision module's classes: their names and ids, and what each answers when made by id.
#include "core/ClassManager.h"
#include "geom/api/ICollision.h"
#include "geom/api/GeomModules.h"
#include "io/api/IStreamPersist.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace quor::tal2::geom {
namespace {

// Takes the module through its life as a class server: it is asked for its class and singleton
// lists, started and closed, then registered with a fresh ClassManager that creates each listed
// class by name. Every object made is asked for the interfaces it must answer and those it must
// refuse, and then for its class id and dirty state. The expected table is matched to the class
// list by index, so the order in which the module lists its classes is part of what is checked.
// The module is unregistered again at the end.
TEST(CollisionModule, RegistersTheCollisionClassesWithWhatTheyAnswer) {
    SmartPtr<IModule> module(newCollisionModule());
    std::vector<ClassRegInfo> classes;
    module->getClassList(classes);
    std::vector<SingletonRegInfo> singletons;
    module->getSingletonList(singletons);
    EXPECT_TRUE(singletons.empty());
    EXPECT_TRUE(module->init());
    EXPECT_TRUE(module->close());

    const struct {
        unsigned int id;
        const char* name;
        std::vector<unsigned int> answers, refuses;
    } expected[] = {
        {CID_SimpleCollisionMesh, "quor.tal2.geom.CollisionMesh.Simple",
            {IID_IVectorCollider, IID_ICollisionMesh, io::IID_IStreamPersist, IID_IPersist}, {IID_IGridCollisionMesh}},
        {CID_GridCollisionMesh, "quor.tal2.geom.CollisionMesh.Grid",
            {IID_IVectorCollider, IID_IGridCollisionMesh, io::IID_IStreamPersist}, {IID_IPersist, IID_ICollisionMesh}},
        {CID_PortalMesh, "quor.tal2.geom.PortalMesh.standard",
            {IID_IPortalMesh, IID_IPortalCollider, io::IID_IStreamPersist, IID_IPersist}, {IID_IVectorCollider}},
    };
    // The loop below uses one index for both lists, so a differing count has to end the test here.
    ASSERT_EQ(classes.size(), std::size(expected));
    SmartPtr<ClassManager> registry(new ClassManager());
    tarvos::test::ScopedSlot<IClassManager*> slot(classManager, registry);
    registry->registerServer(module);
    for (std::size_t i = 0; i < classes.size(); ++i) {
        EXPECT_EQ(classes[i].classId, expected[i].id);
        EXPECT_EQ(classes[i].name, expected[i].name);
        SmartPtr<IBase> object(registry->createInstance(expected[i].name, IID_IBase, nullptr));
        ASSERT_NE(object, nullptr) << expected[i].name;
        for (unsigned int iid : expected[i].answers)
            EXPECT_NE(object->queryInterface(iid), nullptr) << expected[i].name << " " << iid;
        for (unsigned int iid : expected[i].refuses)
            EXPECT_EQ(object->queryInterface(iid), nullptr) << expected[i].name << " " << iid;
        // Each row names this interface among its answers, so the cast holds for all of them. An
        // object just made, with nothing loaded, already calls itself dirty.
        auto* persist = static_cast<io::IStreamPersist*>(object->queryInterface(io::IID_IStreamPersist));
        EXPECT_EQ(persist->getClassID(), expected[i].id);
        EXPECT_TRUE(persist->isDirty());
    }
    registry->unregisterServer(module);
}

}  // namespace
}  // namespace quor::tal2::geom
