/*
 * Shares out OpenGL's few lights among Direct3D's many, keeping its own copy of every light and of
 * the material. LightEnable pairs the two sides through mSlot and mOwner, and SetLight sends
 * settings on at once only for a light that is enabled. Around a draw, leaveOutOfRange may switch
 * off distant lights until rangeDone. Where fixed function cannot match Direct3D, describe and
 * programParameters supply the lighting program, both going by OpenGL light rather than by
 * Direct3D index.
 */
#include "platform/mac/dx8/d3d8/DeviceLights.h"

#include "platform/mac/dx8/d3d8/TextureMatrix.h"

#include <algorithm>
#include <cmath>

namespace dx8 {

namespace {

// Theta in radians to degrees, as single precision.
constexpr float kDegreesPerRadian = 57.295826f;

// OpenGL's one cone for Direct3D's two: cut off at the outer cone (Phi / 2), its exponent fitted so that
// halfway between the cones the light is as strong as Direct3D's falloff makes it there.
struct SpotCone {
    // OpenGL takes 180 as no cone at all, and exponent 0 as even strength, so the defaults suit a
    // point light.
    float cutoff = 180;
    float exponent = 0;
};
SpotCone spotCone(const D3DLIGHT8& light) {
    // Taking the larger angle keeps the outer cone from falling inside the inner one when Theta
    // exceeds Phi.
    const float outer = std::min(std::max(light.Theta, light.Phi) / 2, 1.5707964f);
    const float inner = std::min(light.Theta / 2, outer);
    SpotCone cone{outer * kDegreesPerRadian, 0};
    // With the cones equal, the share below would be 0 / 0; exponent 0 lights the whole cone
    // evenly.
    if (outer - inner < 1e-4f)
        return cone;
    const float middle = (inner + outer) / 2;
    const float share = (std::cos(middle) - std::cos(outer)) / (std::cos(inner) - std::cos(outer));
    const float strength = std::pow(share, light.Falloff > 0 ? light.Falloff : 1.0f);
    // Solves cos(middle)^exponent = strength, within OpenGL's 0 to 128. With Theta 60 and Phi 90
    // degrees, inner is 30, outer 45 and middle 37.5; share is (0.793 - 0.707) / (0.866 - 0.707) =
    // 0.54, and a falloff of 1 gives ln 0.54 / ln 0.793, about 2.6.
    cone.exponent = std::clamp(std::log(strength) / std::log(std::cos(middle)), 0.0f, 128.0f);
    return cone;
}

void setColour(tarvos::host::gl::GlApi& gl, GLenum light, GLenum name, const D3DCOLORVALUE& colour) {
    const float rgba[4] = {colour.r, colour.g, colour.b, colour.a};
    gl.Lightfv(light, name, rgba);
}

}  // namespace

void DeviceLights::reset() {
    // Must run before mOwner is filled again, since mOwner alone tells which OpenGL lights are on.
    for (int slot = 0; slot < kGlLights; ++slot)
        if (mOwner[slot] >= 0)
            mGl.Disable(GL_LIGHT0 + slot);
    // A Type of 0 marks a light as never set; GetLight and LightEnable test for it.
    mLights.fill(D3DLIGHT8{});
    mSlot.fill(kNone);
    mOwner.fill(kNone);
    const D3DMATERIAL8 none{};
    SetMaterial(&none);
}

// Positions and directions are sent under the view passed in, so it must be the current one.
HRESULT DeviceLights::SetLight(DWORD index, const D3DLIGHT8* light, const D3DMATRIX& view) {
    if (index >= kLights || !light)
        return D3DERR_INVALIDCALL;
    mLights[index] = *light;
    if (mSlot[index] >= 0)
        MacApplyLightSettings(static_cast<int>(index), view);
    else
        mSlot[index] = kNone;
    return D3D_OK;
}

HRESULT DeviceLights::GetLight(DWORD index, D3DLIGHT8* light) const {
    if (index >= kLights || !light || mLights[index].Type == 0)
        return D3DERR_INVALIDCALL;
    *light = mLights[index];
    return D3D_OK;
}

// A remembered slot is negative, so a light that is off but still remembered reads as disabled.
HRESULT DeviceLights::GetLightEnable(DWORD index, BOOL* enabled) const {
    if (index >= kLights || !enabled)
        return D3DERR_INVALIDCALL;
    *enabled = mSlot[index] >= 0;
    return D3D_OK;
}

HRESULT DeviceLights::LightEnable(DWORD index, BOOL enable, const D3DMATRIX& view) {
    if (index >= kLights)
        return D3DERR_INVALIDCALL;
    const int light = static_cast<int>(index);
    int& slot = mSlot[index];
    // Light 5 in slot 2 leaves mSlot[5] = ~2 = -3 and mOwner[2] = ~5 = -6. Complementing rather
    // than negating keeps slot 0 and light 0 distinct from their disabled forms.
    if (!enable) {
        if (slot >= 0) {
            mGl.Disable(GL_LIGHT0 + slot);
            mOwner[slot] = ~light;
            slot = ~slot;
        }
        return D3D_OK;
    }
    if (slot >= 0)
        return D3D_OK;
    // Both sides must still agree: another light may have taken the slot since, and its settings
    // would then be in OpenGL. kNone is tested first because its complement is no valid index into
    // mOwner.
    if (slot != kNone && mOwner[~slot] == ~light) {
        slot = ~slot;
        mOwner[slot] = light;
        mGl.Enable(GL_LIGHT0 + slot);
        return D3D_OK;
    }
    // The first slot whose owner is negative wins, even if another light remembers it; that light
    // then fails the check above and is sent in full. With all slots taken the call fails and
    // changes nothing.
    auto free = std::find_if(mOwner.begin(), mOwner.end(), [light](int owner) { return owner == light || owner < 0; });
    if (free == mOwner.end())
        return D3DERR_INVALIDCALL;
    slot = static_cast<int>(free - mOwner.begin());
    *free = light;
    // A light never set is Direct3D's default one.
    if (mLights[index].Type == 0)
        mLights[index] = defaultLight();
    // Needs mSlot already set, as it picks the OpenGL light from there. Enabling comes after, once
    // the settings are in place.
    MacApplyLightSettings(light, view);
    mGl.Enable(GL_LIGHT0 + slot);
    return D3D_OK;
}

// The light must hold a slot, that is, mSlot[index] >= 0. OpenGL transforms a light's position and
// spot direction by the modelview matrix at the moment they are set, hence the view is loaded for
// the calls and the former matrix restored. The matrix mode is left at GL_MODELVIEW.
void DeviceLights::MacApplyLightSettings(int index, const D3DMATRIX& view) {
    const D3DLIGHT8& light = mLights[index];
    const GLenum gl = GL_LIGHT0 + mSlot[index];
    mGl.MatrixMode(GL_MODELVIEW);
    mGl.PushMatrix();
    mGl.LoadMatrixf(kEyeFlip.data());
    mGl.MultMatrixf(&view.m[0][0]);
    setColour(mGl, gl, GL_DIFFUSE, light.Diffuse);
    setColour(mGl, gl, GL_SPECULAR, light.Specular);
    setColour(mGl, gl, GL_AMBIENT, light.Ambient);
    const D3DVECTOR& p = light.Position;
    const D3DVECTOR& d = light.Direction;
    if (light.Type == D3DLIGHT_POINT || light.Type == D3DLIGHT_SPOT) {
        const float position[4] = {p.x, p.y, p.z, 1.0f};
        mGl.Lightfv(gl, GL_POSITION, position);
        const float down[3] = {0.0f, 0.0f, -1.0f};
        const float direction[3] = {d.x, d.y, d.z};
        const bool spot = light.Type == D3DLIGHT_SPOT;
        // A point light sends OpenGL's default direction and an open cone, clearing what a spot
        // light may have left in the same slot.
        mGl.Lightfv(gl, GL_SPOT_DIRECTION, spot ? direction : down);
        const SpotCone cone = spot ? spotCone(light) : SpotCone{};
        mGl.Lightf(gl, GL_SPOT_EXPONENT, cone.exponent);
        mGl.Lightf(gl, GL_SPOT_CUTOFF, cone.cutoff);
        mGl.Lightf(gl, GL_CONSTANT_ATTENUATION, light.Attenuation0);
        mGl.Lightf(gl, GL_LINEAR_ATTENUATION, light.Attenuation1);
        mGl.Lightf(gl, GL_QUADRATIC_ATTENUATION, light.Attenuation2);
    } else if (light.Type == D3DLIGHT_DIRECTIONAL) {
        // Direct3D gives the way the light travels, OpenGL wants the way towards it, with w = 0
        // for infinitely far: a direction of (0, -1, 0) becomes (0, 1, 0, 0).
        const float position[4] = {-d.x, -d.y, -d.z, 0.0f};
        mGl.Lightfv(gl, GL_POSITION, position);
    }
    mGl.PopMatrix();
}

namespace {

// Direct3D's largest range, the square root of the largest float, is no limit.
bool hasRange(const D3DLIGHT8& light) {
    // The largest range is about 1.8e19, so the limit of 1e18 catches it without an exact float
    // comparison.
    return (light.Type == D3DLIGHT_POINT || light.Type == D3DLIGHT_SPOT) && light.Range < 1e18f;
}

}  // namespace

bool DeviceLights::limitsRange() const {
    for (int owner : mOwner)
        if (owner >= 0 && hasRange(mLights[owner]))
            return true;
    return false;
}

// Only OpenGL's switch is turned off; mOwner still counts the light as enabled. Each call needs a
// rangeDone after the draw.
void DeviceLights::leaveOutOfRange(const std::array<float, 3>& low, const std::array<float, 3>& high) {
    for (int slot = 0; slot < kGlLights; ++slot) {
        const int owner = mOwner[slot];
        if (owner < 0 || !hasRange(mLights[owner]))
            continue;
        const D3DLIGHT8& light = mLights[owner];
        const float at[3] = {light.Position.x, light.Position.y, light.Position.z};
        float nearest = 0;
        for (int axis = 0; axis < 3; ++axis) {
            // Distance to the box along one axis, 0 when the light is between its sides. With a
            // box from 0 to 10 and the light at 15, it is 5; if the other axes give 0, nearest is
            // 25, and a range of 4 (16 squared) leaves the light out.
            const float outside = std::max({low[axis] - at[axis], at[axis] - high[axis], 0.0f});
            nearest += outside * outside;
        }
        if (nearest > light.Range * light.Range) {
            mGl.Disable(GL_LIGHT0 + slot);
            mLeftOut[slot] = true;
        }
    }
}

bool DeviceLights::needsProgram() const {
    for (int owner : mOwner)
        if (owner >= 0 && (mLights[owner].Type == D3DLIGHT_SPOT || hasRange(mLights[owner])))
            return true;
    return false;
}

void DeviceLights::describe(LitKey& key) const {
    for (int slot = 0; slot < kGlLights; ++slot) {
        const int owner = mOwner[slot];
        // A free slot gets type 0, which falls through to Off.
        const D3DLIGHTTYPE type = owner >= 0 ? mLights[owner].Type : D3DLIGHTTYPE{};
        key.lights[slot] = type == D3DLIGHT_DIRECTIONAL ? LitKind::Directional
                           : type == D3DLIGHT_POINT     ? LitKind::Point
                           : type == D3DLIGHT_SPOT      ? LitKind::Spot
                                                        : LitKind::Off;
    }
}

std::array<Register, 2> DeviceLights::programParameters(int slot) const {
    const int owner = mOwner[slot];
    if (owner < 0)
        return {};
    const D3DLIGHT8& light = mLights[owner];
    // Capping Phi at pi keeps the half angle within 90 degrees. The cosines run opposite to the
    // angles, so inner is the larger value.
    const float outer = std::cos(std::min(light.Phi, 3.1415927f) / 2);
    const float inner = std::max(std::cos(std::min(light.Theta, light.Phi) / 2), outer);
    // Cones of one angle have no falloff between them: everything inside is lit.
    const float between = inner - outer > 1e-6f ? 1 / (inner - outer) : 1e6f;
    return {Register{light.Range, inner, outer, light.Falloff}, Register{between, 0, 0, 0}};
}

void DeviceLights::rangeDone() {
    for (int slot = 0; slot < kGlLights; ++slot)
        if (mLeftOut[slot]) {
            // Goes by mLeftOut alone, without asking mOwner, so lights should not be disabled
            // between leaveOutOfRange and this call.
            mGl.Enable(GL_LIGHT0 + slot);
            mLeftOut[slot] = false;
        }
}

void DeviceLights::applySpecular(GLenum faces, bool on) {
    const D3DCOLORVALUE& s = mMaterial.Specular;
    const float colour[4] = {s.r, s.g, s.b, s.a};
    const float black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    mGl.Materialfv(faces, GL_SPECULAR, on ? colour : black);
    mGl.Materialf(faces, GL_SHININESS, on ? mMaterial.Power : 0.0f);
}

void DeviceLights::setSpecularEnabled(bool on) {
    mSpecular = on;
    if (on)
        mGl.Enable(GL_COLOR_SUM);
    else
        mGl.Disable(GL_COLOR_SUM);
    applySpecular(GL_FRONT_AND_BACK, on);
}

void DeviceLights::setColourMaterial(GLenum mode) {
    // Returning early spares sending the material again on draws that keep the same mode.
    if (mode == mColourMaterial)
        return;
    mColourMaterial = mode;
    // Tracking goes off first, because OpenGL ignores material calls for a property while it is
    // being tracked.
    mGl.Disable(GL_COLOR_MATERIAL);
    const D3DMATERIAL8 material = mMaterial;
    SetMaterial(&material);
    if (mode) {
        // The mode is chosen before tracking is enabled; the other way round, the current colour
        // would be written into whichever property was tracked before.
        mGl.ColorMaterial(GL_FRONT, mode);
        mGl.Enable(GL_COLOR_MATERIAL);
    }
}

HRESULT DeviceLights::SetMaterial(const D3DMATERIAL8* material) {
    if (!material)
        return D3DERR_INVALIDCALL;
    mMaterial = *material;
    auto send = [this](GLenum name, const D3DCOLORVALUE& c) {
        const float colour[4] = {c.r, c.g, c.b, c.a};
        mGl.Materialfv(GL_FRONT, name, colour);
    };
    send(GL_DIFFUSE, mMaterial.Diffuse);
    send(GL_AMBIENT, mMaterial.Ambient);
    send(GL_EMISSION, mMaterial.Emissive);
    // With a power of 0 OpenGL's highlight would have full strength at every angle facing the
    // light, so black is sent instead.
    applySpecular(GL_FRONT, mSpecular && mMaterial.Power > 0);
    return D3D_OK;
}

HRESULT DeviceLights::GetMaterial(D3DMATERIAL8* material) const {
    if (!material)
        return D3DERR_INVALIDCALL;
    *material = mMaterial;
    return D3D_OK;
}

}  // namespace dx8
