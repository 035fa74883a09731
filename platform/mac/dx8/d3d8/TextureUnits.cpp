/*
 * Mirrors OpenGL's active unit and texture bindings so that redundant calls are dropped.
 * Selecting, binding and deleting update the mirror together with OpenGL, and the queries read it
 * without asking the driver. It stays true only while texture bindings are made through here.
 */
#include "platform/mac/dx8/d3d8/TextureUnits.h"

namespace dx8 {

int TextureUnits::targetIndex(GLenum target) {
    switch (target) {
    case GL_TEXTURE_1D:
        return 0;
    case GL_TEXTURE_2D:
        return 1;
    case GL_TEXTURE_3D:
        return 2;
    case GL_TEXTURE_CUBE_MAP:
        return 3;
    default:
        return -1;
    }
}

void TextureUnits::MacSelectTextureUnit(int unit) {
    // An out-of-range unit is ignored and the active one stays, which keeps mActive a valid index
    // into mBound.
    if (unit == mActive || unit < 0 || unit >= kUnits)
        return;
    mGl.ClientActiveTexture(GL_TEXTURE0 + unit);
    mGl.ActiveTexture(GL_TEXTURE0 + unit);
    mActive = unit;
}

void TextureUnits::MacBindTexture(GLenum target, GLuint name, bool force) {
    int index = targetIndex(target);
    if (index < 0)
        return;
    GLuint& cached = mBound[mActive][index];
    if (force || cached != name)
        mGl.BindTexture(target, name);
    cached = name;
}

void TextureUnits::bindOn(int unit, GLenum target, GLuint name) {
    const int index = targetIndex(target);
    // Compared before switching, so a binding already in place leaves the active unit alone.
    if (index < 0 || unit < 0 || unit >= kUnits || mBound[unit][index] == name)
        return;
    MacSelectTextureUnit(unit);
    // The cache is known to differ here, so the bind can be forced.
    MacBindTexture(target, name, true);
}

GLuint TextureUnits::boundOn(int unit, GLenum target) const {
    const int index = targetIndex(target);
    return index < 0 || unit < 0 || unit >= kUnits ? 0 : mBound[unit][index];
}

GLuint TextureUnits::MacGetTextureBinding(GLenum target) const {
    int index = targetIndex(target);
    return index < 0 ? 0 : mBound[mActive][index];
}

void TextureUnits::MacDeleteTexture(GLuint name) {
    // OpenGL may hand out a deleted name again. If 7 stayed cached, binding a new texture 7 would
    // be skipped as already done.
    for (auto& unit : mBound)
        for (GLuint& bound : unit)
            if (bound == name) {
                bound = 0;
                // Leaves this unit only; the search goes on in the next.
                break;
            }
    mGl.DeleteTextures(1, &name);
}

void TextureUnits::createWhiteTexture() {
    const GLuint previous = MacGetTextureBinding(GL_TEXTURE_2D);
    mGl.GenTextures(1, &mWhite);
    MacBindTexture(GL_TEXTURE_2D, mWhite, false);
    const unsigned char white[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    mGl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    mGl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    mGl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    MacBindTexture(GL_TEXTURE_2D, previous, false);
}

// Sends nothing to OpenGL and forgets the white texture too, so createWhiteTexture has to run
// again afterwards.
void TextureUnits::reset() {
    mActive = 0;
    mBound = {};
    mWhite = 0;
}

}  // namespace dx8
