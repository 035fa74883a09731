#pragma once
// Any number of Direct3D lights over OpenGL's eight: a light enabled takes a free OpenGL light and gets its
// settings there; disabled, it remembers the light it held, so enabling it again while that light is still
// free sends nothing but the enable. Also the material, whose specular part follows the specular switch.
#include "platform/host/gl/GlApi.h"
#include "platform/mac/D3D8.h"
#include "platform/mac/dx8/d3d8/DeviceRules.h"
#include "platform/mac/dx8/d3d8/LitProgram.h"

#include <array>

namespace dx8 {

class DeviceLights {
public:
    static constexpr int kLights = kDeviceLights;
    static constexpr int kGlLights = kLightsOnAtOnce;

    explicit DeviceLights(tarvos::host::gl::GlApi& api) : mGl(api) {
        mSlot.fill(kNone);
        mOwner.fill(kNone);
    }

    // view: the matrix the positions and directions are loaded under (they are in world space).
    HRESULT SetLight(DWORD index, const D3DLIGHT8* light, const D3DMATRIX& view);
    HRESULT GetLight(DWORD index, D3DLIGHT8* light) const;
    HRESULT LightEnable(DWORD index, BOOL enable, const D3DMATRIX& view);
    HRESULT GetLightEnable(DWORD index, BOOL* enabled) const;

    // Direct3D's point and spot lights reach no further than their Range, OpenGL's everywhere: a draw whose
    // vertices all lie beyond an enabled light's range (a box in world space) draws without that light, which
    // rangeDone turns on again. limitsRange: whether an enabled light has a range to keep to.
    bool limitsRange() const;
    void leaveOutOfRange(const std::array<float, 3>& low, const std::array<float, 3>& high);
    void rangeDone();
    // Whether an enabled light asks for what OpenGL's lights cannot do, a range or a spot light's cones: the
    // draw goes through the generated lighting program, which the key and parameters describe.
    bool needsProgram() const;
    void describe(LitKey& key) const;
    std::array<Register, 2> programParameters(int slot) const;
    // Every light unset and off, and a material of zeros, as Direct3D starts.
    void reset();
    HRESULT SetMaterial(const D3DMATERIAL8* material);
    HRESULT GetMaterial(D3DMATERIAL8* material) const;
    // D3DRS_SPECULARENABLE.
    void setSpecularEnabled(bool on);
    // What OpenGL's colour material tracks (0: nothing); a change sends the material again, whose colours the
    // tracking overwrote.
    void setColourMaterial(GLenum mode);

private:
    static constexpr int kNone = -1000;

    void MacApplyLightSettings(int index, const D3DMATRIX& view);
    // Material specular and shininess on the faces given: the material's, or black and 0.
    void applySpecular(GLenum faces, bool on);

    tarvos::host::gl::GlApi& mGl;
    std::array<D3DLIGHT8, kLights> mLights{};
    // n while enabled in OpenGL light n; ~n while disabled and n was the last it held; kNone otherwise.
    std::array<int, kLights> mSlot{};
    // The light enabled in each OpenGL light; ~index while free and index held it last; kNone if never used.
    std::array<int, kGlLights> mOwner{};
    std::array<bool, kGlLights> mLeftOut{};
    D3DMATERIAL8 mMaterial{};
    bool mSpecular = false;
    GLenum mColourMaterial = 0;
};

}  // namespace dx8
