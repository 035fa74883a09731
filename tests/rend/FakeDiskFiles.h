#pragma once
// A real file manager over a fake disk, in the global slot while it lives, with the io module's classes in a
// registry of its own.
#include "core/ClassManager.h"
#include "io/file/FileManager.h"
#include "io/api/IoModules.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/support/ScopedSlot.h"

namespace tarvos::test {

class FakeDiskFiles {
public:
    FakeDiskFiles() {
        mModule.reset(quor::tal2::io::newFileModule());
        mRegistry->registerServer(mModule.get());
        mFiles->setBaseSystem(mDisk);
    }
    void add(const std::string& path, const std::string& content) { mDisk->add(path, content); }

private:
    quor::tal2::SmartPtr<quor::tal2::IClassManager> mRegistry{new quor::tal2::ClassManager()};
    ScopedSlot<quor::tal2::IClassManager*> mRegistrySlot{quor::tal2::classManager, mRegistry.get()};
    quor::tal2::SmartPtr<quor::tal2::IModule> mModule;
    quor::tal2::SmartPtr<quor::tal2::io::FileManager> mFiles{new quor::tal2::io::FileManager()};
    ScopedSlot<quor::tal2::io::IFileManager*> mFileSlot{quor::tal2::io::fileManager, mFiles.get()};
    quor::tal2::SmartPtr<FakeArchive> mDisk{new FakeArchive()};
};

}  // namespace tarvos::test
