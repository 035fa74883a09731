// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeArchive.h"

namespace tarvos::test {

FakeArchive::~FakeArchive() = default;
FakeArchiveHandler::~FakeArchiveHandler() = default;
WritableDisk::~WritableDisk() = default;

StoringDisk::WriteBack::~WriteBack() {
    const unsigned int size = getSize();
    mDisk->add(mPath, size ? std::string(reinterpret_cast<const char*>(getPtr()), size) : std::string());
}

StoringDisk::~StoringDisk() = default;
ReplacingDisk::~ReplacingDisk() = default;
RecordingFileManager::~RecordingFileManager() = default;

}  // namespace tarvos::test
