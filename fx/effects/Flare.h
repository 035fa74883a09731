#pragma once
// Flare: one sprite entry of a lens flare template (a flare or, past the template's flare count, a corona).
// The template owns its entries; the lens flare objects built from it point to them.
#include "core/SmartPtr.h"
#include "core/Vector.h"
#include "rend/api/ITexture.h"

#include <string>

namespace quor::tal2::world {

class LensFlare;

struct Flare {
    static constexpr unsigned int kCorona = 1;

    SmartPtr<rend::ITexture> mTexture;
    LensFlare* mOwner = nullptr;  // the object most recently built from the template; no reference
    int mIndex = 0;
    std::string mName;  // "flare<index>" until a texture is set, then the texture's name
    Vec4 mColor{255.0f, 255.0f, 255.0f, 255.0f};
    Vec4 mColor2{255.0f, 255.0f, 255.0f, 255.0f};
    Vec2 mSize{1.0f, 1.0f};
    Vec2 mSize2{1.0f, 1.0f};
    float mRot = 1.0f;
    unsigned int mFlags = 0;
    float mFadeAngleFactor = 1.0f;
};

}  // namespace quor::tal2::world
