#pragma once
// The GDI's reference-counted objects: device contexts, brushes, pens and fonts. Each starts with one
// reference and deletes itself when the last is released; stock objects are made once and never freed.
#include "platform/mac/client/GdiPort.h"
#include "platform/mac/Win32Types.h"

#include <string>

using COLORREF = DWORD;

// A COLORREF is 0x00BBGGRR; each byte is a 16-bit component times 257 and back its high byte.
RGBColor Win2MacColor(COLORREF colour);
COLORREF Mac2WinColor(const RGBColor& colour);
MacRect Win2MacRect(const RECT& rect);
RECT Mac2WinRect(const MacRect& rect);

class GdiShared {
public:
    GdiShared() = default;
    GdiShared(const GdiShared&) = delete;
    GdiShared& operator=(const GdiShared&) = delete;

    // The new count.
    int AddRef() { return ++mRefCount; }
    // Releases one reference; TRUE.
    BOOL Delete();
    int refCount() const { return mRefCount; }

protected:
    virtual ~GdiShared() = default;

private:
    int mRefCount = 1;
};

class HDC_Mac;

class HGDIOBJ_Mac : public GdiShared {
public:
    // Makes the object the context's current one of its kind; the previous one.
    virtual HGDIOBJ_Mac* SelectObject(HDC_Mac* context) = 0;
};

class HBRUSH_Mac : public HGDIOBJ_Mac {
public:
    HBRUSH_Mac(const Pattern& pattern, const RGBColor& colour) : mPattern(pattern), mColour(colour) {}
    HGDIOBJ_Mac* SelectObject(HDC_Mac* context) override;
    const Pattern& pattern() const { return mPattern; }
    const RGBColor& colour() const { return mColour; }

private:
    Pattern mPattern;
    RGBColor mColour;
};

class HPEN_Mac : public HGDIOBJ_Mac {
public:
    // Style 1 dashes, 2 dots, any other is solid.
    HPEN_Mac(short width, const RGBColor& colour, int style);
    HGDIOBJ_Mac* SelectObject(HDC_Mac* context) override;
    short width() const { return mWidth; }
    const RGBColor& colour() const { return mColour; }
    const Pattern& pattern() const { return mPattern; }

private:
    short mWidth;
    RGBColor mColour;
    Pattern mPattern;
};

class HFONT_Mac : public HGDIOBJ_Mac {
public:
    // Bold only at weight 700 exactly; the size is the height's absolute value; an unknown face is the
    // application font.
    HFONT_Mac(int height, int weight, bool italic, bool underline, bool strikeOut, const char* face);
    HGDIOBJ_Mac* SelectObject(HDC_Mac* context) override;
    short family() const { return mFamily; }
    short size() const { return mSize; }
    short style() const { return mStyle; }
    bool strikeOut() const { return mStrikeOut; }

private:
    short mFamily;
    short mSize;
    short mStyle;
    bool mStrikeOut;
};

// A device context over a port (null: the screen's). Fonts, brushes and pens selected into it are not
// referenced by it; the defaults it makes on first need are, and go with it.
class HDC_Mac : public GdiShared {
public:
    HDC_Mac(GrafPort* port, long value);

    GrafPort* port() const { return mPort; }
    void SetGrafPtr(GrafPort* port);
    long value() const { return mValue; }

    HFONT_Mac* GetCurrentFont();
    void SetCurrentFont(HFONT_Mac* font) { mFont = font; }
    HBRUSH_Mac* GetCurrentBrush();
    void SetCurrentBrush(HBRUSH_Mac* brush) { mBrush = brush; }
    HPEN_Mac* GetCurrentPen();
    void SetCurrentPen(HPEN_Mac* pen) { mPen = pen; }
    COLORREF GetCurrentTextColor() const { return mTextColour; }
    void SetCurrentTextColor(COLORREF colour) { mTextColour = colour; }
    // Always top-left.
    int GetCurrentTextAlign() const { return 0; }

private:
    ~HDC_Mac() override;

    GrafPort* mPort;
    long mValue;
    HFONT_Mac* mFont = nullptr;
    HFONT_Mac* mDefaultFont = nullptr;
    HBRUSH_Mac* mBrush = nullptr;
    HBRUSH_Mac* mDefaultBrush = nullptr;
    HPEN_Mac* mPen = nullptr;
    HPEN_Mac* mDefaultPen = nullptr;
    COLORREF mTextColour = 0;
};

// The shared stock objects, made on first request: brushes 0 to 5, pens 6 to 8, fonts 10 to 14, 16 and 17.
// Null for other kinds. The caller's reference is not added here.
HGDIOBJ_Mac* StockObject(int kind);
