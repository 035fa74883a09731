// Textures loaded by name through the texture manager (the DDS and TGA handlers) onto the Direct3D 8 renderer's
// device textures over the recording device, against reading the same file's bytes through the file manager. Each
// load is followed by its unload, so the next iteration loads again. A 1,024 x 1,024 DXT1 DDS with its 11 stored
// levels, and a 512 x 512 24-bit TGA whose levels the manager's mipmap filter makes; the ratio of each load to its
// read is the figure.
#include <benchmark/benchmark.h>

#include "core/SmartPtr.h"
#include "io/api/GamePath.h"
#include "io/api/IStream.h"
#include "io/file/FileManager.h"
#include "io/file/Win32FileSystem.h"
#include "rend/dx8/PCDX8Renderer.h"
#include "rend/texture/AverageMipmapScaleFilter.h"
#include "rend/texture/TextureConverter.h"
#include "rend/texture/TextureHandlerDDS.h"
#include "rend/texture/TextureHandlerTarga.h"
#include "rend/texture/TextureManager.h"
#include "tests/fakes/FakeClasses.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempDir.h"
#include "tools/content/TextureFileWriter.h"

#include "FakeAdapter.h"
#include "PatternBytes.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace quor::tal2;
using namespace quor::tal2::rend;

namespace {

std::string stringOf(const std::vector<unsigned char>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// 1,024 x 1,024 DXT1 with every level down to 1 x 1: blocks of 8 bytes, at least one block a level.
std::string ddsFile() {
    constexpr unsigned int kEdge = 1024, kLevels = 11;
    std::size_t bytes = 0;
    for (unsigned int level = 0; level < kLevels; ++level) {
        const std::size_t blocks = std::max(1u, (kEdge >> level) / 4);
        bytes += blocks * blocks * 8;
    }
    return content::writeDds({kEdge, kEdge, 0, kLevels, "DXT1", 0, 0, false, stringOf(patternBytes(bytes))});
}

std::string tgaFile() {
    content::TgaImage image;
    image.width = image.height = 512;
    image.texels = stringOf(patternBytes(std::size_t(512) * 512 * 3));
    return content::writeTga(image);
}

// The Direct3D 8 renderer started on the fake adapter over the recording device, closed when it goes.
struct StartedRenderer {
    StartedRenderer(tarvos::test::FakeDirect3D& direct3d, tarvos::test::RecordingDevice& device) {
        bench::useFakeAdapter(direct3d, device, {D3DFMT_A8R8G8B8, D3DFMT_X8R8G8B8, D3DFMT_R5G6B5, D3DFMT_DXT1});
        renderer.reset(new PCDX8Renderer());
        renderer->init({640, 480, 32, 0, 0}, nullptr);
    }
    ~StartedRenderer() {
        renderer->close();
        renderer.reset();
        Direct3DCreate8Slot = nullptr;
    }
    StartedRenderer(const StartedRenderer&) = delete;
    StartedRenderer& operator=(const StartedRenderer&) = delete;

    SmartPtr<PCDX8Renderer> renderer;
};

// The renderer on the fake adapter and the recording device, with the texture converter its device textures make,
// and the texture manager reading files from a temporary folder on the disk through the file manager.
struct Loading {
    Loading() {
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder.path());
        folder.write("textures/wall.dds", ddsFile());
        folder.write("textures/sand.tga", tgaFile());
        files->setBaseSystem(disk.get());
        SmartPtr<AverageMipmapScaleFilter> filter(new AverageMipmapScaleFilter());
        manager->setMipmapFilter(filter.get());
        const SmartPtr<ITextureHandler> handlers[] = {SmartPtr<ITextureHandler>(new TextureHandlerTarga()),
            SmartPtr<ITextureHandler>(new TextureHandlerDDS())};
        for (const SmartPtr<ITextureHandler>& handler : handlers)
            manager->addHandler(handler.get());
    }
    ~Loading() {
        manager->unloadAll();
        std::filesystem::current_path(previous);
    }

    // A load by name and the unload that makes the next one load again; false for a texture that did not load
    // from its file (the default texture has no file).
    bool loadAndUnload(const std::string& name, unsigned int levels) {
        const SmartPtr<ITexture> texture(manager->load(name));
        const bool loaded = texture && texture->getNumLods() == levels;
        manager->unload(name);
        return loaded;
    }
    // The file's bytes through the file manager; false for a file that did not open or was not read whole.
    bool readBytes(const std::string& name, std::vector<unsigned char>& into) {
        const std::optional<io::GamePath> path = io::GamePath::confine(name);
        if (!path)
            return false;
        const SmartPtr<io::IStream> stream(io::fileManager->open(*path, io::FM_OPEN_EXISTING, io::FA_READ, 0));
        auto* seekable =
            stream ? static_cast<io::INonlinearStream*>(stream->queryInterface(io::IID_INonlinearStream)) : nullptr;
        if (!seekable)
            return false;
        into.resize(seekable->getSize());
        return stream->read(into.data(), unsigned(into.size())) == into.size();
    }

    tarvos::test::RecordingDevice device;
    tarvos::test::FakeDirect3D direct3d;
    SmartPtr<tarvos::test::FakeClasses> converterClass{new tarvos::test::FakeClasses(
        {{CID_TextureConverter, "quor.tal2.rend.TextureConverter.Standard", &standardFactory<TextureConverter>}})};
    StartedRenderer started{direct3d, device};
    tarvos::test::ScopedSlot<IRenderer*> rendererSlot{rend::renderer, started.renderer.get()};
    tarvos::test::TempDir folder;
    std::filesystem::path previous;
    SmartPtr<io::FileManager> files{new io::FileManager()};
    SmartPtr<io::Win32FileSystem> disk{new io::Win32FileSystem()};
    tarvos::test::ScopedSlot<io::IFileManager*> filesSlot{io::fileManager, files.get()};
    SmartPtr<TextureManager> manager{new TextureManager()};
    tarvos::test::ScopedSlot<ITextureManager*> managerSlot{textureManager, manager.get()};
};

void loadBench(benchmark::State& state, const std::string& name, unsigned int levels) {
    Loading loading;
    if (!loading.loadAndUnload(name, levels)) {
        state.SkipWithError("the texture did not load from its file");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(loading.loadAndUnload(name, levels));
}

void readBench(benchmark::State& state, const std::string& name) {
    Loading loading;
    std::vector<unsigned char> bytes;
    if (!loading.readBytes(name, bytes)) {
        state.SkipWithError("the file did not open or read");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(loading.readBytes(name, bytes));
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = double(bytes.size());
}

void BM_LoadDdsWithStoredLevels(benchmark::State& state) { loadBench(state, "textures/wall", 11); }
void BM_ReadDdsBytes(benchmark::State& state) { readBench(state, "textures/wall.dds"); }
void BM_LoadTgaWithGeneratedLevels(benchmark::State& state) { loadBench(state, "textures/sand", 10); }
void BM_ReadTgaBytes(benchmark::State& state) { readBench(state, "textures/sand.tga"); }

}  // namespace

BENCHMARK(BM_LoadDdsWithStoredLevels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadDdsBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadTgaWithGeneratedLevels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadTgaBytes)->Unit(benchmark::kMicrosecond);
