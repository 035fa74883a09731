// Any text as a menu font: the first byte chooses the reader, even for a ".dif" metrics file (then measured at
// every resolution tier), odd for a ".font" description (without a texture manager its texture refuses, so
// the character lines after it are refused too). Either reads or refuses without a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "menu/System.h"
#include "menu/engine/DifFont.h"
#include "menu/engine/Tal2FontRenderer.h"
#include "tests/support/menu/RecordingSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        quor::font::DifFont font = quor::font::DifFont::fromText("fuzz", text);
        for (int width : {640, 1024, 1152, 1280, 1920, 333}) {
            font.setResolution(width, false);
            for (const auto& [character, glyph] : font.activeGlyphs())
                (void)font.getKernAmount(character, glyph.character);
        }
        return 0;
    }
    quor::vyne::test::MemoryIStream stream(quor::vyne::test::Bytes(data + 1, data + size));
    std::unique_ptr<quor::tal2::menu::Tal2FontRenderer> font(quor::tal2::menu::Tal2FontRenderer::read("fuzz", stream));
    if (font) {
        quor::vyne::CharacterMetrics metrics;
        for (int code : {-23, 0, 65, 255, 256})
            font->charMetrics(code, metrics);
    }
    return 0;
}
