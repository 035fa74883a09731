// Packed archives from any bytes. Each is first inspected, as the archive tools open it (any id, no mount
// base), and every entry read. It is then mounted through the file manager as the game mounts its
// archives: refused exactly when an entry lies outside the mount base (or the id is not the game's), and
// else every entry read through the file manager.
#include "core/StringHelpers.h"
#include "fuzz/FuzzSupport.h"
#include "io/api/ArchiveIds.h"
#include "io/file/ArchivePaths.h"
#include "io/file/FileManager.h"
#include "io/file/FlatArchive.h"
#include "io/file/FlatArchiveHandler.h"
#include "tests/fakes/FakeArchive.h"

#include <cstddef>
#include <cstdint>

using namespace quor::tal2;
using namespace quor::tal2::io;

namespace {

const std::string kArchivePath = "Archives/objects.tpa";

bool allBelowMountBase(const FlatArchive& archive) {
    const std::string base = FlatArchive::mountBaseOf(kArchivePath);
    for (const auto& [name, entry] : archive.getFileList()) {
        std::string directory = directoryOf(name);
        if (directory.size() < base.size() || !equalsIgnoreCase(directory, base, static_cast<int>(base.size())))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::minstd_rand random = tarvos::fuzz::generatorFor(data, size);
    SmartPtr<tarvos::test::FakeArchive> disk(new tarvos::test::FakeArchive());
    disk->add(kArchivePath, std::string(reinterpret_cast<const char*>(data), size));
    SmartPtr<FlatArchiveHandler> handler(new FlatArchiveHandler());

    bool mountable = false;
    {
        SmartPtr<FlatArchive> archive(new FlatArchive(handler));
        if (!archive->openForInspection(kArchivePath, disk))
            return 0;
        tarvos::fuzz::readEveryFile(archive, "", random);
        for (const auto& [name, entry] : archive->getFileList())
            archive->getCompressedSize(name);
        mountable = allBelowMountBase(*archive) && isAcceptedArchiveId(archive->getArchiveId());
    }
    SmartPtr<FileManager> files(new FileManager());
    files->setBaseSystem(disk);
    files->addArchiveHandler(handler);
    const bool mounted = files->addArchive("Archives", "objects.tpa");
    tarvos::fuzz::require(mounted == mountable, "an archive mounts exactly when its entries lie below its base");
    if (mounted)
        tarvos::fuzz::readEveryFile(files, "objects", random);
    return 0;
}
