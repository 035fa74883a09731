/*
 * Paints and measures characters by looking up a glyph record and, for painting, turning its texel
 * rectangle into texture coordinates on the sheet. Loading settles the folder first, then fetches
 * the sheet, and the renderer it returns owns both sheet and metrics. Painting and measuring share
 * one code mapping, so both pick the same glyph for a character.
 */
#include "menu/engine/DifFontRenderer.h"

#include "menu/System.h"
#include "menu/engine/FontFiles.h"
#include "menu/engine/Texture.h"

namespace quor::tal2::menu {

namespace {

// -23 & 0xFF is 233; codes of 0 and up pass unchanged.
int characterCode(int character) { return character < 0 ? character & 0xFF : character; }

}  // namespace

DifFontRenderer* DifFontRenderer::load(const std::string& fileName) {
    auto font = std::make_unique<font::DifFont>(fileName);
    std::string folder;
    // The folder asked for the sheet follows the one where the font file was found, language
    // first.
    if (fontFileExists(languageFontPath("Font/", fileName)))
        folder = "font/" + languageStr() + "/";
    else if (fontFileExists(plainFontPath("Font/", fileName)))
        folder = "font/";
    else
        return nullptr;
    Texture* texture = Texture::load((font->baseName() + ".tga").c_str(), folder.c_str(), false);
    if (!texture)
        return nullptr;
    texture->setAlphaOnly(true);
    return new DifFontRenderer(fileName, texture, std::move(font));
}

DifFontRenderer::DifFontRenderer(const std::string& name, Texture* texture, std::unique_ptr<font::DifFont> font)
    : FontRenderer(name), mTexture(texture), mFont(std::move(font)) {}

DifFontRenderer::~DifFontRenderer() = default;

bool DifFontRenderer::charPaint(int character, vyne::PaintData& data) {
    const int code = characterCode(character);
    const font::GlyphMetricEx* glyph = mFont->getGlyph(static_cast<wchar_t>(code));
    if (!glyph)
        return false;
    // A space succeeds without a quad, but only when the font has a glyph for it.
    if (code == 32)
        return true;
    // Left 64 on a sheet 256 wide gives 0.25. A linear texture, or a size of 0 or less, divides by
    // 1 and leaves the edges in texels.
    const auto size = [this](int texels) {
        return mTexture->isLinear() || texels <= 0 ? 1.0f : static_cast<float>(texels);
    };
    const float width = size(mTexture->textureWidth()), height = size(mTexture->textureHeight());
    return mTexture->paint(data, glyph->left / width, glyph->top / height, glyph->right / width,
        glyph->bottom / height);
}

bool DifFontRenderer::charMetrics(int character, vyne::CharacterMetrics& metrics) {
    const font::GlyphMetricEx* glyph = mFont->getGlyph(static_cast<wchar_t>(characterCode(character)));
    if (!glyph)
        return false;
    metrics.before = glyph->before;
    metrics.width = glyph->width;
    metrics.after = glyph->after;
    metrics.height = glyph->height;
    metrics.ascent = glyph->ascent;
    return true;
}

}  // namespace quor::tal2::menu
