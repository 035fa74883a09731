#pragma once
// A ".font" font: a text file naming a texture and, per character code 0..255, the character's rectangle in
// it; every character is as high as the font.
#include "menu/engine/FontRenderer.h"

#include <array>
#include <memory>

namespace quor::vyne {
class IStream;
}

namespace quor::tal2::menu {

class Texture;

class Tal2FontRenderer : public FontRenderer {
public:
    // A character's rectangle in texture coordinates; all zero for a code the file does not give.
    struct Entry {
        float u = 0, v = 0, du = 0, dv = 0;
    };

    // None when the file is in neither folder or does not read as a font.
    static Tal2FontRenderer* load(const std::string& fileName);
    // Reads the description; none (and no texture kept) when it refuses.
    static Tal2FontRenderer* read(const std::string& name, vyne::IStream& stream);

    ~Tal2FontRenderer() override;

    // Negative codes are taken as code & 0xFF; codes above 255 have no glyph.
    bool charPaint(int character, vyne::PaintData& data) override;
    float height() override { return mLineHeight; }
    bool charMetrics(int character, vyne::CharacterMetrics& metrics) override;

    const Entry& entry(int code) const { return mCharacters[static_cast<std::size_t>(code)]; }
    Texture* texture() const { return mTexture.get(); }

private:
    explicit Tal2FontRenderer(const std::string& name);
    // The table entry of a character, or none.
    const Entry* find(int character) const;

    std::unique_ptr<Texture> mTexture;
    std::array<Entry, 256> mCharacters{};
    float mLineHeight = 0;
    float mUPerPixel = 0, mVPerPixel = 0;
};

}  // namespace quor::tal2::menu
