#pragma once
// A batch of text kept as a picture: the batch's glyphs drawn once into a texture as large as their bounds and,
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

    // Whether the quads of the font texture on the current viewport are those last remembered.
    bool same(const std::vector<unsigned char>& quads, const rend::ITexture* fontTexture) const;
    // Remembers the quads (no picture of them yet); false when the viewport allows no picture.
    bool remember(const std::vector<unsigned char>& quads, const rend::ITexture* fontTexture);
    // Whether the picture of the remembered quads was made.
    bool made() const { return mMade; }
    // Makes the picture of the remembered quads, given again: draws them, moved by the corner of their bounds,
    // into the picture's texture, cleared first (drawQuads binds its own block, draws the quads and answers
    // whether it drew), and gives the previous target back; false when no target could be made or nothing was
    // drawn. Quads that all lie outside the viewport make an empty picture.
    template <class DrawQuads>
    bool make(std::vector<unsigned char>& quads, DrawQuads drawQuads) {
        mMade = mBounds[2] <= mBounds[0] || mBounds[3] <= mBounds[1];
        if (mMade)
            return true;
        if (!beginTarget()) {
            forget();
            return false;
        }
        moveIntoTarget(quads);
        mMade = drawQuads();
        endTarget();
        if (!mMade)
            forget();
        return mMade;
    }
    // Draws the picture over the quads' bounds through the block (the font's shared one); false when the block
    // refused.
    bool draw(rend::IVertexBlock& block) const;
    // Forgets the quads and their picture.
    void forget() {
        mQuads.clear();
        mMade = false;
    }

private:
    // Binds the picture's target (made or grown to the bounds' size) and clears it.
    bool beginTarget();
    void moveIntoTarget(std::vector<unsigned char>& quads) const;
    void endTarget();
    // The viewport, which a picture is made for; false unless it starts at the screen's corner.
    static bool viewport(unsigned int (&into)[4]);

    SmartPtr<rend::ITexture2D> mTarget;
    std::vector<unsigned char> mQuads;  // the quads remembered; empty while none are
    bool mMade = false;
    const rend::ITexture* mFontTexture = nullptr;
    unsigned int mViewport[4] = {0, 0, 0, 0};
    unsigned int mTargetSize[2] = {0, 0};
    bool mRefused = false;  // the renderer made no target
    // The quads' bounds in whole pixels, within the viewport: left, top, right, bottom.
    float mBounds[4] = {0, 0, 0, 0};
    // The target in effect before the picture's was bound.
    rend::ITexture* mSavedColour = nullptr;
    rend::ITexture* mSavedDepth = nullptr;
};

}  // namespace quor::tal2::fx
