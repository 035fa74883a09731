// The geometry template registry: names without regard to case, the active template, the used marks, the
// type:text form, the script each template came from, the templates written back, and the geometries it
// can keep. Its template kinds are the fake ones (FakeMesh answers IStringInit, FakeShape nothing more).
#include "geom/base/GeometryTemplateManager.h"

#include "core/ClassManager.h"
#include "geom/api/GeomModules.h"
#include "io/file/MemStream.h"
#include "tests/fakes/FakeConsole.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/support/RefCount.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace quor::tal2::geom {
namespace {

using tarvos::test::FakeConsole;
using tarvos::test::FakeGeometry;
using tarvos::test::FakeMeshTemplate;
using tarvos::test::refCount;
using tarvos::test::ScopedSlot;

class GeometryTemplateManagerTest : public ::testing::Test {
protected:
    GeometryTemplateManagerTest() {
        mRegistry->registerServer(SmartPtr<IClassServer>(newBaseModule()));
        mRegistry->registerServer(SmartPtr<IClassServer>(new tarvos::test::FakeGeometryClasses()));
        mManager.reset(static_cast<GeometryTemplateManager*>(static_cast<IGeometryTemplateManager*>(
            classManager->createInstance(CID_GeometryTemplateManager, IID_IGeometryTemplateManager, nullptr))));
    }

    std::vector<std::string> usedNames() {
        std::vector<std::string> names;
        for (IGeometryTemplate* used : mManager->getAllUsedTemplates())
            names.push_back(used->getName());
        return names;
    }
    std::string script() {
        io::MemStream stream;
        EXPECT_TRUE(mManager->makeScript(static_cast<io::IMemStream*>(&stream)));
        return std::string(reinterpret_cast<const char*>(stream.getPtr()), stream.getSize());
    }

    SmartPtr<IClassManager> mRegistry{new ClassManager()};
    ScopedSlot<IClassManager*> mRegistrySlot{classManager, mRegistry};
    FakeConsole mConsole;
    ScopedSlot<io::Console*> mConsoleSlot{io::mainConsole, &mConsole};
    SmartPtr<GeometryTemplateManager> mManager;
};

TEST_F(GeometryTemplateManagerTest, NamesAreUniqueWithoutRegardToCase) {
    ASSERT_NE(mManager, nullptr);
    IGeometryTemplate* tank = mManager->createTemplate("FakeMesh", "Tank");
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->getName(), "Tank");
    EXPECT_EQ(mManager->getActive(), tank);
    EXPECT_EQ(mManager->createTemplate("fakemesh", "tank"), nullptr);  // the type word ignores case too
    EXPECT_EQ(mManager->getActive(), nullptr);
    EXPECT_EQ(mManager->createTemplate("Cube", "box"), nullptr);  // no such type: nothing changes
    EXPECT_EQ(mManager->createTemplate(0x12345, "box"), nullptr);
    EXPECT_EQ(mManager->getTemplate("TANK"), tank);
    EXPECT_EQ(mManager->getTemplate("box"), nullptr);
    EXPECT_EQ(usedNames(), std::vector<std::string>{"Tank"});

    mManager->deleteAll();
    EXPECT_EQ(mManager->getTemplate("Tank"), nullptr);
    IGeometryTemplate* again = mManager->createTemplate("FakeShape", "tank");
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->mUsed);  // a template made after deleteAll under an old name starts unused
}

TEST_F(GeometryTemplateManagerTest, ATypeColonTextNameMakesATemplateSetUpFromTheText) {
    struct Case {
        const char* name;
        bool found;        // what getTemplate returns
        bool registered;   // whether a template of that name exists afterwards
        const char* file;  // what a FakeMesh was set up from
    };
    const Case cases[] = {
        {"FakeMesh:meshes/tree.sm", true, true, "meshes/tree.sm"},
        {"fakemesh:a:b", true, true, "a:b"},      // the first colon divides
        {"FakeMesh:", false, true, ""},           // its set-up failed: registered, not returned
        {"FakeShape:anything", false, true, ""},  // no set-up text at all
        {"Cube:x", false, false, ""},             // no such type
        {"plainname", false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IGeometryTemplate* found = mManager->getTemplate(c.name);
        EXPECT_EQ(found != nullptr, c.found);
        if (found) {
            EXPECT_EQ(static_cast<FakeMeshTemplate*>(found)->file, c.file);
            EXPECT_EQ(found->getName(), c.name);
            EXPECT_EQ(mManager->getActive(), found);
            EXPECT_EQ(mManager->getTemplate(c.name), found);  // the second look-up finds the same one
        }
        mManager->setActive(nullptr);
        // Once registered, the name is found and marked used like any other.
        IGeometryTemplate* second = mManager->getTemplate(c.name);
        EXPECT_EQ(second != nullptr, c.registered);
        if (second) {
            EXPECT_TRUE(second->mUsed);
        }
    }
    EXPECT_EQ(usedNames(),
        (std::vector<std::string>{"FakeMesh:", "fakemesh:a:b", "FakeMesh:meshes/tree.sm", "FakeShape:anything"}));
}

TEST_F(GeometryTemplateManagerTest, TemplatesRememberTheScriptTheyCameFromUntilTheyAreDeleted) {
    mConsole.workingFile = "objects/trees/geometries.con";
    IGeometryTemplate* scripted = mManager->createTemplate("FakeMesh", "oak");
    mConsole.workingFile.clear();
    IGeometryTemplate* typed = mManager->createTemplate("FakeMesh", "pine");
    EXPECT_EQ(mManager->getWorkingFolderAndFile(scripted), "objects/trees/geometries.con");
    EXPECT_EQ(mManager->getWorkingFolderAndFile(typed), "");
    EXPECT_EQ(mManager->getWorkingFolderAndFile(nullptr), "");

    // The records go with the templates; held here, a template keeps its address, which no later one can
    // take. A template registered in its place under its name is gone from the manager too.
    SmartPtr<IGeometryTemplate> heldScripted = addRefed(scripted);
    mConsole.workingFile = "objects/trees/more.con";
    IGeometryTemplate* replaced = mManager->createTemplate("FakeMesh", "birch");
    SmartPtr<IGeometryTemplate> heldReplaced = addRefed(replaced);
    SmartPtr<IGeometryTemplate> other = addRefed(mManager->createTemplate("FakeMesh", "other"));
    mManager->addTemplate(other.get(), "birch");
    EXPECT_EQ(mManager->getWorkingFolderAndFile(heldReplaced.get()), "");
    mManager->deleteAll();
    EXPECT_EQ(mManager->getWorkingFolderAndFile(heldScripted.get()), "");
    EXPECT_EQ(mManager->getWorkingFolderAndFile(other.get()), "");
}

TEST_F(GeometryTemplateManagerTest, TheScriptHasEveryTemplateInNameOrderUnderABanner) {
    EXPECT_EQ(script(), "");  // nothing registered: nothing written
    mManager->createTemplate("FakeMesh", "b");
    mManager->createTemplate("FakeShape", "A");
    mManager->createTemplate("FakeMesh", "c");
    static_cast<FakeMeshTemplate*>(mManager->getTemplate("c"))->file = "c.sm";
    EXPECT_EQ(script(),
        "rem\nrem *** A ***\nrem\nrem Geometry template doesn't support saving to console!\n"
        "rem\nrem *** b ***\nrem\nGeometryTemplate.create FakeMesh b\n"
        "rem\nrem *** c ***\nrem\nGeometryTemplate.create FakeMesh c\nGeometryTemplate.file c.sm\n");
    EXPECT_FALSE(mManager->makeScript(nullptr));
}

TEST_F(GeometryTemplateManagerTest, AddingRegistersAnExistingTemplateAndMakesItActive) {
    SmartPtr<FakeMeshTemplate> made(new FakeMeshTemplate());
    mManager->addTemplate(nullptr, "none");
    EXPECT_EQ(mManager->getTemplate("none"), nullptr);
    mManager->addTemplate(made, "birch");
    EXPECT_EQ(made->name, "birch");
    EXPECT_EQ(mManager->getActive(), made.get());
    EXPECT_EQ(refCount(made.get()), 3);    // ours, the registry's and the active slot's
    mManager->addTemplate(made, "birch");  // again: the registry keeps one reference
    EXPECT_EQ(refCount(made.get()), 3);
    EXPECT_FALSE(made->mUsed);
    mManager->deleteAll();
    EXPECT_EQ(refCount(made.get()), 1);
}

TEST_F(GeometryTemplateManagerTest, KeptGeometriesAreReleasedOnce) {
    mManager->createTemplate("FakeMesh", "oak");
    mManager->createTemplate("FakeShape", "nothing");  // makes no geometry
    mManager->preCreateInstances();
    auto* oak = static_cast<FakeMeshTemplate*>(mManager->getTemplate("oak"));
    ASSERT_EQ(oak->made.size(), 1u);
    // The manager holds the geometry made; hold it as well, to see the manager let go of it once.
    SmartPtr<FakeGeometry> kept = addRefed(oak->made[0]);
    EXPECT_EQ(refCount(kept.get()), 2);
    mManager->releasePreCreateInstances();
    EXPECT_EQ(refCount(kept.get()), 1);
    mManager->releasePreCreateInstances();  // nothing left to release twice
    EXPECT_EQ(refCount(kept.get()), 1);
}

}  // namespace
}  // namespace quor::tal2::geom
