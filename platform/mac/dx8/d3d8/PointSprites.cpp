/*
 * Turns the point render states into OpenGL's point parameters just before a draw. Each value is
 * compared with mSent, the record of what OpenGL was last given, so the two must change together.
 * setVertexSize shares that record with sync, which puts the render state's size back.
 */
#include "platform/mac/dx8/d3d8/PointSprites.h"

#include "platform/mac/dx8/d3d8/RenderStates.h"

#include <algorithm>
#include <bit>

namespace dx8 {

namespace {

float floatState(const RenderStates& states, D3DRENDERSTATETYPE state) {
    // The DWORD carries a float's bits, so they are reinterpreted and not converted: 0x3F800000 is
    // 1.0.
    return std::bit_cast<float>(states.value(state));
}

}  // namespace

void PointSprites::sync(const RenderStates& states, bool transformed, float viewportHeight, bool rowsFromTop,
    int units) {
    setVertexSize(floatState(states, D3DRS_POINTSIZE));
    const float minimum = std::max(floatState(states, D3DRS_POINTSIZE_MIN), 0.0f);
    // The maximum is never below the minimum, nor below 0, so the record's starting -1 cannot
    // match and the first sync sends it.
    const float maximum = std::max(floatState(states, D3DRS_POINTSIZE_MAX), minimum);
    if (minimum != mSent.minimum) {
        mGl.PointParameterf(GL_POINT_SIZE_MIN, minimum);
        mSent.minimum = minimum;
    }
    if (maximum != mSent.maximum) {
        mGl.PointParameterf(GL_POINT_SIZE_MAX, maximum);
        mSent.maximum = maximum;
    }
    // These terms leave the size unscaled at every distance.
    std::array<float, 3> attenuation{1, 0, 0};
    if (states.value(D3DRS_POINTSCALEENABLE) && !transformed && viewportHeight > 0) {
        // The height moves under the root: with height 480 and A = 1, B = C = 0, the term is 1 /
        // 230400 and the size grows 480 times.
        const float square = viewportHeight * viewportHeight;
        attenuation = {floatState(states, D3DRS_POINTSCALE_A) / square, floatState(states, D3DRS_POINTSCALE_B) / square,
            floatState(states, D3DRS_POINTSCALE_C) / square};
    }
    if (attenuation != mSent.attenuation) {
        mGl.PointParameterfv(GL_POINT_DISTANCE_ATTENUATION, attenuation.data());
        mSent.attenuation = attenuation;
    }
    const bool sprite = states.value(D3DRS_POINTSPRITEENABLE) != 0;
    if (sprite != mSent.sprite) {
        if (sprite)
            mGl.Enable(GL_POINT_SPRITE);
        else
            mGl.Disable(GL_POINT_SPRITE);
        // Coordinate replacement belongs to each texture unit, so every unit is selected in turn
        // and the active one restored.
        const int active = mUnits.activeUnit();
        for (int unit = 0; unit < units; ++unit) {
            mUnits.MacSelectTextureUnit(unit);
            mGl.TexEnvi(GL_POINT_SPRITE, GL_COORD_REPLACE, sprite);
        }
        mUnits.MacSelectTextureUnit(active);
        mSent.sprite = sprite;
    }
    // Direct3D's top row is OpenGL's last one, unless the target is drawn upside down in its texture.
    const GLint origin = rowsFromTop ? GL_LOWER_LEFT : GL_UPPER_LEFT;
    // While sprites are off a new origin is neither sent nor recorded, so the next sprite draw
    // still sees the difference.
    if (sprite && origin != mSent.origin) {
        mGl.PointParameterf(GL_POINT_SPRITE_COORD_ORIGIN, static_cast<float>(origin));
        mSent.origin = origin;
    }
}

void PointSprites::setVertexSize(float size) {
    if (size == mSent.size)
        return;
    // OpenGL refuses a size of 0 or less, so 1 is sent; the record keeps the size asked for, so
    // that repeating it sends nothing.
    mGl.PointSize(size > 0 ? size : 1.0f);
    mSent.size = size;
}

}  // namespace dx8
