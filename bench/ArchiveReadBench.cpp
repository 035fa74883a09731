// Reading every entry of a packed archive through the file manager, beside doing the same work without
// it: decompressing the LZO archive's blocks with the LZO library straight from memory, and copying the
// stored archive's entries out of a read-only mapping of the file (as the file manager reads it). About
// 64 MB of entries: the same generated text and binary files (32 MB) packed once with LZO and once stored.
// Compare the *_FileManager rate of each with its *_Direct rate, both sides interleaved
// (--benchmark_enable_random_interleaving=true): the goal for LZO is at least 0.8x.
#include "core/SmartPtr.h"
#include "io/file/FileManager.h"
#include "io/file/FlatArchiveHandler.h"
#include "io/file/FlatArchivePacker.h"
#include "io/file/StreamHelpers.h"
#include "io/file/Win32FileSystem.h"
#include "platform/host/File.h"

#include <benchmark/benchmark.h>
#include <lzo/lzo1x.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

using quor::tal2::SmartPtr;
using namespace quor::tal2::io;

namespace {

constexpr std::size_t kTotalBytes = 32u << 20;

struct Entry {
    std::string name;  // below the mount base
    std::uint32_t size = 0;
    std::uint32_t dataOffset = 0;
    std::uint32_t storedSize = 0;
};

struct PackedArchive {
    std::string path;
    std::vector<Entry> entries;
    std::vector<unsigned char> bytes;  // the whole file, for the direct readers
};

// Text of short words in lines, or binary of noise and short runs (about as packable as meshes are).
std::vector<unsigned char> makeFile(std::mt19937& random, bool text, std::size_t size) {
    static const char* const kWords[] = {"object", "template", "create", "setPosition", "0.25", "geometry",
        "addTemplate", "1/2/3", "Tank_Hull", "if", "endIf", "v_arg1"};
    std::vector<unsigned char> data;
    data.reserve(size + 64);
    while (data.size() < size) {
        if (text) {
            const char* word = kWords[random() % std::size(kWords)];
            data.insert(data.end(), word, word + std::strlen(word));
            data.push_back(random() % 8 == 0 ? '\n' : ' ');
        } else if (random() % 2) {
            for (unsigned int n = 16 + random() % 240; n > 0; --n)
                data.push_back(static_cast<unsigned char>(random()));
        } else {
            data.insert(data.end(), 4 + random() % 60, static_cast<unsigned char>(random()));
        }
    }
    data.resize(size);
    return data;
}

// Packed into folder/Archives/<base>.tpa, so that its names lie below its mount base <base>/.
PackedArchive pack(const std::filesystem::path& folder, const std::string& base, FACompression compression) {
    PackedArchive archive;
    archive.path = (folder / "Archives" / (base + ".tpa")).string();
    SmartPtr<Win32FileSystem> files(new Win32FileSystem());
    SmartPtr<IStream> out(files->open(archive.path, FM_CREATE, FA_WRITE, 0));
    FlatArchivePacker packer(static_cast<INonlinearStream*>(out->queryInterface(IID_INonlinearStream)));
    packer.setCompression(compression);
    std::mt19937 random(17);
    for (std::size_t total = 0, i = 0; total < kTotalBytes; ++i) {
        bool text = i % 3 != 0;
        std::size_t size = 1000 + random() % (text ? 30000 : 60000);
        std::vector<unsigned char> data = makeFile(random, text, size);
        std::string name =
            base + "/Group" + std::to_string(i % 20) + "/file_" + std::to_string(i) + (text ? ".con" : ".bin");
        packer.addFile(name, data.data(), static_cast<unsigned int>(size));
        archive.entries.push_back({name, static_cast<std::uint32_t>(size), 0, 0});
        total += size;
    }
    packer.finish();
    out.reset();

    SmartPtr<FlatArchive> opened = inspectArchive(archive.path);
    for (Entry& entry : archive.entries) {
        const FlatArchive::File& file = opened->getFileList().at(entry.name);
        entry.dataOffset = file.dataOffset;
        entry.storedSize = file.storedSize;
    }
    archive.bytes.resize(std::filesystem::file_size(archive.path));
    std::FILE* in = std::fopen(archive.path.c_str(), "rb");
    std::fread(archive.bytes.data(), 1, archive.bytes.size(), in);
    std::fclose(in);
    return archive;
}

struct Fixture {
    Fixture() {
        folder =
            std::filesystem::temp_directory_path() / ("tarvos-archive-bench-" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(folder / "Archives");
        lzo = pack(folder, "lzo", FAC_LZO);
        stored = pack(folder, "stored", FAC_NONE);
        manager->setBaseSystem(disk);
        manager->addArchiveHandler(handler);
        manager->addArchive((folder / "Archives").string(), "lzo.tpa");
        manager->addArchive((folder / "Archives").string(), "stored.tpa");
        lzo_init();
    }
    ~Fixture() {
        manager.reset();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    PackedArchive lzo;
    PackedArchive stored;
    SmartPtr<FileManager> manager{new FileManager()};
    SmartPtr<Win32FileSystem> disk{new Win32FileSystem()};
    SmartPtr<FlatArchiveHandler> handler{new FlatArchiveHandler()};
};

// Made on first use and taken down at exit, which removes the generated archives.
Fixture& fixture() {
    static Fixture made;
    return made;
}

std::size_t totalSize(const PackedArchive& archive) {
    std::size_t total = 0;
    for (const Entry& entry : archive.entries)
        total += entry.size;
    return total;
}

void readThroughFileManager(benchmark::State& state, const PackedArchive& archive) {
    std::vector<unsigned char> buffer;
    for (auto _ : state) {
        for (const Entry& entry : archive.entries) {
            SmartPtr<IStream> stream(fixture().manager->open(entry.name, FM_OPEN_EXISTING, FA_READ, 0));
            buffer.resize(stream->getAvailableBytes());
            if (stream->read(buffer.data(), static_cast<unsigned int>(buffer.size())) != entry.size)
                state.SkipWithError("short read");
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * totalSize(archive)));
}

void BM_ArchiveReadLZO_FileManager(benchmark::State& state) { readThroughFileManager(state, fixture().lzo); }
BENCHMARK(BM_ArchiveReadLZO_FileManager)->Unit(benchmark::kMillisecond);

// The block tables parsed from memory and each block decompressed by the library into the entry's buffer.
void BM_ArchiveReadLZO_Direct(benchmark::State& state) {
    const PackedArchive& archive = fixture().lzo;
    const unsigned char* bytes = archive.bytes.data();
    std::vector<unsigned char> buffer;
    for (auto _ : state) {
        for (const Entry& entry : archive.entries) {
            buffer.resize(entry.size);
            const unsigned char* table = bytes + entry.dataOffset;
            std::uint32_t blocks = decodeLE<std::uint32_t>(table);
            const unsigned char* data = table + 4 + blocks * 12;
            std::size_t out = 0;
            for (std::uint32_t b = 0; b < blocks; ++b) {
                std::uint32_t packed = decodeLE<std::uint32_t>(table + 4 + b * 12);
                std::uint32_t size = decodeLE<std::uint32_t>(table + 8 + b * 12);
                std::uint32_t offset = decodeLE<std::uint32_t>(table + 12 + b * 12);
                lzo_uint length = size;
                if (lzo1x_decompress_safe(data + offset, packed, buffer.data() + out, &length, nullptr) != LZO_E_OK)
                    state.SkipWithError("damaged block");
                out += length;
            }
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * totalSize(archive)));
}
BENCHMARK(BM_ArchiveReadLZO_Direct)->Unit(benchmark::kMillisecond);

void BM_ArchiveReadStored_FileManager(benchmark::State& state) { readThroughFileManager(state, fixture().stored); }
BENCHMARK(BM_ArchiveReadStored_FileManager)->Unit(benchmark::kMillisecond);

// Each entry copied out of the archive file mapped once: the same bytes, without the file manager.
void BM_ArchiveReadStored_Direct(benchmark::State& state) {
    const PackedArchive& archive = fixture().stored;
    int error = 0;
    auto file = tarvos::host::File::open(tarvos::host::resolve(tarvos::host::Path::fromPosix(archive.path)),
        tarvos::host::File::Access::Read, tarvos::host::File::Create::Never, error);
    const auto* mapped = file ? static_cast<const unsigned char*>(file->mapView(archive.bytes.size(), error)) : nullptr;
    if (!mapped) {
        state.SkipWithError("the archive cannot be mapped");
        return;
    }
    std::vector<unsigned char> buffer;
    for (auto _ : state) {
        for (const Entry& entry : archive.entries) {
            buffer.resize(entry.size);
            std::memcpy(buffer.data(), mapped + entry.dataOffset, entry.size);
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    tarvos::host::File::unmapView(mapped, archive.bytes.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * totalSize(archive)));
}
BENCHMARK(BM_ArchiveReadStored_Direct)->Unit(benchmark::kMillisecond);

}  // namespace
