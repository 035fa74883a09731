// Damaged archives of both formats: every prefix of small archives, then a bounded, deterministic
// mutation loop from a seed corpus made by the packer and the zip tool. Whatever the bytes, the readers
// must open, open in part or refuse, and reads must stay inside their buffers (ASan watches).
#include "core/SmartItf.h"
#include "io/file/FlatArchive.h"
#include "io/file/FlatArchiveHandler.h"
#include "io/file/ZipArchive.h"
#include "io/file/ZipArchiveHandler.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/support/ArchiveWriter.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipWriter.h"

#include <gtest/gtest.h>

#include <random>

namespace quor::tal2::io {
namespace {

using tarvos::test::ArchiveFile;
using tarvos::test::textBytes;

// Reads a stream to its end in pieces, with seeks in between, up to a limit.
void drain(IStream* stream, std::mt19937& random) {
    auto* seekable = static_cast<INonlinearStream*>(stream->queryInterface(IID_INonlinearStream));
    unsigned char buffer[4096];
    for (unsigned int total = 0, got = 1; got > 0 && total < (1u << 18); total += got) {
        if (seekable && random() % 8 == 0)
            seekable->seek(SEEK_ORIGIN_BEGIN, static_cast<int>(random() % (seekable->getSize() + 1)));
        got = stream->read(buffer, 1 + random() % sizeof(buffer));
    }
}

// Lists, opens and reads every file of an archive.
void exercise(IArchive* archive, std::mt19937& random) {
    std::vector<FileInfo> files;
    archive->findFiles("", true, files);
    for (const FileInfo& file : files) {
        SmartPtr<IStream> stream(archive->open(file.mName, FM_OPEN_EXISTING, FA_READ, 0));
        if (stream)
            drain(stream, random);
        std::vector<unsigned char> buffer(std::min<std::size_t>(file.mSize, 1 << 16));
        unsigned int read = 0;
        archive->readFile(file.mName, buffer.data(), static_cast<unsigned int>(buffer.size()), read);
        EXPECT_LE(read, buffer.size());
    }
}

struct Corpus {
    std::string flatPath = "Archives/objects.tpa";
    std::vector<std::string> flat;
    std::vector<std::string> zip;
};

const Corpus& corpus() {
    static const Corpus seeds = [] {
        Corpus c;
        std::vector<ArchiveFile> files = {{"objects/a.con", "run b.con\n"},
                                          {"objects/v/b.con", textBytes(40000)},
                                          {"objects/e.con", ""}};
        c.flat.push_back(tarvos::test::packArchive(files));
        c.flat.push_back(tarvos::test::packArchive(files, {FAC_LZO}));
        c.flat.push_back(tarvos::test::packArchive({{"objects/x", tarvos::test::noiseBytes(3000)}}, {FAC_LZO, 64}));
        tarvos::test::TempDir dir;
        dir.write("src/maps/a.con", "run x/b.con\n");
        dir.write("src/maps/x/b.con", textBytes(6000));
        c.zip.push_back(tarvos::test::zipFolder(dir.path() / "src", "-0", "0123456789"));
        c.zip.push_back(tarvos::test::zipFolder(dir.path() / "src", "-9"));
        return c;
    }();
    return seeds;
}

// Serves the bytes from memory and opens them with the reader of their format.
struct Readers {
    SmartPtr<IArchive> openFlat(const std::string& bytes, bool inspecting) {
        files.add(corpus().flatPath, bytes);
        if (!inspecting)
            return SmartPtr<IArchive>(flat->open(corpus().flatPath, &files, false));
        SmartPtr<FlatArchive> archive(new FlatArchive(flat));
        if (!archive->openForInspection(corpus().flatPath, &files))
            return {};
        return SmartPtr<IArchive>(archive.detach());
    }
    SmartPtr<IArchive> openZip(const std::string& bytes) {
        files.add("t.zip", bytes);
        return SmartPtr<IArchive>(zip->open("t.zip", &files, false));
    }

    tarvos::test::FakeArchive files;
    SmartPtr<FlatArchiveHandler> flat{new FlatArchiveHandler()};
    SmartPtr<ZipArchiveHandler> zip{new ZipArchiveHandler()};
    tarvos::test::DebugCapture quiet;
};

TEST(ArchiveFuzzTest, EveryPrefixOpensInPartOrIsRefused) {
    Readers readers;
    std::mt19937 random(7);
    for (const std::string& seed : corpus().flat) {
        for (std::size_t n = 0; n <= seed.size(); n += n < 200 || seed.size() - n < 400 ? 1 : 97) {
            SmartPtr<IArchive> archive = readers.openFlat(seed.substr(0, n), false);
            EXPECT_EQ(archive.get() != nullptr, n >= kFlatHeaderSize) << n;
            if (archive)
                exercise(archive, random);
        }
    }
    for (const std::string& seed : corpus().zip) {
        for (std::size_t n = 0; n <= seed.size(); ++n) {
            SmartPtr<IArchive> archive = readers.openZip(seed.substr(0, n));
            if (archive)
                exercise(archive, random);
        }
        EXPECT_TRUE(readers.openZip(seed));
    }
}

// One random change: flip a bit, set a byte or a 32-bit word to an edge value, cut, insert or drop bytes.
void mutate(std::string& bytes, std::mt19937& random) {
    static const std::uint32_t words[] = {0, 1, 0x7fffffff, 0x80000000, 0xffffffff, 32768, 32769, 156, 1024, 1025};
    if (bytes.empty()) {
        bytes.push_back(static_cast<char>(random()));
        return;
    }
    // Headers and tables lie at the ends: aim there half of the time.
    std::size_t span = std::min<std::size_t>(bytes.size(), 256);
    std::size_t at = random() % bytes.size();
    if (random() % 2)
        at = random() % 2 ? random() % span : bytes.size() - 1 - random() % span;
    switch (random() % 6) {
    case 0:
        bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8)));
        break;
    case 1:
        bytes[at] = static_cast<char>(random() % 2 ? 0xff : random());
        break;
    case 2:
        if (at + 4 <= bytes.size())
            tarvos::test::putU32(bytes, at, words[random() % std::size(words)]);
        break;
    case 3:
        bytes.resize(at);
        break;
    case 4:
        bytes.insert(at, std::string(1 + random() % 16, static_cast<char>(random())));
        break;
    default:
        bytes.erase(at, 1 + random() % 16);
        break;
    }
}

TEST(ArchiveFuzzTest, MutatedArchivesNeverCrash) {
    Readers readers;
    std::mt19937 random(20240601);
    const Corpus& seeds = corpus();
    for (int round = 0; round < 20000; ++round) {
        bool zip = round % 2;
        const std::vector<std::string>& pool = zip ? seeds.zip : seeds.flat;
        std::string bytes = pool[random() % pool.size()];
        for (unsigned int changes = 1 + random() % 4; changes > 0; --changes)
            mutate(bytes, random);
        SmartPtr<IArchive> archive = zip ? readers.openZip(bytes) : readers.openFlat(bytes, true);
        if (archive)
            exercise(archive, random);
    }
}

}  // namespace
}  // namespace quor::tal2::io
