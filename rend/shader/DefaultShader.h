#pragma once
// The shader of names no handler supplies: one pass of its own 128 x 128 texture, solid in the manager's
// colour (a grid when loaded without one), culling off.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "rend/api/Color32.h"
#include "rend/api/IShader.h"

namespace quor::tal2::rend {

class ITexture2D;

class DefaultShader : public RefCounted<IShader> {
public:
    static constexpr int kTextureSize = 128;

    int getPassCount() override { return 1; }
    bool beginPass(int pass) override;
    void endPass(int pass) override;
    bool isTransparent() override { return false; }
    bool isLoaded() override { return mTexture.get() != nullptr; }
    bool load() override { return load(nullptr); }
    // Fills the texture with the colour, or the grid for null; false when it cannot be made or locked.
    virtual bool load(const Color32* color);

    ITexture2D* getTexture() const { return mTexture.get(); }

private:
    ~DefaultShader() override;

    SmartPtr<ITexture2D> mTexture;
};

}  // namespace quor::tal2::rend
