#pragma once
// The render font: a font file's glyphs drawn as screen text through the renderer, in the font's colour.
#include "core/IBase.h"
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
    // One line of text at the screen position in pixels, in the font's scale and colour.
    virtual void draw(float x, float y, const std::string& text) = 0;
    // The height of a line in pixels.
    virtual int getHeight() = 0;
    virtual void setColor(const rend::Color32& colour) = 0;
    virtual rend::Color32 getColor() = 0;
    // The width of the text in pixels.
    virtual float getWidth(const std::string& text) = 0;

protected:
    ~IFont() = default;
};

}  // namespace quor::tal2::fx
