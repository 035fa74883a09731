/*
 * Implements the counted GDI objects and the conversions between Win32 and port colours and
 * rectangles. Selecting an object stores it in the context and returns the one it replaces; a font
 * also writes its family, style and size into the port, where text drawing reads them. A context
 * with nothing selected makes a default from the port's state and keeps it until the context
 * itself is destroyed.
 */
#include "platform/mac/client/GdiObjects.h"

#include "platform/mac/client/FontMetrics.h"

#include <cstdlib>

// 0x000080FF becomes red 0xFFFF, green 0x8080 and blue 0. The factor 257 repeats the byte in both
// halves, so Mac2WinColor gets it back exactly.
RGBColor Win2MacColor(COLORREF colour) {
    return RGBColor{static_cast<std::uint16_t>((colour & 0xFF) * 257),
        static_cast<std::uint16_t>((colour >> 8 & 0xFF) * 257),
        static_cast<std::uint16_t>((colour >> 16 & 0xFF) * 257)};
}

COLORREF Mac2WinColor(const RGBColor& colour) {
    return static_cast<COLORREF>(colour.red >> 8) | static_cast<COLORREF>(colour.green >> 8) << 8 |
           static_cast<COLORREF>(colour.blue >> 8) << 16;
}

MacRect Win2MacRect(const RECT& rect) {
    return MacRect{static_cast<short>(rect.top), static_cast<short>(rect.left), static_cast<short>(rect.bottom),
        static_cast<short>(rect.right)};
}

RECT Mac2WinRect(const MacRect& rect) { return RECT{rect.left, rect.top, rect.right, rect.bottom}; }

// The object may be gone after this, so no member is touched once the count reaches 0; objects
// must come from new.
BOOL GdiShared::Delete() {
    if (--mRefCount == 0)
        delete this;
    return TRUE;
}

// With nothing selected before, the previous brush is the context's own default, whose first
// reference goes with the context.
HGDIOBJ_Mac* HBRUSH_Mac::SelectObject(HDC_Mac* context) {
    HGDIOBJ_Mac* previous = context->GetCurrentBrush();
    context->SetCurrentBrush(this);
    return previous;
}

namespace {

const Pattern& penPattern(int style) {
    switch (style) {
    case 1:
        return kDarkGrayPattern;
    case 2:
        return kLightGrayPattern;
    default:
        return kBlackPattern;
    }
}

constexpr int kBoldWeight = 700;

}  // namespace

HPEN_Mac::HPEN_Mac(short width, const RGBColor& colour, int style)
    : mWidth(width), mColour(colour), mPattern(penPattern(style)) {}

HGDIOBJ_Mac* HPEN_Mac::SelectObject(HDC_Mac* context) {
    HGDIOBJ_Mac* previous = context->GetCurrentPen();
    context->SetCurrentPen(this);
    return previous;
}

HFONT_Mac::HFONT_Mac(int height, int weight, bool italic, bool underline, bool strikeOut, const char* face)
    : mFamily(FontFamilyOf(face)), mSize(static_cast<short>(std::abs(height))),
      mStyle(static_cast<short>(
          (weight == kBoldWeight ? kBoldStyle : 0) | (italic ? kItalicStyle : 0) | (underline ? kUnderlineStyle : 0))),
      mStrikeOut(strikeOut) {}

HGDIOBJ_Mac* HFONT_Mac::SelectObject(HDC_Mac* context) {
    // Must come before the port is written: with no font selected, GetCurrentFont may build the
    // default from the port's old text fields.
    HGDIOBJ_Mac* previous = context->GetCurrentFont();
    context->SetCurrentFont(this);
    GrafPort* port = context->port();
    port->textFont = mFamily;
    port->textFace = mStyle;
    port->textSize = mSize;
    return previous;
}

HDC_Mac::HDC_Mac(GrafPort* port, long value) : mPort(port ? port : GetTheScreenPort()), mValue(value) {}

HDC_Mac::~HDC_Mac() {
    // Only the defaults are released; the context took no reference to the objects selected into
    // it.
    for (GdiShared* made : {static_cast<GdiShared*>(mDefaultFont), static_cast<GdiShared*>(mDefaultBrush),
             static_cast<GdiShared*>(mDefaultPen)}) {
        if (made)
            made->Delete();
    }
}

void HDC_Mac::SetGrafPtr(GrafPort* port) { mPort = port ? port : GetTheScreenPort(); }

HFONT_Mac* HDC_Mac::GetCurrentFont() {
    if (mFont)
        return mFont;
    if (!mDefaultFont) {
        // The height is the ascent times 96 / 72: Geneva at 12 has ascent 11, and 1056 / 72 gives
        // 14. Once made, the default no longer follows the port's fields.
        const FontInfo info = GetFontInfo(mPort->textFont, mPort->textSize);
        const std::string face = FontFamilyName(mPort->textFont).substr(0, 31);
        mDefaultFont = new HFONT_Mac(info.ascent * 96 / 72, mPort->textFace == kBoldStyle ? kBoldWeight : 400,
            mPort->textFace == kItalicStyle, mPort->textFace == kUnderlineStyle, false, face.c_str());
    }
    return mDefaultFont;
}

HBRUSH_Mac* HDC_Mac::GetCurrentBrush() {
    if (mBrush)
        return mBrush;
    if (!mDefaultBrush)
        mDefaultBrush = new HBRUSH_Mac(mPort->penPattern, mPort->foreColor);
    return mDefaultBrush;
}

HPEN_Mac* HDC_Mac::GetCurrentPen() {
    if (mPen)
        return mPen;
    if (!mDefaultPen)
        mDefaultPen = new HPEN_Mac(mPort->penWidth, mPort->foreColor, 0);
    return mDefaultPen;
}

namespace {

HGDIOBJ_Mac* makeStock(int kind) {
    constexpr RGBColor kBlack{0, 0, 0};
    constexpr RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};
    constexpr const Pattern* kBrushPatterns[] = {&kWhitePattern, &kLightGrayPattern, &kGrayPattern, &kDarkGrayPattern,
        &kBlackPattern, &kWhitePattern};
    // The stock brushes are all black and differ only in pattern; kinds 0 and 5 have no set bits,
    // so they paint the port's background colour.
    if (kind >= 0 && kind <= 5)
        return new HBRUSH_Mac(*kBrushPatterns[kind], kBlack);
    if (kind >= 6 && kind <= 8)
        return new HPEN_Mac(kind == 8 ? 0 : 1, kind == 6 ? kWhite : kBlack, 0);
    if ((kind >= 10 && kind <= 14) || kind == 16 || kind == 17) {
        const bool fixedPitch = kind == 10 || kind == 11 || kind == 16;
        return new HFONT_Mac(12, 400, false, false, false, fixedPitch ? "Monaco" : "Arial");
    }
    return nullptr;
}

}  // namespace

HGDIOBJ_Mac* StockObject(int kind) {
    static HGDIOBJ_Mac* stock[18] = {};
    if (kind < 0 || kind >= 18)
        return nullptr;
    // The table keeps the first reference for good. Kinds 9 and 15 have no object and give null
    // each time.
    if (!stock[kind])
        stock[kind] = makeStock(kind);
    return stock[kind];
}
