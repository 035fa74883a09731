#pragma once
// A texture drawn as a screen rectangle placed and sized in fractions of the viewport, added to the screen or
// blended by a constant or the texture's alpha. It holds no reference to its texture. Its six vertices are
// rebuilt only when its place, its size or the viewport changed; its states are set at every draw.
#include "core/SmartPtr.h"
#include "core/Vector.h"
#include "rend/api/IOverlayTexture.h"
#include "rend/api/IRenderer.h"

namespace quor::tal2::rend {

class OverlayTexture final : public IOverlayTexture {
public:
    enum BlendMode : int { OBMAdd = 0, OBMConstantAlpha = 1, OBMTextureAlpha = 2 };

    OverlayTexture(ITexture2D* texture, const Vec2& position, const Vec2& size, BlendMode mode, float alpha);
    ~OverlayTexture() override;

    void draw() override;
    void setPosition(const Vec2& position);
    void setSize(const Vec2& size) override;
    void setBlendingMode(BlendMode mode) { mBlendMode = mode; }
    // Held to 0..1 when it is drawn.
    void setBlendingAlpha(float alpha) { mBlendingAlpha = alpha; }
    ITexture2D* getTexture() override { return mTexture; }

    // The two halves of draw: the states on the pushed level, and the vertices for the current viewport
    // (false when there is no block or it will not lock).
    void initRenderStates();
    bool initVertexBlocks();

private:
    struct Viewport {
        unsigned int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Viewport&) const = default;
    };

    Vec2 mPosition;
    Vec2 mSize;
    BlendMode mBlendMode;
    float mBlendingAlpha;
    SmartPtr<IVertexBlock> mBlock;
    ITexture2D* mTexture;
    bool mSizeChanged = true;
    bool mPositionChanged = true;
    Viewport mViewport;
};

}  // namespace quor::tal2::rend
