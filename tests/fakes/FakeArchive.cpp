// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeArchive.h"

namespace tarvos::test {

FakeArchive::FakeArchive(io::IArchiveHandler* handler) : mHandler(handler) {}
FakeArchive::~FakeArchive() = default;

FakeArchiveHandler::FakeArchiveHandler(std::string extensions) : mExtensions(std::move(extensions)) {}
FakeArchiveHandler::~FakeArchiveHandler() = default;

WritableDisk::~WritableDisk() = default;

StoringDisk::WriteBack::WriteBack(StoringDisk* disk, std::string path)
    : mDisk(addRefed(disk)), mPath(std::move(path)) {}

StoringDisk::WriteBack::~WriteBack() {
    const unsigned int size = getSize();
    mDisk->add(mPath, size ? std::string(reinterpret_cast<const char*>(getPtr()), size) : std::string());
}

StoringDisk::~StoringDisk() = default;

ReplacingDisk::~ReplacingDisk() = default;

RecordingFileManager::RecordingFileManager(std::vector<std::string>& log) : mLog(log) {}
RecordingFileManager::~RecordingFileManager() = default;

}  // namespace tarvos::test
