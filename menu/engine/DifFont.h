#pragma once
// The metrics of one bitmap font from a ".dif" file: each character's place in the glyph sheet and its
// spacing, and a kerning table. The active glyphs are the file's scaled and rounded to whole pixels for the
// screen width in use, so text stays crisp at every supported resolution.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace quor::font {

struct GlyphMetricEx {
    wchar_t character = 0;
    float before = 0, width = 0, after = 0;
    std::uint16_t left = 0, top = 0, right = 0, bottom = 0;
    float ascent = 0;
    float height = 0;
    bool operator==(const GlyphMetricEx&) const = default;
};

// Resolution tiers by screen width: 640 is 1, 800 is 2, ..., 2048 is 8.
using DifFontResolution = int;

class DifFont {
public:
    // Reads "font/<language>/<base name>.dif", else "font/<base name>.dif"; with neither the font is empty.
    explicit DifFont(const std::string& fileName);
    // Parses the text of a ".dif" file; for the readers' tests and fuzzing.
    static DifFont fromText(const std::string& baseName, const std::string& text);

    void setResolution(int screenWidth, bool force);
    // The active record, or none.
    const GlyphMetricEx* getGlyph(wchar_t character) const;
    float getKernAmount(wchar_t first, wchar_t second) const;
    // Neither replaces an entry already there.
    void addGlyph(wchar_t character, const GlyphMetricEx& glyph) { mGlyphs.emplace(character, glyph); }
    void addKerningPair(wchar_t first, wchar_t second, float amount) {
        mKerning.emplace(std::make_pair(first, second), amount);
    }
    // The tier of a width; an unknown width becomes 800.
    static DifFontResolution translateWidth2FontRes(int& width);
    // The glyph size ratios of the scaled tiers, program-wide (the video options set them): 640, 1024, 1152
    // (also 1920 and 2048) and 1280; a font takes a new one when it is set to its tier again by force.
    static float m_fRatio640;
    static float m_fRatio1024;
    static float m_fRatio1152;
    static float m_fRatio1280;
    // The ratio of a scaled tier's width.
    static float tierRatio(int width);

    DifFontResolution resolution() const { return mResolution; }
    float scale() const { return mScale; }
    float lineHeight() const { return mLineHeight; }
    const std::string& baseName() const { return mBaseName; }
    const std::string& fontName() const { return mFontName; }
    unsigned int version() const { return mVersion; }
    const std::map<wchar_t, GlyphMetricEx>& glyphs() const { return mGlyphs; }
    const std::map<wchar_t, GlyphMetricEx>& activeGlyphs() const { return mActiveGlyphs; }

private:
    DifFont() = default;
    void parse(const std::string& text);
    void rebuildGlyphTable(DifFontResolution tier);
    void recalculateMetrics(float glyphScale, float unitFactor);

    std::map<wchar_t, GlyphMetricEx> mGlyphs;
    std::map<wchar_t, GlyphMetricEx> mActiveGlyphs;
    DifFontResolution mResolution = 0;
    float mScale = 1.0f;
    std::map<std::pair<wchar_t, wchar_t>, float> mKerning;
    unsigned int mVersion = 0;
    unsigned int mSizeA = 0, mSizeB = 0;
    std::string mFontName;
    std::string mBaseName;
    float mLineHeight = 0;
};

}  // namespace quor::font
