// A terrain's lightmap shadow bits and the object lightmaps' palette from any bytes. The first byte
// chooses: 0 the shadow-bit file ("LightmapShadowBits.lsb"), read record after record into patches as the
// terrain reads it; 1 and 2 the palette as ".pal" or ".act", loaded by the mesh renderer. Each patch that
// took its record answers whether texels anywhere (also outside 0 to 1) are shadowed, and saves to a
// record that loads again to the same bytes.
#include "fuzz/FuzzSupport.h"
#include "geom/meshdraw/StandardMeshRenderer.h"
#include "geom/terrain/patchdraw/PatchCell.h"
#include "fuzz/MemoryFiles.h"
#include "tests/geom/GeomStreams.h"

#include <cstddef>
#include <cstdint>

using namespace quor::tal2;
using namespace quor::tal2::geom;
using tarvos::fuzz::require;

namespace {

// A terrain has at most 64 x 64 patches.
constexpr int kMaxPatches = 4096;

void readShadowBits(const std::string& bytes, std::minstd_rand& random) {
    tarvos::test::ByteStream file(bytes);
    for (int i = 0; i<kMaxPatches&& static_cast<io::IStream*>(file)->getAvailableBytes()> 0; ++i) {
        Patch patch;
        if (!patch.load(file))
            return;
        for (int k = 0; k < 8; ++k) {
            const float u = float(int(random() % 300) - 100) / 100.0f, v = float(int(random() % 300) - 100) / 100.0f;
            patch.getLightmapBit(u, v);
        }
        tarvos::test::ByteStream saved;
        require(patch.save(saved), "a patch saves its bits");
        Patch again;
        require(again.load(tarvos::test::ByteStream(saved.bytes())), "a saved record loads");
        tarvos::test::ByteStream resaved;
        require(again.save(resaved) && resaved.bytes() == saved.bytes(), "a saved record saves the same");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<tarvos::fuzz::ModedInput> input = tarvos::fuzz::splitMode(data, size);
    if (!input)
        return 0;
    if (input->mode % 3 == 0) {
        readShadowBits(input->bytes, input->random);
        return 0;
    }
    tarvos::fuzz::MemoryFiles<> files;
    files.add(input->mode % 3 == 1 ? "ObjectLightmaps/Palette.pal" : "ObjectLightmaps/Palette.act", input->bytes);
    SmartPtr<IBase> made(StandardMeshRenderer::create(IID_IStandardMeshRenderer, nullptr));
    require(made != nullptr, "a mesh renderer");
    static_cast<IStandardMeshRenderer*>(made.get())->loadLightmapPalette();
    return 0;
}
