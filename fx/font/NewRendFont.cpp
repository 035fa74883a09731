/*
 * Loads a bitmap font, measures text and draws it in parts that fit the vertex block the fonts
 * share. The block is made when a font is constructed while a renderer exists and none is there
 * yet, and dropped with the last living font. Loading replaces the metrics, glyphs and texture
 * that measuring and drawing then read, and forgets the picture kept of the last batch.
 */
#include "fx/font/NewRendFont.h"

#include "core/Debug.h"
#include "core/IModule.h"
#include "io/file/File.h"
#include "rend/api/ITexture.h"
#include "rend/api/ITexture2D.h"
#include "rend/api/IRenderer.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace quor::tal2::fx {

namespace {

// The fonts' shared block, released by the last font.
SmartPtr<rend::IVertexBlock>& theSharedBlock() {
    static SmartPtr<rend::IVertexBlock> block;
    return block;
}
int livingFonts = 0;

int clampToInt(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

}  // namespace

NewRendFont::NewRendFont() {
    SmartPtr<rend::IVertexBlock>& shared = theSharedBlock();
    // A font that finds no block, because there was no renderer before or it made none, tries
    // again here.
    if (!shared && rend::renderer) {
        rend::renderer->beginBlockCluster("", 0, 0, "");
        shared.reset(rend::renderer->createVertexBlock(rend::BF_DYNAMIC, kVertexFormat,
            kBlockCharacters * kVerticesPerCharacter));
        rend::renderer->endBlockCluster();
    }
    mBlock = shared;
    ++livingFonts;
}

NewRendFont::~NewRendFont() {
    mBlock.reset();
    if (--livingFonts == 0)
        theSharedBlock().reset();
}

rend::IVertexBlock* NewRendFont::sharedBlock() { return theSharedBlock().get(); }

IBase* NewRendFont::create(unsigned int iid, IBase* outer) { return standardFactory<NewRendFont>(iid, outer); }

bool NewRendFont::load(const std::string& name) {
    const std::optional<io::GamePath> path = io::GamePath::confine(name);
    io::File file;
    if (!path || !file.open(*path, io::FM_OPEN_EXISTING, io::FA_READ))
        return false;
    // The header is read into a copy, so a file that fails here leaves the font's metrics as they
    // were.
    FontMetrics metrics = mMetrics;
    if (!readFontHeader(file, name, metrics))
        return false;
    mMetrics = metrics;
    mPicture.forget();
    readFontGlyphs(file, mMetrics, mGlyphs);

    SmartPtr<rend::ITexture> loaded(rend::textureManager ? rend::textureManager->load(mMetrics.texture) : nullptr);
    if (!loaded) {
        debugError() << name << ": no texture \"" << mMetrics.texture << "\"";
        return false;
    }
    mTexture = addRefed(static_cast<rend::ITexture2D*>(loaded->queryInterface(rend::IID_ITexture2D)));
    return true;
}

int NewRendFont::getWidth(char c) {
    if (c == ' ')
        return mMetrics.spaceWidth;
    const float width = std::trunc(mGlyphs[static_cast<unsigned char>(c)].width);
    // A NaN fails the comparison and counts as 0, as does a width of 1e9 or more, so the cast
    // stays defined. A width of 7.9 with 1 between characters gives 8.
    const long long texels = std::fabs(width) < 1e9f ? static_cast<long long>(width) : 0;
    return clampToInt(mMetrics.betweenWidth + texels);
}

int NewRendFont::getWidth(const std::string& text) {
    long long sum = 0;
    for (char c : text)
        sum += getWidth(c);
    return clampToInt(sum);
}

void NewRendFont::draw(float x, float y, const std::string& text) {
    float penX = x;
    // The pen goes by reference, so each part starts where the one before ended: 2500 characters
    // go as 1024, 1024 and 452.
    for (std::size_t from = 0; from < text.size(); from += kBlockCharacters) {
        const auto length = static_cast<unsigned int>(std::min<std::size_t>(kBlockCharacters, text.size() - from));
        if (!drawPart(penX, y, text.data() + from, length))
            return;
    }
}

}  // namespace quor::tal2::fx
