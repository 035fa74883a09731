#include "io/file/CacheManager.h"
#include "io/input/NullInputDeviceManager.h"
#include "io/file/ResourceManager.h"
#include "io/api/IoModules.h"

#include "tests/fakes/FakeArchive.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <vector>

namespace quor::tal2::io {
namespace {

using tarvos::test::FakeResource;
using tarvos::test::ManualResult;

class StandardResourceManager : public ::testing::Test {
protected:
    StandardResourceManager() { FakeResource::calls.clear(); }
    // Builds a fake resource, keeps a reference in mResources and registers it. The returned raw
    // pointer is borrowed and stays valid as long as the fixture does.
    FakeResource* add(const char* name, unsigned int kilobytes, bool lost = false, ResourceType type = RT_TYPE0) {
        FakeResource* r = mResources.emplace_back(new FakeResource(name, kilobytes, lost)).get();
        manager->registerResource(r, type);
        return r;
    }
    IResourceStats& stats() { return *static_cast<IResourceStats*>(manager->queryInterface(IID_IResourceStats)); }

    std::vector<SmartPtr<FakeResource>> mResources;  // outlive the manager
    // Members are destroyed in reverse order of declaration, so the manager has to stay below
    // mResources to go first.
    SmartPtr<ResourceManager> manager{new ResourceManager()};
};

TEST_F(StandardResourceManager, TheLimitIsKeptInKilobytes) {
    EXPECT_EQ(manager->getMemoryLimit(), 50000u);
    manager->setMemoryLimit(100);
    EXPECT_EQ(manager->getMemoryLimit(), 100u);
    EXPECT_EQ(manager->queryInterface(IID_IResourceManager), static_cast<IResourceManager*>(manager));
    EXPECT_EQ(manager->queryInterface(IID_IResourceStats), static_cast<IResourceStats*>(manager));
    EXPECT_EQ(manager->queryInterface(IID_ICacheManager), nullptr);
}

// Three loaded resources of 40 make 120 against a limit of 100. Nobody reported a priority for c,
// so it ranks lowest and goes first; the remaining 80 fit, and the pass stops before touching b.
TEST_F(StandardResourceManager, OverTheLimitTheLeastImportantIsUnloadedUntilEnoughIsFree) {
    manager->setMemoryLimit(100);
    FakeResource* a = add("a", 40);
    FakeResource* b = add("b", 40);
    add("c", 40);
    manager->addPriority(a, 5.0f);
    manager->addPriority(b, 3.0f);
    manager->update(1.0f);
    EXPECT_EQ(FakeResource::calls, std::vector<std::string>{"unload c"});
    // An unloaded resource stays registered: it still counts in the totals and only drops out of
    // the loaded figures.
    EXPECT_EQ(stats().getNumResources(), 3u);
    EXPECT_EQ(stats().getResourcesSize(), 120u * 1024);
    EXPECT_EQ(stats().getNumLoadedResources(), 2u);
    EXPECT_EQ(stats().getLoadedResourcesSize(), 80u * 1024);
    EXPECT_EQ(manager->frameCounter(), 1u);
    for (const auto& info : manager->resources())
        EXPECT_EQ(info.priority, 0.0f);  // priorities last one pass
}

// Nothing is loaded at first, so high takes 60 of the 100. Adding low would make 120, and a
// resource may not push out a more important one, so low stays lost.
TEST_F(StandardResourceManager, LostResourcesComeBackMostImportantFirstWithinTheLimit) {
    manager->setMemoryLimit(100);
    FakeResource* low = add("low", 60, true);
    FakeResource* high = add("high", 60, true);
    manager->addPriority(low, 1.0f);
    manager->addPriority(high, 9.0f);
    manager->update(1000.0f);
    // The second would need the first unloaded, which is more important than it.
    EXPECT_EQ(FakeResource::calls, (std::vector<std::string>{"beginLoad high", "endLoad high"}));
    EXPECT_FALSE(high->isLost());
    EXPECT_TRUE(low->isLost());
    EXPECT_EQ(stats().getLoadedResourcesSize(), 60u * 1024);
}

TEST_F(StandardResourceManager, TypeOneOutranksTypeZero) {
    // The fields after the name are the priority, the frame and the type. The cluster loses on
    // priority and frame and still ranks higher, which shows that the type is compared first.
    ResourceManager::ResourceInfo texture{nullptr, "t", 9.0f, 5, RT_TYPE0};
    ResourceManager::ResourceInfo cluster{nullptr, "c", 0.0f, 0, RT_TYPE1};
    EXPECT_TRUE(ResourceManager::lessImportant(texture, cluster));
    EXPECT_FALSE(ResourceManager::lessImportant(cluster, texture));
    ResourceManager::ResourceInfo older{nullptr, "o", 9.0f, 4, RT_TYPE0};
    ResourceManager::ResourceInfo unreported{nullptr, "u", 0.0f, 5, RT_TYPE0};
    EXPECT_TRUE(ResourceManager::lessImportant(older, texture));     // an older frame first
    EXPECT_TRUE(ResourceManager::lessImportant(unreported, texture));  // then the priority, 0 lowest
    // An entry is not less than itself, as a strict ordering used for sorting requires.
    EXPECT_FALSE(ResourceManager::lessImportant(texture, texture));
}

// A load that has begun but not completed spans passes: the first update begins it and counts a
// frame, the next returns without counting, and the one after completion ends the load and counts
// again.
TEST_F(StandardResourceManager, APendingLoadHoldsEveryLaterPass) {
    FakeResource* slow = new FakeResource("slow", 10, true);
    slow->slowLoad = true;
    mResources.emplace_back(slow);
    manager->registerResource(slow, RT_TYPE0);
    manager->update(1.0f);
    EXPECT_EQ(FakeResource::calls, std::vector<std::string>{"beginLoad slow"});
    EXPECT_EQ(manager->frameCounter(), 1u);
    manager->unregisterResource(slow);  // the manager keeps its own reference
    manager->addPriority(slow, 1.0f);   // unknown now: ignored
    manager->update(1.0f);
    EXPECT_EQ(manager->frameCounter(), 1u);  // while the load is pending nothing happens
    // Completion is set by hand, so the test decides which pass sees the load finished. The load
    // is still ended although the resource was unregistered meanwhile.
    slow->pending->completed = true;
    manager->update(1.0f);
    EXPECT_EQ(FakeResource::calls, (std::vector<std::string>{"beginLoad slow", "endLoad slow"}));
    EXPECT_EQ(manager->frameCounter(), 2u);
    EXPECT_EQ(stats().getNumResources(), 0u);
}

TEST_F(StandardResourceManager, InstantLoadingRestoresAResourceAsItRegisters) {
    manager->setInstantLoading(true);
    EXPECT_TRUE(manager->getInstantLoading());
    FakeResource* r = add("now", 10, true);
    EXPECT_FALSE(r->isLost());
    // Not built with add(), because registering already attempts the load and failLoad has to be
    // set by then.
    FakeResource* failing = new FakeResource("fails", 10, true);
    failing->failLoad = true;
    mResources.emplace_back(failing);
    manager->registerResource(failing, RT_TYPE0);
    EXPECT_TRUE(failing->isLost());
    manager->registerResource(failing, RT_TYPE0);  // registered once only
    // The failed load does not undo the registration, and the repeated call adds no second entry:
    // "now" and "fails" make 2.
    EXPECT_EQ(stats().getNumResources(), 2u);
    manager->unloadAll();
    EXPECT_TRUE(r->isLost());
    manager->tempPrintPriorityList();
}

// The null managers accept calls without doing the work. The memory limit is remembered, but
// instant loading stays off even after being switched on, and lookups return null.
TEST(NullManagers, ManageNothing) {
    SmartPtr<NullResourceManager> resources(new NullResourceManager());
    EXPECT_EQ(resources->getMemoryLimit(), 50000u);
    resources->setMemoryLimit(123);
    EXPECT_EQ(resources->getMemoryLimit(), 123u);
    resources->setInstantLoading(true);
    EXPECT_FALSE(resources->getInstantLoading());
    EXPECT_EQ(resources->queryInterface(IID_IResourceStats), nullptr);
    EXPECT_EQ(resources->queryInterface(IID_IResourceManager), resources);
    resources.reset();

    SmartPtr<NullCacheManager> cache(new NullCacheManager());
    EXPECT_FALSE(cache->isCached("textures/grass"));
    EXPECT_EQ(cache->create("textures/grass"), nullptr);
    EXPECT_EQ(cache->open("textures/grass"), nullptr);
    EXPECT_EQ(cache->queryInterface(IID_ICacheManager), cache);
    cache.reset();

    SmartPtr<NullInputDeviceManager> devices(new NullInputDeviceManager());
    unsigned int flags = IDFMouse | IDFKeyboard;
    // Initialising succeeds although no device results, so a caller cannot take success to mean
    // that a keyboard or mouse exists.
    EXPECT_TRUE(devices->initDevices(&flags));
    EXPECT_EQ(devices->getInputDevice(IDFKeyboard), nullptr);
    EXPECT_EQ(devices->getInputDevices(), 0u);
    EXPECT_TRUE(devices->activateDevices(IDFAll));
    EXPECT_EQ(devices->queryInterface(IID_IInputDeviceManager), devices);
}

class StandardCacheManager : public ::testing::Test {
protected:
    // The body runs after both members are initialised, so disk is ready here although it is
    // declared below cache.
    StandardCacheManager() { cache->setFileSystem(disk); }
    SmartPtr<CacheManager> cache{new CacheManager()};
    SmartPtr<tarvos::test::FakeArchive> disk{new tarvos::test::FakeArchive()};
};

TEST_F(StandardCacheManager, NamesMapToFilesInTheCacheFolder) {
    EXPECT_EQ(CacheManager::cacheFileName("textures/grass"), "Cache/textures/grass.cache");
    EXPECT_FALSE(cache->isCached("textures/grass"));
    SmartPtr<IStream> written(cache->create("textures/grass"));
    ASSERT_NE(written, nullptr);
    written.reset();
    EXPECT_TRUE(cache->isCached("textures/grass"));
    SmartPtr<IAsyncStream> read(cache->open("textures/grass"));
    ASSERT_NE(read, nullptr);
    read.reset();
    EXPECT_EQ(cache->open("textures/rock"), nullptr);
    cache->invalidate("textures/grass");
    cache->invalidateAll();
    // The log has one entry per call above, in order. Opening goes straight to the archive without
    // asking first whether the file exists, so the missing rock file shows up as an open too.
    EXPECT_EQ(disk->mCalls, (std::vector<std::string>{"exists Cache/textures/grass.cache",
                                "open Cache/textures/grass.cache", "exists Cache/textures/grass.cache",
                                "open Cache/textures/grass.cache", "open Cache/textures/rock.cache",
                                "delete Cache/textures/grass.cache",
                                "delete Cache"}));
}

TEST_F(StandardCacheManager, EmptyAndEscapingNamesTouchNothing) {
    tarvos::test::DebugCapture capture;
    EXPECT_EQ(cache->create(""), nullptr);
    EXPECT_EQ(cache->open(""), nullptr);
    EXPECT_EQ(cache->create("../../../etc/passwd"), nullptr);
    EXPECT_FALSE(cache->isCached("../../x"));
    EXPECT_TRUE(disk->mCalls.empty());
    // Only the two escaping names are reported; the empty ones are turned down silently.
    EXPECT_EQ(capture.errors().size(), 2u);
}

TEST(CacheManagerFileSystem, TheFileManagerServesUntilAnotherIsSet) {
    SmartPtr<CacheManager> cache(new CacheManager());
    EXPECT_FALSE(cache->isCached("a"));  // no file manager yet
    SmartPtr<tarvos::test::FakeArchive> disk(new tarvos::test::FakeArchive());
    SmartPtr<FileManager> fm(new FileManager());
    fm->setBaseSystem(disk);
    // The cache manager was created before this slot was filled, yet finds the file manager below,
    // so it looks the global up when called and not when constructed.
    tarvos::test::ScopedSlot<IFileManager*> fileSlot(fileManager, fm);
    disk->add("Cache/a.cache", "x");
    EXPECT_TRUE(cache->isCached("a"));
    auto* other = new tarvos::test::FakeArchive();
    cache->setFileSystem(other);
    // The new archive is empty, so a miss here proves that it is asked instead of the file
    // manager, which still has the file.
    EXPECT_FALSE(cache->isCached("a"));
    other->release();  // the cache manager keeps its own reference
    EXPECT_FALSE(cache->isCached("a"));
    cache->setFileSystem(nullptr);
    EXPECT_TRUE(cache->isCached("a"));  // without one the file manager serves again
    // The global slot is restored before fm is released, so it never points at a file manager that
    // is gone.
    fileSlot.restore();
    cache.reset();
    fm.reset();
    disk.reset();
}

TEST(ResourceModuleClasses, OfferTheStandardManagers) {
    SmartPtr<IModule> module(newResourceModule());
    std::vector<ClassRegInfo> classes;
    module->getClassList(classes);
    ASSERT_EQ(classes.size(), 2u);
    EXPECT_EQ(classes[0].classId, CID_ResourceManager);
    EXPECT_EQ(classes[0].name, "quor.tal2.io.ResourceManager.Standard");
    EXPECT_EQ(classes[1].classId, CID_CacheManager);
    EXPECT_EQ(classes[1].name, "quor.tal2.io.CacheManager.Standard");
    // The factory hands over a reference, which the smart pointer takes and releases.
    SmartPtr<IBase> cache(classes[1].factory(IID_ICacheManager, nullptr));
    ASSERT_NE(cache, nullptr);
    cache.reset();
    // A class asked for an interface it does not implement yields null, not an object of the wrong
    // kind.
    EXPECT_EQ(classes[0].factory(IID_ICacheManager, nullptr), nullptr);
    EXPECT_TRUE(module->init());
    EXPECT_TRUE(module->close());
}

}  // namespace
}  // namespace quor::tal2::io
