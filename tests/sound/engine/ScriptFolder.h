#pragma once
// The file manager over an in-memory folder, in a class registry of the test's own, for the scripts the
// tests write; both slots are restored when it goes.
#include "core/ClassManager.h"
#include "io/file/FileManager.h"
#include "io/api/IoModules.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/support/ScopedSlot.h"

#include <string>

namespace tarvos::test {

class ScriptFolder {
public:
    ScriptFolder() {
        mModule.reset(quor::tal2::io::newFileModule());
        mRegistry->registerServer(mModule.get());
        mFiles->setBaseSystem(mDisk);
    }
    void add(const std::string& path, const std::string& text) { mDisk->add(path, text); }

private:
    SmartPtr<IClassManager> mRegistry{new ClassManager()};
    ScopedSlot<IClassManager*> mRegistrySlot{classManager, mRegistry.get()};
    SmartPtr<IModule> mModule;
    SmartPtr<io::FileManager> mFiles{new io::FileManager()};
    ScopedSlot<io::IFileManager*> mFileSlot{io::fileManager, mFiles.get()};
    SmartPtr<FakeArchive> mDisk{new FakeArchive()};
};

}  // namespace tarvos::test
