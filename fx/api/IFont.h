#pragma once
// The render font, as far as the tools draw text with it.
#include "core/IBase.h"

#include <string>

namespace quor::tal2::fx {

inline constexpr unsigned int IID_IFont = 80001;

class IFont : public IBase {
public:
    static constexpr unsigned int IID = IID_IFont;

    // One line of text at the screen position in pixels, in the font's scale and colour.
    virtual void draw(float x, float y, const std::string& text) = 0;

protected:
    ~IFont() = default;
};

}  // namespace quor::tal2::fx
