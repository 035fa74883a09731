#pragma once
// A batch of text kept as a picture: the batch's glyphs drawn once into a texture of the viewport's size and,
// while the batches that follow are the same (their quads, the font's texture, the viewport), only the picture
// drawn again, as one quad over the glyphs' bounds. On a software rasteriser each small glyph quad costs far more
// than its pixels; the picture costs its pixels only. Text whose glyphs pass an alpha test unblended shows the
// same: the picture keeps each glyph pixel's colour and alpha, and its other pixels (alpha 0) fail the same test.
#include "core/SmartPtr.h"

#include <vector>

namespace quor::tal2::rend {
class ITexture;
class ITexture2D;
class IVertexBlock;
}  // namespace quor::tal2::rend

namespace quor::tal2::fx {

class FontPicture {
public:
    FontPicture();
    ~FontPicture();
    FontPicture(const FontPicture&) = delete;
    FontPicture& operator=(const FontPicture&) = delete;

    // Whether the picture shows these quads of the font texture on the current viewport.
    bool shows(const std::vector<unsigned char>& quads, const rend::ITexture* fontTexture) const;
    // Makes the picture of the quads: draws them (drawQuads, which binds its own block and answers whether it
    // drew) into the picture's texture, cleared first, and gives the previous target back; false when no target
    // could be made or nothing was drawn.
    template <class DrawQuads>
    bool make(const std::vector<unsigned char>& quads, const rend::ITexture* fontTexture, DrawQuads drawQuads) {
        if (!beginTarget())
            return false;
        keep(quads, fontTexture);
        const bool drawn = drawQuads();
        endTarget();
        if (!drawn)
            forget();
        return drawn;
    }
    // Draws the picture over the quads' bounds through the block (the font's shared one); false when the block
    // refused.
    bool draw(rend::IVertexBlock& block) const;
    // Forgets the picture (the next batch makes it again).
    void forget() { mQuads.clear(); }

private:
    bool beginTarget();
    // What the picture shows and the quads' bounds.
    void keep(const std::vector<unsigned char>& quads, const rend::ITexture* fontTexture);
    void endTarget();
    // The viewport, which a picture is made for; false unless it starts at the screen's corner.
    static bool viewport(unsigned int (&into)[4]);

    SmartPtr<rend::ITexture2D> mTarget;
    std::vector<unsigned char> mQuads;  // the quads it shows; empty while it shows none
    const rend::ITexture* mFontTexture = nullptr;
    unsigned int mViewport[4] = {0, 0, 0, 0};
    unsigned int mTargetSize[2] = {0, 0};
    // The quads' bounds in whole pixels, within the viewport.
    float mBounds[4] = {0, 0, 0, 0};
    // The target and viewport in effect before the picture's target was bound.
    rend::ITexture* mSavedColour = nullptr;
    rend::ITexture* mSavedDepth = nullptr;
    unsigned int mSavedViewport[4] = {0, 0, 0, 0};
};

}  // namespace quor::tal2::fx
