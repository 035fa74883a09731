/*
 * Builds a table of 256 glyph rectangles from a font's text description, then paints and measures
 * characters out of that table. The reader takes the text one token at a time and turns pixel
 * figures into texture coordinates with factors derived from the loaded texture. Order in the text
 * therefore matters: the texture must come before the first character line, and a height applies
 * only to the characters that follow it.
 */
#include "menu/engine/Tal2FontRenderer.h"

#include "core/Debug.h"
#include "menu/System.h"
#include "menu/engine/FontFiles.h"
#include "menu/engine/FontTokens.h"
#include "menu/engine/MenuStreams.h"
#include "menu/engine/Texture.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace quor::tal2::menu {

namespace {

// Leading digits as atoi reads them; 0 when there are none, clamped to int.
int readInteger(const char* token) {
    const long value = std::strtol(token, nullptr, 10);
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

// The token after a skipped one, as a number.
bool readSetting(vyne::IStream& stream, char* token, int& value) {
    // The first read passes over the token between the setting's name and its value; the second
    // leaves the value itself in token.
    if (!readTilSpacing(stream, token) || !readTilSpacing(stream, token))
        return false;
    value = readInteger(token);
    return true;
}

}  // namespace

Tal2FontRenderer::Tal2FontRenderer(const std::string& name) : FontRenderer(name) {}

Tal2FontRenderer::~Tal2FontRenderer() = default;

Tal2FontRenderer* Tal2FontRenderer::load(const std::string& fileName) {
    const std::optional<io::GamePath> path = findFontFile(fileName);
    if (!path)
        return nullptr;
    IStream stream(*path);
    Tal2FontRenderer* font = read(fileName, stream);
    if (!font)
        debugError() << "Menu font " << path->str() << " does not read as a font";
    return font;
}

Tal2FontRenderer* Tal2FontRenderer::read(const std::string& name, vyne::IStream& stream) {
    // Held by a unique_ptr so that every early return frees the half-read font together with its
    // texture.
    std::unique_ptr<Tal2FontRenderer> font(new Tal2FontRenderer(name));
    char token[kTokenLength + 1];
    int characterHeight = 0;
    // Running out of text just ends the loop, and whatever was read so far is still returned as a
    // font. Unknown words fall through every branch and are passed over.
    while (readTilSpacing(stream, token)) {
        if (token[0] == '#') {
            if (!skipLine(stream))
                break;
        } else if (std::strcmp(token, "Texture") == 0) {
            if (!readTilSpacing(stream, token) || !readTilSpacing(stream, token))
                break;
            font->mTexture.reset(Texture::load(token, "", false));
            if (!font->mTexture)
                return nullptr;
            const Texture& texture = *font->mTexture;
            // Texture coordinates per image pixel: an image 200 wide in a texture 256 wide has
            // extentU 0.78125, and 0.78125 / 200 = 1/256. For a texture addressed in texels the
            // extent is the image size, so the factor is 1.
            font->mUPerPixel = texture.imageWidth() ? texture.extentU() / static_cast<float>(texture.imageWidth()) : 0;
            font->mVPerPixel =
                texture.imageHeight() ? texture.extentV() / static_cast<float>(texture.imageHeight()) : 0;
        } else if (std::strcmp(token, "CharacterHeight") == 0) {
            if (!readSetting(stream, token, characterHeight))
                break;
        } else if (std::strcmp(token, "Version") == 0) {
            int version = 0;
            if (!readSetting(stream, token, version))
                break;
            if (version != 1)
                return nullptr;
        } else if (token[0] == '0' && token[1] == 'x') {
            if (!font->mTexture)
                return nullptr;
            const long code = std::strtol(token, nullptr, 16);
            // Left, top and width in pixels, in that order; a number that cannot be read counts as
            // 0.
            int place[3] = {0, 0, 0};
            for (int& value : place)
                value = readTilSpacing(stream, token) ? readInteger(token) : 0;
            // A code outside the table is ignored.
            if (code >= 0 && code <= 255)
                font->mCharacters[static_cast<std::size_t>(code)] = {place[0] * font->mUPerPixel,
                    place[1] * font->mVPerPixel, place[2] * font->mUPerPixel, characterHeight * font->mVPerPixel};
            if (!skipLine(stream))
                break;
        }
    }
    // The last height given becomes the line height, while each table entry keeps the height that
    // was in force when its line was read.
    font->mLineHeight = static_cast<float>(characterHeight);
    return font.release();
}

const Tal2FontRenderer::Entry* Tal2FontRenderer::find(int character) const {
    // A character above 127 held in a signed char arrives negative: -23 & 0xFF gives 233. The
    // result is never below 0, so only the upper bound needs a test.
    const int code = character < 0 ? character & 0xFF : character;
    return code <= 255 ? &mCharacters[static_cast<std::size_t>(code)] : nullptr;
}

bool Tal2FontRenderer::charPaint(int character, vyne::PaintData& data) {
    const Entry* e = find(character);
    if (!e || !mTexture)
        return false;
    return mTexture->paint(data, e->u, e->v, e->u + e->du, e->v + e->dv);
}

bool Tal2FontRenderer::charMetrics(int character, vyne::CharacterMetrics& metrics) {
    const Entry* e = find(character);
    if (!e)
        return false;
    metrics.before = 0;
    // Undoes the scaling done while reading, which gives the width in pixels again; the factor is
    // 0 when the image has no width.
    metrics.width = mUPerPixel ? e->du / mUPerPixel : 0;
    metrics.after = 0;
    metrics.height = mLineHeight;
    metrics.ascent = 0;
    return true;
}

}  // namespace quor::tal2::menu
