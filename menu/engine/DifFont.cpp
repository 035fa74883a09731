/*
 * Keeps two glyph tables: the file's own, and the active one that getGlyph() reads. Parsing must
 * be followed by a forced setResolution(), which picks the tier and builds the active table.
 * Glyphs added later show only after the next rebuild.
 */
#include "menu/engine/DifFont.h"

#include "core/StringHelpers.h"
#include "menu/engine/FontFiles.h"

#include <cmath>

namespace quor::font {

namespace {

// glyphScale is only tested against 0; the ratio applied comes from tierRatio(). From 640 to 1280,
// unitFactor is 800 / width, which brings whole pixels back to units of an 800 wide screen.
struct Tier {
    int width;
    float glyphScale, unitFactor;  // 0: the file's glyphs as they are
};

// Widths 1920 and 2048 take 1152's values.
constexpr Tier kTiers[] = {{640, 0.95f, 1.25f}, {800, 0, 0}, {1024, 1.25f, 0.78125f}, {1152, 1.5f, 0.6944444f},
    {1280, 1.5f, 0.625f}, {1600, 0, 0}, {1920, 1.5f, 0.6944444f}, {2048, 1.5f, 0.6944444f}};

// To the nearest whole value, halves up; fmod keeps the sign, so negative values round down.
float roundPixel(float value) { return std::fmod(value, 1.0f) >= 0.5f ? std::floor(value + 1.0f) : std::floor(value); }

}  // namespace

float DifFont::m_fRatio640 = 0.95f;
float DifFont::m_fRatio1024 = 1.25f;
float DifFont::m_fRatio1152 = 1.5f;
float DifFont::m_fRatio1280 = 1.5f;

float DifFont::tierRatio(int width) {
    switch (width) {
    case 640:
        return m_fRatio640;
    case 1024:
        return m_fRatio1024;
    case 1280:
        return m_fRatio1280;
    default:  // 1152, 1920 and 2048
        return m_fRatio1152;
    }
}

DifFont::DifFont(const std::string& fileName) : mBaseName(tal2::extractFileNameWithoutExt(fileName)) {
    std::string text = tal2::menu::readFontText(tal2::menu::languageFontPath("font/", mBaseName + ".dif"));
    if (text.empty())
        text = tal2::menu::readFontText(tal2::menu::plainFontPath("font/", mBaseName + ".dif"));
    // With no text the tables stay empty: getGlyph() gives null and kerning 0.
    if (text.empty())
        return;
    parse(text);
    mResolution = 0;
    setResolution(800, true);
}

DifFont DifFont::fromText(const std::string& baseName, const std::string& text) {
    DifFont font;
    font.mBaseName = baseName;
    font.parse(text);
    font.setResolution(800, true);
    return font;
}

DifFontResolution DifFont::translateWidth2FontRes(int& width) {
    for (int tier = 0; tier < 8; ++tier)
        if (kTiers[tier].width == width)
            return tier + 1;
    width = 800;
    return 2;
}

void DifFont::setResolution(int screenWidth, bool force) {
    // The call may rewrite screenWidth, so the scale below must come after it: 1024 gives 1.28,
    // while an unlisted 1366 becomes 800 and gives 1.
    const DifFontResolution tier = translateWidth2FontRes(screenWidth);
    if (!force && tier == mResolution)
        return;
    mResolution = tier;
    mScale = static_cast<float>(screenWidth) / 800.0f;
    rebuildGlyphTable(tier);
}

void DifFont::rebuildGlyphTable(DifFontResolution tier) {
    mActiveGlyphs.clear();
    const Tier& values = kTiers[tier >= 1 && tier <= 8 ? tier - 1 : 1];
    if (values.glyphScale == 0)
        mActiveGlyphs = mGlyphs;
    else
        recalculateMetrics(tierRatio(values.width), values.unitFactor);
}

void DifFont::recalculateMetrics(float glyphScale, float unitFactor) {
    // At 1024 a width of 10 becomes 12.5, rounds to 13 pixels and is stored as 10.15625.
    const auto scaled = [&](float value) { return unitFactor * roundPixel(glyphScale * value); };
    for (const auto& [character, glyph] : mGlyphs) {
        GlyphMetricEx active = glyph;
        active.before = scaled(glyph.before);
        active.width = scaled(glyph.width);
        active.after = scaled(glyph.after);
        active.ascent = scaled(glyph.ascent);
        // Height comes from the rows in the glyph sheet, not from the record's height field.
        const float rows = static_cast<float>(int(glyph.bottom) - int(glyph.top));
        active.height = scaled(rows);
        // A small ratio can round a low glyph away: 1 row at 0.4 gives 0, so the unscaled 1 is
        // kept.
        if (active.height == 0)
            active.height = rows;
        mActiveGlyphs.emplace(character, active);
    }
}

// The pointer leads into the active table, which a rebuild clears, so do not hold it across
// setResolution().
const GlyphMetricEx* DifFont::getGlyph(wchar_t character) const {
    const auto found = mActiveGlyphs.find(character);
    return found == mActiveGlyphs.end() ? nullptr : &found->second;
}

// The order of the pair matters, and amounts are not scaled by tier.
float DifFont::getKernAmount(wchar_t first, wchar_t second) const {
    const auto found = mKerning.find({first, second});
    return found == mKerning.end() ? 0.0f : found->second;
}

}  // namespace quor::font
