// Zip archives from any bytes: opened by the zip handler with every entry read, then mounted through the
// file manager with every entry below the mount directory read through it.
#include "fuzz/FuzzSupport.h"
#include "io/file/FileManager.h"
#include "io/file/ZipArchiveHandler.h"
#include "tests/fakes/FakeArchive.h"

#include <cstddef>
#include <cstdint>

using namespace quor::tal2;
using namespace quor::tal2::io;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::minstd_rand random = tarvos::fuzz::generatorFor(data, size);
    SmartPtr<tarvos::test::FakeArchive> disk(new tarvos::test::FakeArchive());
    disk->add("Archives/maps.zip", std::string(reinterpret_cast<const char*>(data), size));
    SmartPtr<ZipArchiveHandler> handler(new ZipArchiveHandler());

    SmartPtr<IArchive> archive(handler->open("Archives/maps.zip", disk, false));
    if (!archive)
        return 0;
    tarvos::fuzz::readEveryFile(archive, "", random);
    archive.reset();

    SmartPtr<FileManager> files(new FileManager());
    files->setBaseSystem(disk);
    files->addArchiveHandler(handler);
    if (files->addArchive("Archives", "maps.zip"))
        tarvos::fuzz::readEveryFile(files, "maps", random);
    return 0;
}
