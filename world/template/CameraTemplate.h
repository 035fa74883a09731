#pragma once
// CameraTemplate: the template of cameras, rotational bundles in a vehicle's or soldier's tree that a
// player sees the world from. It says which view modes its cameras allow.
#include "world/api/ICameraObject.h"
#include "world/template/RotationalBundleTemplate.h"

namespace quor::tal2::world {

inline constexpr unsigned int CID_CameraTemplate = 38002;

template <class S>
class SettingRows;

// The settings of a camera template, each with its default; its cameras read them by name.
struct CameraSettings {
    // The seat the cameras belong to; -1: the one of the player control object above them.
    int mPcoId = -1;
    // Kept and written back; nothing acts on it.
    bool mHasTarget = false;
    int mCameraId = 0;
    bool mCVMInside = true;
    bool mCVMChase = true;
    bool mCVMFlyBy = true;
    bool mCVMTrace = false;
    bool mCVMExternTrace = false;
    bool mCVMFrontChase = true;
    // The view turns only while the mouse-look input is held, and swings back when it is let go.
    bool mToggleMouseLook = false;
    // Added to the inside view's position when a camera is asked to use it.
    Vec3 mOutsideHudOffset{0, 0, 0};
};
// In the order of the saved lines.
const SettingRows<CameraSettings>& cameraSettingRows();

class CameraTemplate : public RotationalBundleTemplate, public CameraSettings {
public:
    static IBase* create(unsigned int iid, IBase* outer);

    unsigned int getClassID() const override { return CID_CameraTemplate; }
    IObjectTemplate* queryImplementation(unsigned int templateClassId) override;
    // A Camera on this template; null without the object pool.
    IObject* createObject() override;
    // The rotational bundle's lines, then one line per camera setting that differs from its default.
    bool makeScript(io::IStream* stream) override;

    // Whether the cameras may show the mode (0 counts as CVMInside); false for a value that is no mode.
    bool allowsViewMode(int mode) const;

    const CameraSettings& cameraSettings() const { return *this; }
    CameraSettings& cameraSettings() { return *this; }

protected:
    ~CameraTemplate() override = default;
};

}  // namespace quor::tal2::world
