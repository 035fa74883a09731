#pragma once
// The demo's menu files as the build wrote them, put on a pixel menu system: the menus under "menu/", their
// pictures solid white, so that the colours painted are the quads' own, and the menus' font.
#include "tests/support/menu/MenuPixels.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tarvos::test {

inline void addBuiltDemoMenus(MenuPixels& pixels) {
    namespace fs = std::filesystem;
    const fs::path menus = fs::path(TARVOS_DEMO_DATA) / "menu";
    for (const auto& entry : fs::recursive_directory_iterator(menus)) {
        if (!entry.is_regular_file())
            continue;
        const std::string name = fs::relative(entry.path(), menus).generic_string();
        if (name.rfind("Texture/", 0) == 0) {
            pixels.picture(name.substr(8), quor::tal2::rend::Color32(255, 255, 255, 255));
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        pixels.file("menu/" + name, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    // The menus' font with its glyph sheet, so that a style paints a text whole.
    const fs::path fonts = fs::path(TARVOS_DEMO_DATA) / "font";
    for (const auto& entry : fs::recursive_directory_iterator(fonts)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        pixels.file("font/" + fs::relative(entry.path(), fonts).generic_string(),
            std::string(std::istreambuf_iterator<char>(in), {}));
    }
}

}  // namespace tarvos::test
