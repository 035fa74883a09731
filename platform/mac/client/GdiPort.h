#pragma once
// The emulated graphics port: an in-memory surface of 32-bit pixels (0x00RRGGBB) with the drawing state the
// GDI calls use (colours, pen, text font), and the runs of text drawn into it. No glyphs are drawn: a run
// records where its text went.
#include <cstdint>
#include <string>
#include <vector>

struct RGBColor {
    std::uint16_t red;
    std::uint16_t green;
    std::uint16_t blue;
    bool operator==(const RGBColor&) const = default;
};

// Eight rows of eight bits; a set bit paints the foreground colour, a clear one the background.
struct Pattern {
    std::uint8_t rows[8];
};

inline constexpr Pattern kWhitePattern{{0, 0, 0, 0, 0, 0, 0, 0}};
inline constexpr Pattern kLightGrayPattern{{0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22}};
inline constexpr Pattern kGrayPattern{{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}};
inline constexpr Pattern kDarkGrayPattern{{0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD}};
inline constexpr Pattern kBlackPattern{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};

// Top, left, bottom, right; bottom and right are outside.
struct MacRect {
    short top;
    short left;
    short bottom;
    short right;
};

// One TextOutA: the text's left end on its baseline, its width, the font it was drawn with, and the
// strike-out line's height when the font has one (else the baseline).
struct TextRun {
    int x;
    int baseline;
    int width;
    std::string text;
    RGBColor colour;
    short family;
    short size;
    short style;
    bool strikeOut;
    int strikeY;
};

// QuickDraw's text style bits.
inline constexpr short kBoldStyle = 1;
inline constexpr short kItalicStyle = 2;
inline constexpr short kUnderlineStyle = 4;

class GrafPort {
public:
    GrafPort(int width, int height);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    // A new surface of that size (white), keeping the drawing state; nothing when the size is the same.
    void resize(int width, int height);
    // 0 outside the surface.
    std::uint32_t pixel(int x, int y) const;

    // Clipped to the surface.
    void fillRect(const MacRect& rect, const Pattern& pattern);
    void drawLine(int x0, int x1, int y);
    void logText(TextRun run) { mRuns.push_back(std::move(run)); }
    const std::vector<TextRun>& textRuns() const { return mRuns; }

    RGBColor foreColor{0, 0, 0};
    RGBColor backColor{0xFFFF, 0xFFFF, 0xFFFF};
    short penWidth = 1;
    Pattern penPattern = kBlackPattern;
    short textFont = 1;
    short textSize = 12;
    short textFace = 0;

private:
    std::uint32_t packed(const RGBColor& colour) const;

    int mWidth;
    int mHeight;
    std::vector<std::uint32_t> mPixels;
    std::vector<TextRun> mRuns;
};

// The port drawing goes to; a scope makes another current and puts the previous back.
GrafPort* GetPort();
class PortScope {
public:
    explicit PortScope(GrafPort* port);
    ~PortScope();
    PortScope(const PortScope&) = delete;
    PortScope& operator=(const PortScope&) = delete;

private:
    GrafPort* mPrevious;
};

// The main screen's port, made on first need and kept; its size follows the host's main screen.
GrafPort* GetTheScreenPort();
