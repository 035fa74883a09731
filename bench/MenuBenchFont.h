#pragma once
// The benchmarks' menu font: 64 glyphs from '@' on of 8 x 8 over a 64 x 64 sheet the fake texture manager serves,
// described in a ".font" file on the fake disk.
#include "menu/engine/Tal2FontRenderer.h"
#include "rend/api/ITexture2D.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/rend/FakeDiskFiles.h"
#include "tests/support/menu/FontWriter.h"

#include <cstdio>
#include <memory>

namespace bench {

inline std::unique_ptr<quor::tal2::menu::Tal2FontRenderer> benchFont(tarvos::test::FakeDiskFiles& files,
    tarvos::test::FakeTextureManager& textures, quor::tal2::rend::ITexture* sheet) {
    textures.others["Font/bench.tga"] = quor::tal2::addRefed(sheet);
    textures.images["Font/bench.tga"] = tarvos::test::FakeImage{quor::tal2::rend::TF_ARGB_8888, 64, 64, {}};
    quor::vyne::test::FontDescription description;
    description.texture = "Font/bench.tga";
    description.characterHeight = 8;
    for (int code = 0; code < 64; ++code) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%X", 0x40 + code);
        description.characters.push_back({hex, (code % 8) * 8, (code / 8) * 8, 8});
    }
    files.add("Font/bench.font", quor::vyne::test::writeFontText(description));
    return std::unique_ptr<quor::tal2::menu::Tal2FontRenderer>(quor::tal2::menu::Tal2FontRenderer::load("bench.font"));
}

}  // namespace bench
