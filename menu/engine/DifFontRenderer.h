#pragma once
// A ".dif" font: metrics from its DifFont, glyphs from the ".tga" sheet of the same base name, drawn with the
// sheet's alpha in the vertex colour.
#include "menu/engine/DifFont.h"
#include "menu/engine/FontRenderer.h"

#include <memory>

namespace quor::tal2::menu {

class Texture;

class DifFontRenderer : public FontRenderer {
public:
    // None when the sheet cannot be found or loaded; a missing ".dif" gives a font without glyphs.
    static DifFontRenderer* load(const std::string& fileName);

    DifFontRenderer(const std::string& name, Texture* texture, std::unique_ptr<font::DifFont> font);
    ~DifFontRenderer() override;

    // Characters that arrive as signed bytes (-23) are those of 0..255 (233).
    bool charPaint(int character, vyne::PaintData& data) override;
    float height() override { return mFont->lineHeight(); }
    bool charMetrics(int character, vyne::CharacterMetrics& metrics) override;
    float charKerning(int first, int second) override {
        return mFont->getKernAmount(static_cast<wchar_t>(first), static_cast<wchar_t>(second));
    }

    // The resolution scale of the font (the display width over 800).
    float ratio() override { return mFont->scale(); }

    font::DifFont& font() { return *mFont; }
    Texture* texture() const { return mTexture.get(); }

private:
    std::unique_ptr<Texture> mTexture;
    std::unique_ptr<font::DifFont> mFont;
};

}  // namespace quor::tal2::menu
