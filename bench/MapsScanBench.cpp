// The setup tool's Maps page finding the maps of 100 generated level archives (the mod search, each archive
// opened and its game-type scripts listed) beside opening and listing the same archives with the archive reader
// alone. Compare MapsPageScan with ArchiveReaderScan: the goal is at most 1.5x its time.
#include "core/SmartPtr.h"
#include "io/file/ArchivePaths.h"
#include "io/file/FlatArchiveHandler.h"
#include "io/file/Win32FileSystem.h"
#include "setup/MapsDialog.h"
#include "tests/support/ArchiveWriter.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

namespace io = quor::tal2::io;
constexpr int kLevels = 100;
const char* const kFolder = "Mods/TARVOS/Archives/TARVOS/Levels/";

// The root with the archives, the working folder while a benchmark runs.
struct Root {
    Root() {
        previous = std::filesystem::current_path();
        std::filesystem::create_directories(dir.path() / kFolder);
        for (int i = 0; i < kLevels; ++i) {
            // No "_<digit>" in the name: that would make the archive a numbered patch of another level.
            const std::string name = "level" + std::to_string(i);
            std::vector<tarvos::test::ArchiveFile> files;
            const std::string base = "TARVOS/Levels/" + name + "/";
            for (const char* script : {"Conquest.con", "tdm.con", "Ctf.con"})
                files.push_back({base + "GameTypes/" + script, "rem game type\n"});
            for (int n = 0; n < 40; ++n)
                files.push_back({base + "Objects/object" + std::to_string(n) + ".con", std::string(200, 'x')});
            dir.write(std::string(kFolder) + name + ".tpa", tarvos::test::packArchive(files));
        }
        std::filesystem::current_path(dir.path());
    }
    ~Root() { std::filesystem::current_path(previous); }
    tarvos::test::TempDir dir;
    std::filesystem::path previous;
};

Root& root() {
    static Root made;
    return made;
}

void MapsPageScan(benchmark::State& state) {
    root();
    for (auto _ : state) {
        tarvos::setup::CMapsDialog page;
        page.FindMods();
        page.FindMaps();
        benchmark::DoNotOptimize(page.maps().size());
        if (page.maps().size() != kLevels)
            state.SkipWithError("not every level found");
    }
}
BENCHMARK(MapsPageScan)->Unit(benchmark::kMillisecond);

void ArchiveReaderScan(benchmark::State& state) {
    root();
    for (auto _ : state) {
        std::size_t listed = 0;
        quor::tal2::SmartPtr<io::Win32FileSystem> disk(new io::Win32FileSystem());
        quor::tal2::SmartPtr<io::FlatArchiveHandler> handler(new io::FlatArchiveHandler());
        for (const auto& entry : std::filesystem::directory_iterator(kFolder)) {
            io::IArchive* archive = handler->open(entry.path().string(), disk.get(), false);
            if (!archive)
                continue;
            std::vector<io::FileInfo> files;
            const std::string name = entry.path().stem().string();
            listed += archive->findFiles(io::lookupKey("TARVOS/Levels/" + name + "/GameTypes/"), true, files);
            archive->release();
        }
        benchmark::DoNotOptimize(listed);
    }
}
BENCHMARK(ArchiveReaderScan)->Unit(benchmark::kMillisecond);

}  // namespace
