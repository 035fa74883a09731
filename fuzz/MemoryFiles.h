#pragma once
// Files in memory behind a file manager that sits in the file manager's slot while it lives, for the fuzz
// targets whose readers open their files by name.
#include "io/file/FileManager.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/support/ScopedSlot.h"

#include <string>

namespace tarvos::fuzz {

template <class Disk = test::FakeArchive>
class MemoryFiles {
public:
    MemoryFiles() { mFiles->setBaseSystem(mDisk); }
    MemoryFiles(const MemoryFiles&) = delete;
    MemoryFiles& operator=(const MemoryFiles&) = delete;

    Disk& disk() { return *mDisk; }
    void add(const std::string& path, const std::string& bytes) { mDisk->add(path, bytes); }

private:
    quor::tal2::SmartPtr<Disk> mDisk{new Disk()};
    quor::tal2::SmartPtr<quor::tal2::io::FileManager> mFiles{new quor::tal2::io::FileManager()};
    test::ScopedSlot<quor::tal2::io::IFileManager*> mSlot{quor::tal2::io::fileManager, mFiles.get()};
};

}  // namespace tarvos::fuzz
