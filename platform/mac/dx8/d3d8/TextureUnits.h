#pragma once
// The device's texture units: which unit is active and, per unit, the name bound to each texture target, so
// that a binding already made is not sent again. Also the one-texel white texture that enabled stages
// without a texture sample.
#include "platform/host/gl/GlApi.h"

#include <array>

namespace dx8 {

class TextureUnits {
public:
    static constexpr int kUnits = 8;

    explicit TextureUnits(tarvos::host::gl::GlApi& api) : mGl(api) {}

    void MacSelectTextureUnit(int unit);
    // For the four texture targets: glBindTexture when forced or when the active unit holds another name.
    void MacBindTexture(GLenum target, GLuint name, bool force);
    // The name bound on that unit, which becomes the active one only when the binding has to be sent.
    void bindOn(int unit, GLenum target, GLuint name);
    // The name that unit's cache holds for the target; 0 for another target or unit.
    GLuint boundOn(int unit, GLenum target) const;
    // The active unit's cached name; 0 for another target.
    GLuint MacGetTextureBinding(GLenum target) const;
    // Forgets the name in every unit (the first target of each that holds it), then deletes it.
    void MacDeleteTexture(GLuint name);
    int activeUnit() const { return mActive; }

    // Makes the white texel on the active unit, leaving that unit's 2D binding as it was.
    void createWhiteTexture();
    GLuint whiteTexture() const { return mWhite; }
    // The cache back to its start: unit 0 active, nothing bound (a new context).
    void reset();

private:
    static int targetIndex(GLenum target);

    tarvos::host::gl::GlApi& mGl;
    int mActive = 0;
    // Per unit: the names bound to GL_TEXTURE_1D, GL_TEXTURE_2D, GL_TEXTURE_3D, GL_TEXTURE_CUBE_MAP.
    std::array<std::array<GLuint, 4>, kUnits> mBound{};
    GLuint mWhite = 0;
};

}  // namespace dx8
