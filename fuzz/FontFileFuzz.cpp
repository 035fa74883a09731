// Render font files (.font) from any bytes, loaded over a font that loaded a small file before, then
// measured and drawn with every byte five times over (in parts of the shared block). A texture without size
// is never taken, whatever the file says.
#include "fuzz/FuzzSupport.h"
#include "fuzz/MemoryFiles.h"
#include "fx/font/NewRendFont.h"
#include "rend/api/IRenderer.h"
#include "rend/api/ITexture.h"
#include "tests/fakes/FakeRenderer.h"

#include <cstddef>
#include <cstdint>
#include <string>

using tarvos::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quor::tal2;
    tarvos::fuzz::MemoryFiles<> files;
    files.add("font/before.font",
        "Texture = before\nTextureWidth = 64\nTextureHeight = 32\nBetweenWidth = 1\nSpaceWidth = 4\nHeight = 8\n"
        "AlphaTest = 1\nAlphaBlend = 0\n#\nA 0 0 7\n");
    files.add("font/fuzz.font", std::string(reinterpret_cast<const char*>(data), size));
    SmartPtr<tarvos::test::FakeRenderer> renderer(new tarvos::test::FakeRenderer());
    tarvos::test::ScopedSlot<rend::IRenderer*> rendererSlot(rend::renderer, renderer.get());
    SmartPtr<tarvos::test::FakeTextureManager> textures(new tarvos::test::FakeTextureManager());
    tarvos::test::ScopedSlot<rend::ITextureManager*> texturesSlot(rend::textureManager, textures.get());

    SmartPtr<fx::NewRendFont> font(new fx::NewRendFont());
    require(font->load("font/before.font"), "the font loads its first file");
    font->load("font/fuzz.font");
    const fx::FontMetrics& after = font->metrics();
    require(after.textureWidth > 0 && after.textureHeight > 0, "a texture without size is never taken");
    std::string every;
    for (int c = 0; c < 256; ++c)
        every.push_back(static_cast<char>(c));
    font->getWidth(every);
    font->setScale(Vec2(3.0f, 0.5f));
    font->draw(1.0f, 2.0f, every + every + every + every + every);
    return 0;
}
