#pragma once
// A textured rectangle drawn over the screen, placed and sized in fractions of the viewport. It holds one
// reference to its texture (the one it was made with), which its owner gives back through getTexture.
#include "core/Vector.h"

#include <memory>

namespace quor::tal2::rend {

class ITexture2D;

class IOverlayTexture {
public:
    virtual ~IOverlayTexture() = default;

    virtual ITexture2D* getTexture() = 0;
    // Fractions of the viewport.
    virtual void setSize(const Vec2& size) = 0;
    virtual void draw() = 0;
};

// Makes an overlay of the texture at the position and size with the blending mode and alpha; null while the
// renderer has none to offer (a program that draws nothing).
extern std::unique_ptr<IOverlayTexture> (*makeOverlayTexture)(ITexture2D* texture, const Vec2& position,
    const Vec2& size, int blendingMode, float blendingAlpha);

}  // namespace quor::tal2::rend
