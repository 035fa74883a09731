/*
 * Checks the manager that turns reports about changed directories into calls for the listeners of
 * single files. Registering a listener makes the base file system watch the file's directory. A
 * report only queues that directory; a later update() compares the file times with those it knows
 * and calls the listeners of files that differ. The fixture wires a watching disk, a mounted
 * archive with settable times and the global file manager together. The last test reaches the same
 * manager through console commands.
 */
#include "core/ConsoleBinding.h"
#include "core/SmartItf.h"
#include "io/file/FileChangeManager.h"
#include "io/file/FileChangeManagerCommands.h"
#include "io/file/FileManager.h"
#include "io/file/System.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/support/RefCount.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <functional>

namespace quor::tal2::io {
namespace {

using tarvos::test::FakeArchive;
using tarvos::test::FakeArchiveHandler;

// A base file system that is also a change notifier: it records the directories it is asked to watch.
class WatchingDisk : public RefCountedExtends<FakeArchive, IDirectoryChangeNotifier> {
public:
    // Each request becomes one string, such as "tex 16" for a watch that is not recursive, so a
    // test can compare the whole list at once.
    bool addListener(IDirectoryChangeListener*, const std::string& path, bool recursive, unsigned int mask) override {
        mWatched.push_back(path + (recursive ? " recursive " : " ") + std::to_string(mask));
        return mAccept;
    }
    void removeListener(IDirectoryChangeListener*) override {}

    std::vector<std::string> mWatched;
    bool mAccept = true;
};

// Records its calls; may change the registrations while it is called. Owned by the test with the
// reference it starts with.
class Listener : public RefCounted<IFileChangeListener> {
public:
    // The call is recorded before mOnCall runs, so it still shows when the callback removes the
    // registration being served.
    void onFileChange(const std::string& path, unsigned long userValue) override {
        mCalls.push_back(path + " " + std::to_string(userValue));
        if (mOnCall)
            mOnCall();
    }

    std::vector<std::string> mCalls;
    std::function<void()> mOnCall;
};

// Files live in an archive mounted on "tex", so the file manager reports their times.
struct FileChangeManagerTest : ::testing::Test {
    FileChangeManagerTest() {
        // Delays are measured against this clock, so each test starts it afresh.
        System::resetExactTime();
        fm->setBaseSystem(disk);
        fm->addArchiveHandler(&handler);
        // The archive has to be prepared under its full path first, because addArchive() asks the
        // handler to open "data/tex.tpa".
        archive = handler.prepare("data/tex.tpa");
        archive->add("tex/a.dds", "a");
        archive->add("tex/b.dds", "b");
        fm->addArchive("data", "tex.tpa");
        manager->setDelayTime(-1.0f);  // every report is due at once
    }

    // Reports a directory and runs one update.
    void change(const std::string& directory) {
        // A report only queues the directory; the listeners are called from update(). One update
        // handles one directory, which is enough here because the queue is otherwise empty.
        manager->onDirectoryChange(directory, false, 16);
        manager->update();
    }

    // Listeners first: they outlive the manager that holds them.
    Listener listener;
    Listener other;
    FakeArchiveHandler handler{"tpa"};
    FakeArchive* archive = nullptr;
    SmartPtr<WatchingDisk> disk{new WatchingDisk()};
    SmartPtr<FileManager> fm{new FileManager()};
    // Declared after the file manager, so the global pointer is put back before that manager is
    // released.
    tarvos::test::ScopedSlot<IFileManager*> fileSlot{fileManager, fm.get()};
    SmartPtr<FileChangeManager> manager{new FileChangeManager()};
};

TEST_F(FileChangeManagerTest, StartsDisabled) {
    SmartPtr<FileChangeManager> fresh(new FileChangeManager());
    EXPECT_FALSE(fresh->getEnable());
    EXPECT_FLOAT_EQ(fresh->getDelayTime(), 0.1f);
    // A disabled manager refuses the registration and takes no reference: the count of 2 below is
    // the test's own plus the one successful registration.
    EXPECT_FALSE(fresh->addListener(&listener, "tex/a.dds", 1));
    fresh->setEnable(true);
    EXPECT_TRUE(fresh->addListener(&listener, "tex/a.dds", 1));
    EXPECT_EQ(tarvos::test::refCount(&listener), 2);
    fresh.reset();
    EXPECT_EQ(tarvos::test::refCount(&listener), 1);  // released with the manager
}

TEST_F(FileChangeManagerTest, WatchesEachDirectoryOnce) {
    manager->setEnable(true);
    EXPECT_TRUE(manager->addListener(&listener, "tex/a.dds", 1));
    // Case and slash direction do not matter, so this is the directory "tex" again and no second
    // watch is requested. The file without a directory is watched under an empty path, which gives
    // the entry " 16".
    EXPECT_TRUE(manager->addListener(&listener, "TEX\\b.dds", 2));
    EXPECT_TRUE(manager->addListener(&listener, "loose.dds", 3));
    EXPECT_EQ(disk->mWatched, (std::vector<std::string>{"tex 16", " 16"}));
    disk->mAccept = false;
    // A new directory needs a watch, so the registration fails when the disk refuses it, and
    // likewise below when there is no base system at all.
    EXPECT_FALSE(manager->addListener(&listener, "other/c.dds", 4));
    fm->setBaseSystem(nullptr);
    EXPECT_FALSE(manager->addListener(&listener, "more/c.dds", 4));
    // The test's reference plus three successful registrations; the two failed ones hold nothing.
    EXPECT_EQ(tarvos::test::refCount(&listener), 4);
}

TEST_F(FileChangeManagerTest, CallsTheListenersOfChangedFiles) {
    manager->setEnable(true);
    manager->addListener(&listener, "tex/a.dds", 1);
    manager->addListener(&listener, "tex/b.dds", 2);
    // The report names only a directory. No file time differs from what the manager knows, so no
    // listener is called.
    change("tex");
    EXPECT_TRUE(listener.mCalls.empty());  // nothing changed yet

    archive->setTime("tex/b.dds", 99);
    // The trailing slash makes no difference to which directory is meant.
    change("tex/");
    EXPECT_EQ(listener.mCalls, std::vector<std::string>{"tex/b.dds 2"});
    change("tex");
    EXPECT_EQ(listener.mCalls.size(), 1u);  // the new time was kept

    // Disabled: reports wait.
    archive->setTime("tex/a.dds", 5);
    manager->setEnable(false);
    // The report is queued while disabled, but update() leaves it there. After enabling, a plain
    // update() without a new report delivers it.
    change("tex");
    EXPECT_EQ(listener.mCalls.size(), 1u);
    manager->setEnable(true);
    manager->update();
    EXPECT_EQ(listener.mCalls.back(), "tex/a.dds 1");
}

TEST_F(FileChangeManagerTest, PendingDirectoriesWaitForTheDelayInReportOrder) {
    manager->setEnable(true);
    // So long a delay keeps every entry in the queue while the limit is tested.
    manager->setDelayTime(1000.0f);
    // This fills ten places. The repeated "d3" adds none, "d10" takes the eleventh, and from then
    // on a report is dropped even if its directory is already queued.
    for (int i = 0; i < 10; ++i)
        manager->onDirectoryChange("d" + std::to_string(i), false, 16);
    manager->onDirectoryChange("d3", false, 16);  // already pending: only its time moves
    manager->onDirectoryChange("d10", false, 16);  // the eleventh is still taken
    manager->onDirectoryChange("d11", false, 16);  // dropped
    manager->onDirectoryChange("d0", false, 16);   // dropped too, though pending
    ASSERT_EQ(manager->getPendingChanges().size(), 11u);
    EXPECT_EQ(manager->getPendingChanges().back().directory, "d10");
    manager->update();
    EXPECT_EQ(manager->getPendingChanges().size(), 11u);  // the delay has not passed

    manager->setDelayTime(-1.0f);
    // Each update takes one due directory from the front: two updates remove "d0" and "d1" and
    // leave 9 of 11.
    manager->update();
    manager->update();
    ASSERT_EQ(manager->getPendingChanges().size(), 9u);
    EXPECT_EQ(manager->getPendingChanges().front().directory, "d2");
}

TEST_F(FileChangeManagerTest, RemovesRegistrationsByFileOrByListener) {
    manager->setEnable(true);
    manager->addListener(&listener, "tex/a.dds", 1);
    manager->addListener(&listener, "tex/a.dds", 2);
    manager->addListener(&other, "tex/a.dds", 3);
    manager->addListener(&listener, "tex/b.dds", 4);
    manager->addListener(&listener, "top.dds", 5);
    // One call removes both registrations of this listener for the file and leaves the one of the
    // other listener. The count falls from 5 to 3.
    EXPECT_TRUE(manager->removeListener(&listener, "TEX/A.DDS"));
    EXPECT_EQ(tarvos::test::refCount(&listener), 3);
    // False means that nothing was removed: first because no registration is left for the file,
    // then because the directory is unknown.
    EXPECT_FALSE(manager->removeListener(&listener, "tex/a.dds"));
    EXPECT_FALSE(manager->removeListener(&listener, "none/a.dds"));
    // Only "top.dds" goes; the registration for "tex/b.dds" stays and is still served below.
    EXPECT_TRUE(manager->removeListener(&listener));  // only files registered without a directory
    EXPECT_EQ(tarvos::test::refCount(&listener), 2);

    archive->setTime("tex/a.dds", 7);
    archive->setTime("tex/b.dds", 7);
    change("tex");
    EXPECT_EQ(listener.mCalls, std::vector<std::string>{"tex/b.dds 4"});
    EXPECT_EQ(other.mCalls, std::vector<std::string>{"tex/a.dds 3"});
}

TEST_F(FileChangeManagerTest, AListenerMayChangeRegistrationsWhileCalled) {
    manager->setEnable(true);
    manager->addListener(&listener, "tex/a.dds", 1);
    manager->addListener(&listener, "tex/b.dds", 2);
    // The first call removes every registration of the listener, the second file is then not reached.
    listener.mOnCall = [&] {
        manager->removeListener(&listener, "tex/a.dds");
        manager->removeListener(&listener, "tex/b.dds");
    };
    archive->setTime("tex/a.dds", 1);
    archive->setTime("tex/b.dds", 1);
    change("tex");
    EXPECT_EQ(listener.mCalls, std::vector<std::string>{"tex/a.dds 1"});
    // Only the test's own reference is left, so both registrations were released during the call.
    EXPECT_EQ(tarvos::test::refCount(&listener), 1);
}

TEST(FileChangeManagerBindings, PropertiesReachTheActiveManager) {
    ConsoleObjects registry;
    registry.registerConsoleObjects(fileChangeManagerCommands().objects());
    auto run = [&](const char* member, std::vector<std::string> args) -> std::string {
        // The lookup yields no binding while no manager is active, which the helper turns into
        // "(none)".
        ConsoleObject* binding = registry.getConsoleObject("fileChangeManager", member);
        return binding ? binding->execute(args.data(), static_cast<int>(args.size())) : "(none)";
    };
    EXPECT_EQ(run("enable", {}), "(none)");
    SmartPtr<FileChangeManager> manager(new FileChangeManager());
    tarvos::test::ScopedSlot<IFileChangeManager*> managerSlot(fileChangeManager, manager.get());
    // Without an argument the property is read; with one it is set.
    EXPECT_EQ(run("enable", {}), "0");
    run("enable", {"1"});
    EXPECT_TRUE(manager->getEnable());
    run("delayTime", {"0.5"});
    EXPECT_FLOAT_EQ(manager->getDelayTime(), 0.5f);
    EXPECT_EQ(registry.getConsoleObject("FileChangeManager", "delayTime")->getAccess(), 2u);
    managerSlot.restore();
}

}  // namespace
}  // namespace quor::tal2::io
