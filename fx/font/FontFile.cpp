/*
 * Parses the render font's text description in two steps that share one file position:
 * readFontHeader consumes the nine leading lines, then readFontGlyphs reads glyph lines from there
 * on. The glyph step divides by the texture sizes, so it must follow a header call that returned
 * true. Small readers work on a string_view that shrinks from the front as blanks, keys and
 * numbers are consumed, and they leave the target value alone when a line does not fit.
 */
#include "fx/font/FontFile.h"

#include "core/Debug.h"
#include "io/file/File.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

namespace quor::tal2::fx {

namespace {

constexpr std::size_t kMaxTextureName = 127;

// The cast matters because isspace is undefined for negative values, which a plain char above 127
// can be.
bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

void skipBlanks(std::string_view& text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
}

// "Key = " with any run of blanks around the equals sign; the rest of the line is left in text.
bool matchKey(std::string_view& text, std::string_view key) {
    if (text.substr(0, key.size()) != key)
        return false;
    text.remove_prefix(key.size());
    skipBlanks(text);
    // The equals sign also tells keys with a common start apart: "TextureWidth = 256" passes the
    // prefix test for "Texture" but stops here at the "W".
    if (text.empty() || text.front() != '=')
        return false;
    text.remove_prefix(1);
    skipBlanks(text);
    return true;
}

template <class T>
bool readNumber(std::string_view& text, T& value) {
    skipBlanks(text);
    // from_chars accepts a minus sign but no plus sign, so a plus is skipped by hand.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    T read{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (error != std::errc())
        return false;
    // from_chars also parses "inf" and "nan", which would spread into every coordinate computed
    // from them.
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(read))
            return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    value = read;
    return true;
}

bool readLine(io::File& file, std::string& line) {
    line.clear();
    return file.read(line, '\n');
}

void readInt(const std::string& line, std::string_view key, int& value) {
    std::string_view text(line);
    if (matchKey(text, key))
        readNumber(text, value);
}

void readSwitch(const std::string& line, std::string_view key, bool& value) {
    int number = 0;
    std::string_view text(line);
    if (matchKey(text, key) && readNumber(text, number))
        value = number != 0;
}

void readWord(const std::string& line, std::string_view key, std::string& value) {
    std::string_view text(line);
    if (!matchKey(text, key))
        return;
    std::size_t length = 0;
    while (length < text.size() && !isBlank(text[length]))
        ++length;
    // An empty word keeps the earlier value, and a longer one is cut to 127 characters.
    if (length > 0)
        value = std::string(text.substr(0, std::min(length, kMaxTextureName)));
}

// One glyph line: its byte, then three numbers.
bool readGlyph(const std::string& line, unsigned char& c, float& x0, float& y, float& x1) {
    if (line.empty())
        return false;
    // Taken as unsigned so that it indexes the 256 glyphs directly, from 0 to 255.
    c = static_cast<unsigned char>(line[0]);
    std::string_view text = std::string_view(line).substr(1);
    return readNumber(text, x0) && readNumber(text, y) && readNumber(text, x1);
}

}  // namespace

bool readFontHeader(io::File& file, const std::string& name, FontMetrics& metrics) {
    std::string line;
    int lineNumber = 0;
    // Counts the line even when reading fails, so an error names the line where the value was
    // expected.
    auto next = [&] {
        ++lineNumber;
        return readLine(file, line);
    };
    if (next())
        readWord(line, "Texture", metrics.texture);
    if (next())
        readInt(line, "TextureWidth", metrics.textureWidth);
    if (metrics.textureWidth <= 0) {
        debugError() << name << "(" << lineNumber << "): the texture width " << metrics.textureWidth
                     << " is not positive";
        return false;
    }
    if (next())
        readInt(line, "TextureHeight", metrics.textureHeight);
    if (metrics.textureHeight <= 0) {
        debugError() << name << "(" << lineNumber << "): the texture height " << metrics.textureHeight
                     << " is not positive";
        return false;
    }
    if (next())
        readInt(line, "BetweenWidth", metrics.betweenWidth);
    if (next())
        readInt(line, "SpaceWidth", metrics.spaceWidth);
    if (next())
        readInt(line, "Height", metrics.height);
    if (next())
        readSwitch(line, "AlphaTest", metrics.alphaTest);
    if (next())
        readSwitch(line, "AlphaBlend", metrics.alphaBlend);
    // The ninth line is consumed unread; otherwise the glyph loop would start on it.
    next();
    return true;
}

void readFontGlyphs(io::File& file, const FontMetrics& metrics, FontGlyphs& glyphs) {
    const float width = static_cast<float>(metrics.textureWidth);
    const float height = static_cast<float>(metrics.textureHeight);
    const float band = static_cast<float>(metrics.height) / height;
    // Characters without a line keep zero width but a full band: a height of 16 in a texture 128
    // texels high gives 0.125.
    glyphs.fill(FontGlyph{0.0f, 0.0f, 0.0f, 0.0f, band});
    std::string line;
    unsigned char c = 0;
    float x0 = 0.0f, y = 0.0f, x1 = 0.0f;
    while (readLine(file, line) && readGlyph(line, c, x0, y, x1)) {
        FontGlyph& glyph = glyphs[c];
        // The right column is inclusive, hence the 1: "A 0 0 7" is 8 texels wide, and in a texture
        // 256 wide uRight is 8 / 256 = 0.03125. A later line for the same character replaces the
        // earlier one.
        glyph.width = x1 - x0 + 1.0f;
        glyph.u = x0 / width;
        glyph.v = y / height;
        glyph.uRight = glyph.u + glyph.width / width;
        glyph.vBottom = glyph.v + band;
        if (file.getAvailableBytes() < 2)
            break;
    }
}

}  // namespace quor::tal2::fx
