// Loading a generated standard mesh of about 100,000 triangles in 4 LODs from memory into renderer blocks
// (the recording renderer's, which keep their bytes) and unloading it again, beside a plain copy of the same
// bytes in the same run: the cost is read as a multiple of the copy, from one run with both interleaved:
//   bench_mesh --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include "core/SmartPtr.h"
#include "geom/mesh/StandardMesh.h"
#include "io/file/MemStream.h"
#include "tests/fakes/FakeRenderer.h"
#include "tools/content/StandardMeshWriter.h"

#include <cstring>
#include <vector>

using namespace quor::tal2;

namespace {

// Four LODs of flat grids: 160, 112, 80 and 56 quads a side, 96,000 triangles together.
const std::string& meshBytes() {
    static const std::string bytes = [] {
        tool::MeshFileDescription mesh;
        for (unsigned int side : {160u, 112u, 80u, 56u})
            mesh.lods.push_back({{tool::gridMeshBlock("ground", side, side, 100.0f)}});
        return tool::standardMeshFileBytes(mesh);
    }();
    return bytes;
}

void BM_PlainCopy(benchmark::State& state) {
    const std::string& bytes = meshBytes();
    std::vector<char> target(bytes.size());
    for (auto _ : state) {
        std::memcpy(target.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
}
BENCHMARK(BM_PlainCopy);

void BM_LoadAndUnloadMesh(benchmark::State& state) {
    const std::string& bytes = meshBytes();
    SmartPtr<io::MemStream> stream(new io::MemStream());
    stream->write(bytes.data(), static_cast<unsigned int>(bytes.size()));
    SmartPtr<tarvos::test::FakeRenderer> renderer(new tarvos::test::FakeRenderer());
    rend::renderer = renderer.get();
    for (auto _ : state) {
        stream->seek(io::SEEK_ORIGIN_BEGIN, 0);
        SmartPtr<geom::StandardMeshTemplate> meshTemplate(new geom::StandardMeshTemplate());
        if (!meshTemplate->load(static_cast<io::IMemStream*>(stream.get())) || meshTemplate->getLodCount() != 4)
            state.SkipWithError("the mesh did not load");
        // The unload is timed with the load: the template goes, and the renderer lets its blocks go.
        meshTemplate.reset();
        renderer->calls.clear();
        renderer->vertexBlocks.clear();
        renderer->indexBlocks.clear();
    }
    rend::renderer = nullptr;
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
}
BENCHMARK(BM_LoadAndUnloadMesh);

}  // namespace
