#pragma once
// The engine's bitmap font for screen text: a font file's glyphs drawn as pre-transformed quads, two
// triangles a character, from one vertex block that every font shares; the class the visual effects module
// registers as quor.tal2.fx.Font.NewRend.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "fx/api/IFont.h"
#include "fx/font/FontFile.h"
#include "fx/font/FontPicture.h"

#include <vector>

namespace quor::tal2::rend {
class IVertexBlock;
class ITexture2D;
}  // namespace quor::tal2::rend

namespace quor::tal2::fx {

inline constexpr const char* kNewRendFontClassName = "quor.tal2.fx.Font.NewRend";

class NewRendFont final : public RefCounted<IFont> {
public:
    // Characters one lock of the shared block holds; a longer text is drawn in parts.
    static constexpr unsigned int kBlockCharacters = 1024;
    static constexpr unsigned int kVerticesPerCharacter = 6;
    static constexpr unsigned int kVertexFormat = 1092;
    static constexpr unsigned int kVertexBytes = 28;

    NewRendFont();
    ~NewRendFont() override;

    // The class list's factory: a new font as interface iid (IBase or IFont), or null.
    static IBase* create(unsigned int iid, IBase* outer);

    bool load(const std::string& name) override;
    void draw(float x, float y, const std::string& text) override;
    int getHeight() override { return mMetrics.height; }
    int getWidth(const std::string& text) override;
    int getWidth(char c) override;
    void setScale(const Vec2& scale) override { mScale = scale; }
    Vec2 getScale() override { return mScale; }
    void setColor(const rend::Color32& colour) override { mColor = colour; }
    rend::Color32 getColor() override { return mColor; }
    // A batch gathers its lines' quads and draws them in one call (one a full block); a batch of an alpha-tested
    // font the same as the one before shows the picture that one left (FontPicture.h).
    void beginBatch() override { mBatching = true; }
    void endBatch() override;

    const FontMetrics& metrics() const { return mMetrics; }
    const FontGlyph& glyph(unsigned char c) const { return mGlyphs[c]; }
    rend::ITexture2D* texture() const { return mTexture.get(); }
    // The block every font draws from; null while no font lives (or the renderer made none).
    static rend::IVertexBlock* sharedBlock();

private:
    // Draws up to kBlockCharacters bytes from the pen, which it moves on; false when the block refused.
    bool drawPart(float& penX, float penY, const char* text, unsigned int length);
    // The text's quads from the pen, which it moves on; the count of glyphs written (spaces have none).
    unsigned int writeQuads(void* memory, float& penX, float penY, const char* text, unsigned int length);
    void drawQuads(unsigned int glyphs);
    // The batch's quads drawn and emptied; false when the block refused them.
    bool drawPending();

    Vec2 mScale = Vec2(1.0f, 1.0f);
    float mDepth = 0.0f;
    rend::Color32 mColor = rend::Color32::fromArgb(0xFF000000);
    FontGlyphs mGlyphs{};
    FontMetrics mMetrics;
    SmartPtr<rend::ITexture2D> mTexture;
    SmartPtr<rend::IVertexBlock> mBlock;
    bool mBatching = false;
    std::vector<unsigned char> mBatched;  // the batch's quads, not drawn yet
    FontPicture mPicture;                 // the last batch's
};

}  // namespace quor::tal2::fx
