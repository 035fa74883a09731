#pragma once
// Lays out and paints the text of a data in a font; the System keeps one named "System" in font 0. The base
// layout runs left to right and wraps at any character; pen positions snap to whole display pixels.
#include "menu/Object.h"

namespace quor::vyne {

class Data;
struct CharacterMetrics;
struct EffectPipe;
struct Rectangle;

class Style : public Object {
    VYNE_CLASS(Style)

public:
    explicit Style(const char* name = nullptr, int fontHandle = 0);
    ~Style() override;

    const char* name() const override { return mName; }
    bool setName(const char* text) override;
    bool onStream(System& system, Stream& stream) override;

    virtual float characterWidth(System& system, int character) { return characterWidth(system, this, character); }
    virtual float stringWidth(System& system, const char* text) { return stringWidth(system, this, text); }
    virtual float stringWidth(System& system, Data* data, int index) { return stringWidth(system, this, data, index); }
    virtual void onPaint(System& system, Data* data, int index, Rectangle& rectangle, Rectangle* clip,
        EffectPipe& pipe);
    // Menu units to display pixels of the style's font; the default font (0) counts as 1.
    virtual void updateRatio(System& system);
    virtual void offsetRect(Rectangle& quad, CharacterMetrics& metrics, int& x, int& y);
    // Places the quad's top left for the pen (x on the baseline y), snapping x to a display pixel.
    virtual void offsetRect(Rectangle& quad, CharacterMetrics& metrics, float& x, float& y);

    // Nothing without a data; the System's style without a style.
    static void paint(System& system, Style* style, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe, Data* data,
        int index);
    // The advance of a character; in the default font without a style.
    static float characterWidth(System& system, Style* style, int character);
    // Bytes count as signed 8-bit codes; 0 without a style.
    static float stringWidth(System& system, Style* style, const char* text);
    // 0 without a style or a data.
    static float stringWidth(System& system, Style* style, Data* data, int index);
    // Halves round up, and any negative value down.
    static float snap(float value);

    int fontHandle() const { return mFontHandle; }
    float ratio() const { return mRatio; }
    float inverseRatio() const { return mInverseRatio; }

protected:
    static constexpr int kLineFeed = 10;
    static constexpr int kCarriageReturn = 13;
    static constexpr int kSpace = 32;
    static constexpr int kFullStop = 46;

    // What a glyph takes along the line.
    static float advance(const CharacterMetrics& m);
    // Sends the character's quad (white, at the rectangle's depth) down the pipe; its answer.
    bool sendQuad(System& system, EffectPipe& pipe, int character, int position, const Rectangle& quad,
        Rectangle* clip);
    // The character's glyph placed at the pen by offsetRect (which may snap x); the caller moves the pen.
    bool paintSnapped(System& system, EffectPipe& pipe, CharacterMetrics& m, int character, int position, float& x,
        float& baseline, const Rectangle& rectangle, Rectangle* clip);
    // A glyph scaled by s with its left at x + s before, unsnapped; the pen moves over the whole advance.
    bool paintScaled(System& system, EffectPipe& pipe, const CharacterMetrics& m, int character, int position,
        float scale, float& x, float baseline, const Rectangle& rectangle, Rectangle* clip);

private:
    int mFontHandle;
    char* mName;
    float mRatio = 1.0f;
    float mInverseRatio = 1.0f;
};

void registerStyleClasses();

}  // namespace quor::vyne
