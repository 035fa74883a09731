// A device texture's cache entry from any bytes, read as the renderer reads one: a 2D texture rebuilt from
// the entry's header, and the entry loaded into an 8 x 8 texture of two levels (its validation when made,
// the asynchronous load, the end of the load), over the recording device. Whatever is accepted, nothing is
// read past the entry or written past the texture's levels, and every level is unlocked afterwards.
#include "core/ClassManager.h"
#include "fuzz/FuzzSupport.h"
#include "rend/dx8/PCDX8Texture2D.h"
#include "rend/dx8/PCDX8TextureManager.h"
#include "rend/texture/TextureConverter.h"
#include "tests/fakes/FakeCaches.h"
#include "tests/fakes/FakeClasses.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/RecordingDevice.h"
#include "tests/fakes/RecordingDirect3D.h"

#include <cstddef>
#include <cstdint>

using namespace quor::tal2;
using namespace quor::tal2::rend;

namespace {

void setUpOnce() {
    static const bool done = [] {
        std::vector<ClassRegInfo> rows;
        rows.emplace_back(CID_TextureConverter, "quor.tal2.rend.TextureConverter.Standard",
            &standardFactory<TextureConverter>);
        // Registered while it lives: for the whole run.
        static const SmartPtr<tarvos::test::FakeClasses> converter(new tarvos::test::FakeClasses(rows));
        return true;
    }();
    (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    setUpOnce();
    tarvos::test::RecordingDirect3D adapter;
    tarvos::test::RecordingDevice device;
    device.direct3d = &adapter;
    SmartPtr<tarvos::test::FakeRenderer> renderer(new tarvos::test::FakeRenderer());
    renderer->pcRenderer = true;
    renderer->device = &device;
    tarvos::test::FakeCaches caches;
    const std::vector<unsigned char> entry(data, data + size);
    {
        PCDX8TextureManager manager(renderer.get());
        caches.cache->put("fuzz", entry);
        SmartPtr<io::IAsyncStream> file(caches.cache->open("fuzz"));
        SmartPtr<ITexture2D> rebuilt(manager.createTexture(file.get(), "fuzz"));
        if (rebuilt)
            tarvos::fuzz::require(PCDX8TextureManager::validateTextureDimensions(rebuilt->getWidth(),
                                      rebuilt->getHeight()),
                "a rebuilt texture keeps to the dimension rule");
        rebuilt = SmartPtr<ITexture2D>();

        caches.cache->put("fuzz", entry);
        SmartPtr<ITexture2D> texture(manager.createTexture2D(8, 8, 2, TF_ARGB_8888, 0, "fuzz"));
        auto* plain = static_cast<PCDX8Texture2D*>(texture.get());
        plain->unload();
        SmartPtr<io::IAsyncResult> loading(plain->beginLoad());
        if (loading) {
            tarvos::fuzz::require(size >= 24u + 256u + 64u, "a load reads only what the entry holds");
            tarvos::fuzz::require(plain->endLoad(loading.get()), "a started load ends");
        }
        auto* made = dynamic_cast<tarvos::test::RecordingTexture*>(plain->getDX8Texture());
        if (made)
            for (const tarvos::test::RecordingLevel& level : made->levels)
                tarvos::fuzz::require(!level.locked[0], "every level unlocked");
    }
    return 0;
}
