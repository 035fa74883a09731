#pragma once
// The render font: a font file's glyphs drawn as screen text through the renderer, in the font's scale and
// colour.
#include "core/IBase.h"
#include "core/Vector.h"
#include "rend/api/Color32.h"

#include <string>

namespace quor::tal2::fx {

inline constexpr unsigned int IID_IFont = 80001;
inline constexpr unsigned int CID_NewRendFont = 81003;

class IFont : public IBase {
public:
    static constexpr unsigned int IID = IID_IFont;

    // Reads the font file; false when it cannot be read.
    virtual bool load(const std::string& path) = 0;
    // One line of text with its top-left corner at the screen position in pixels, in the font's scale and colour.
    virtual void draw(float x, float y, const std::string& text) = 0;
    // The height of a line in texels, unscaled.
    virtual int getHeight() = 0;
    // The advance of the text, and of one character, in texels, unscaled.
    virtual int getWidth(const std::string& text) = 0;
    virtual int getWidth(char c) = 0;
    virtual void setScale(const Vec2& scale) = 0;
    virtual Vec2 getScale() = 0;
    virtual void setColor(const rend::Color32& colour) = 0;
    virtual rend::Color32 getColor() = 0;
    // The lines drawn from beginBatch to endBatch reach the screen together at endBatch, in one draw where the
    // font can: nothing else may rely on being drawn between them. A font without batches draws each at once.
    virtual void beginBatch() {}
    virtual void endBatch() {}

protected:
    ~IFont() = default;
};

}  // namespace quor::tal2::fx
