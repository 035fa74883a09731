// The render font's seeds: the demo font as the demo root's generator writes it, and forms of it with the
// damage a reader meets (no texture size, CR line ends, a cut glyph list, a header only).
#include "fuzz/Seeds.h"
#include "tools/demo/DemoRoot.h"

namespace tarvos::fuzz::seeds {

std::vector<std::string> fontFiles() {
    quor::tal2::tool::DemoRoot root;
    if (!quor::tal2::tool::buildDemoRoot(TARVOS_DEMO_SOURCES, root))
        return {};
    const std::string demo = root.files.at("font/TARVOS.font");
    std::string noWidth = demo, crlf;
    noWidth.replace(noWidth.find("TextureWidth = 128"), 18, "TextureWidth = 0");
    for (char c : demo) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    const std::size_t glyphs = demo.find("\nA ");
    return {demo, noWidth, crlf, demo.substr(0, glyphs + 6), demo.substr(0, demo.find("\n#") + 1)};
}

}  // namespace tarvos::fuzz::seeds
