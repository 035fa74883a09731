/*
 * Keeps the scripted control settings in plain structs and wraps them in a template that a part
 * can read. Scripts fill the structs through the setters; the mask methods turn the chosen inputs
 * into bits, and the 3d kind widens those masks from a second struct of its own. Settings can
 * change at any time, but the two camera matrices are written only by initFromObject, which does
 * nothing once mInitialised is set. Until then they read as identity.
 */
#pragma once
// The control-info templates: which player inputs steer, aim and look (ground vehicles and positions; the 3d
// kind for aircraft adds pitch, roll and throttle), how the bots' controllers react, and how far the camera
// may turn. The camera's mount relative to the object is measured once, from the first object of the kind
// whose seat has a camera.
#include "game/ai/templates/AITemplatePlugIn.h"
#include "io/api/Input.h"

namespace quor::gw::ai {

using PlayerInputMap = quor::tal2::io::PlayerInputMap;

// Apart from the two camera rotations, which are converted and clamped on the way in, the setters
// store these values exactly as given.
struct ControlInfoSettings {
    // Sensitivity, look-ahead and scale each come once per axis; all start at 0, so a script has
    // to set those it wants to have an effect.
    float throttleSensitivity = 0.0f;
    float pitchSensitivity = 0.0f;
    float rollSensitivity = 0.0f;
    float yawSensitivity = 0.0f;
    float throttleLookAhead = 0.0f;
    float pitchLookAhead = 0.0f;
    float rollLookAhead = 0.0f;
    float yawLookAhead = 0.0f;
    float throttleScale = 0.0f;
    float pitchScale = 0.0f;
    float rollScale = 0.0f;
    float yawScale = 0.0f;
    // The look controls have their own set, so looking about can be tuned apart from steering and
    // aiming.
    float lookVerticalSensitivity = 0.0f;
    float lookHorizontalSensitivity = 0.0f;
    float lookVerticalLookAhead = 0.0f;
    float lookHorizontalLookAhead = 0.0f;
    float lookVerticalScale = 0.0f;
    float lookHorizontalScale = 0.0f;
    // The one tuning number here that does not start at 0.
    float maxSpeedBumpinessFallOff = 0.002f;
    // A control left at PINone adds no bit to the masks, so an unset input never shows up as a
    // control in use.
    PlayerInputMap driveThrottleControl = quor::tal2::io::PINone;
    PlayerInputMap driveTurnControl = quor::tal2::io::PINone;
    PlayerInputMap aimVerticalControl = quor::tal2::io::PINone;
    PlayerInputMap aimHorizontalControl = quor::tal2::io::PINone;
    PlayerInputMap lookVerticalControl = quor::tal2::io::PINone;
    PlayerInputMap lookHorizontalControl = quor::tal2::io::PINone;
    // Radians, x yaw and y pitch (z kept, not read).
    quor::tal2::Vec3 cameraRelativeMinRotation{-kCameraHalfTurn, -kCameraHalfTurn, -kCameraHalfTurn};
    // The defaults span the whole range the setters allow. Minimum and maximum are set separately
    // and not compared, so the caller keeps each minimum at or below its maximum.
    quor::tal2::Vec3 cameraRelativeMaxRotation{kCameraHalfTurn, kCameraHalfTurn, kCameraHalfTurn};
};

// The aircraft's further controls; no input until a script names one.
struct ControlInfo3dSettings {
    // Both angles are kept in the unit the caller passes; unlike the camera rotations they are
    // neither converted nor clamped.
    float maxClimbAngle = 0.0f;
    float maxRollAngle = 0.0f;
    // Roll and pitch for driving join the drive mask, throttle and roll for aiming the aim mask.
    PlayerInputMap driveRollControl = quor::tal2::io::PINone;
    PlayerInputMap drivePitchControl = quor::tal2::io::PINone;
    PlayerInputMap aimThrottleControl = quor::tal2::io::PINone;
    PlayerInputMap aimRollControl = quor::tal2::io::PINone;
};

// The bit of a control in a 32-bit mask; none for a control of 32 or more (no input among them).
unsigned int controlBit(int control);

// Two sides in one class: as a plug-in template it sits in a slot of an AITemplateImpl and makes
// parts, and as an IAIControlInfoTemplate it is what such a part reads.
class AITemplateControlInfo : public AITemplatePlugInOf<IAIControlInfoTemplate> {
public:
    // Sets both camera matrices to identity, so reading them before any measuring gives a defined
    // result.
    AITemplateControlInfo();
    ~AITemplateControlInfo() override = default;

    // The new part is handed this template and reads its settings from here, so templates are
    // configured rather than parts.
    AIObjectPlugIn* createPlugIn(AIObject* aiObject) override;
    // The last of the six slots in AITemplateImpl. The 3d kind keeps the same number, so an AI
    // template holds either the plain or the 3d kind, and adding one replaces the other.
    int getId() const override { return 5; }
    // The camera mount of the object's seat: its camera of the lowest id, relative to the object. Without a
    // player-control object or a camera on its seat the template stays unmeasured for the next object.
    void initFromObject(IAIObject* aiObject) override;
    // Tells a measured mount from the identity matrices of a template that has met no camera yet.
    bool isInitialised() const override { return mInitialised; }
    // The masks are virtual, so a caller holding the base class also gets the aircraft's inputs.
    // Two controls mapped to the same input share one bit.
    virtual unsigned int getDriveControls() const;
    virtual unsigned int getAimControls() const;
    // The 3d kind does not override this one: its extra inputs belong to driving and aiming.
    virtual unsigned int getLookControls() const;

    const ControlInfoSettings& settings() const { return mSettings; }
    // Degrees in, radians kept, each clamped to [-pi, pi].
    void setCameraRelativeMinRotationDeg(const quor::tal2::Vec3& degrees);
    // An angle of 120 is kept as about 2.094.
    void setCameraRelativeMaxRotationDeg(const quor::tal2::Vec3& degrees);
    // Answers radians although the setter takes degrees, so a value read here must not be passed
    // straight back to the setter.
    quor::tal2::Vec3 getCameraRelativeMinRotation() const override { return mSettings.cameraRelativeMinRotation; }
    quor::tal2::Vec3 getCameraRelativeMaxRotation() const override { return mSettings.cameraRelativeMaxRotation; }
    // Answers a copy, whereas getCameraReferenceMatrix answers a reference that is valid only as
    // long as the template lives.
    quor::tal2::Mat4 getCameraBaseMatrix() const override { return mCameraBase; }
    const quor::tal2::Mat4& getCameraReferenceMatrix() const { return mCameraReference; }

    void setThrottleSensitivity(float v) { mSettings.throttleSensitivity = v; }
    float getThrottleSensitivity() const { return mSettings.throttleSensitivity; }
    void setPitchSensitivity(float v) { mSettings.pitchSensitivity = v; }
    float getPitchSensitivity() const { return mSettings.pitchSensitivity; }
    void setRollSensitivity(float v) { mSettings.rollSensitivity = v; }
    float getRollSensitivity() const { return mSettings.rollSensitivity; }
    void setYawSensitivity(float v) { mSettings.yawSensitivity = v; }
    float getYawSensitivity() const { return mSettings.yawSensitivity; }
    void setThrottleLookAhead(float v) { mSettings.throttleLookAhead = v; }
    float getThrottleLookAhead() const { return mSettings.throttleLookAhead; }
    void setPitchLookAhead(float v) { mSettings.pitchLookAhead = v; }
    float getPitchLookAhead() const { return mSettings.pitchLookAhead; }
    void setRollLookAhead(float v) { mSettings.rollLookAhead = v; }
    float getRollLookAhead() const { return mSettings.rollLookAhead; }
    void setYawLookAhead(float v) { mSettings.yawLookAhead = v; }
    float getYawLookAhead() const { return mSettings.yawLookAhead; }
    void setThrottleScale(float v) { mSettings.throttleScale = v; }
    float getThrottleScale() const { return mSettings.throttleScale; }
    void setPitchScale(float v) { mSettings.pitchScale = v; }
    float getPitchScale() const { return mSettings.pitchScale; }
    void setRollScale(float v) { mSettings.rollScale = v; }
    float getRollScale() const { return mSettings.rollScale; }
    void setYawScale(float v) { mSettings.yawScale = v; }
    float getYawScale() const { return mSettings.yawScale; }
    void setLookVerticalSensitivity(float v) { mSettings.lookVerticalSensitivity = v; }
    float getLookVerticalSensitivity() const { return mSettings.lookVerticalSensitivity; }
    void setLookHorizontalSensitivity(float v) { mSettings.lookHorizontalSensitivity = v; }
    float getLookHorizontalSensitivity() const { return mSettings.lookHorizontalSensitivity; }
    void setLookVerticalLookAhead(float v) { mSettings.lookVerticalLookAhead = v; }
    float getLookVerticalLookAhead() const { return mSettings.lookVerticalLookAhead; }
    void setLookHorizontalLookAhead(float v) { mSettings.lookHorizontalLookAhead = v; }
    float getLookHorizontalLookAhead() const { return mSettings.lookHorizontalLookAhead; }
    void setLookVerticalScale(float v) { mSettings.lookVerticalScale = v; }
    float getLookVerticalScale() const { return mSettings.lookVerticalScale; }
    void setLookHorizontalScale(float v) { mSettings.lookHorizontalScale = v; }
    float getLookHorizontalScale() const { return mSettings.lookHorizontalScale; }
    void setMaxSpeedBumpinessFallOff(float v) { mSettings.maxSpeedBumpinessFallOff = v; }
    // The float getter that overrides a base interface; the sensitivities, look-aheads and scales
    // are reached through this class or settings().
    float getMaxSpeedBumpinessFallOff() const override { return mSettings.maxSpeedBumpinessFallOff; }
    void setDriveThrottleControl(PlayerInputMap c) { mSettings.driveThrottleControl = c; }
    // Answers the input's number as an int, the same number controlBit shifts by.
    int getDriveThrottleControl() const override { return mSettings.driveThrottleControl; }
    void setDriveTurnControl(PlayerInputMap c) { mSettings.driveTurnControl = c; }
    int getDriveTurnControl() const override { return mSettings.driveTurnControl; }
    void setAimVerticalControl(PlayerInputMap c) { mSettings.aimVerticalControl = c; }
    // The aim and look getters answer the enum itself and override nothing, so they need a pointer
    // to this class.
    PlayerInputMap getAimVerticalControl() const { return mSettings.aimVerticalControl; }
    void setAimHorizontalControl(PlayerInputMap c) { mSettings.aimHorizontalControl = c; }
    PlayerInputMap getAimHorizontalControl() const { return mSettings.aimHorizontalControl; }
    void setLookVerticalControl(PlayerInputMap c) { mSettings.lookVerticalControl = c; }
    PlayerInputMap getLookVerticalControl() const { return mSettings.lookVerticalControl; }
    void setLookHorizontalControl(PlayerInputMap c) { mSettings.lookHorizontalControl = c; }
    PlayerInputMap getLookHorizontalControl() const { return mSettings.lookHorizontalControl; }

private:
    ControlInfoSettings mSettings;
    // The camera's transformation multiplied by the object's inverse; mCameraReference takes the
    // same factors the other way round.
    quor::tal2::Mat4 mCameraBase;
    quor::tal2::Mat4 mCameraReference;
    // Set after both matrices are written and never cleared, so the first mount found stays for
    // the template's life.
    bool mInitialised = false;
};

// Inherits the camera measuring, the slot and the part class from the plain kind, and changes only
// the template kind and the two masks that have further inputs.
class AITemplateControlInfo3d final : public AITemplateControlInfo {
public:
    // Both kinds share getId 5, so this number is what tells them apart.
    int getTemplateKind() const override { return 1; }
    // With throttle on input 1 and pitch on input 4, the others unset, the mask is 2 | 16 = 18.
    unsigned int getDriveControls() const override;
    unsigned int getAimControls() const override;

    // Holds only the additions; the shared values still come from settings().
    const ControlInfo3dSettings& settings3d() const { return mSettings3d; }
    void setMaxClimbAngle(float v) { mSettings3d.maxClimbAngle = v; }
    float getMaxClimbAngle() const { return mSettings3d.maxClimbAngle; }
    void setMaxRollAngle(float v) { mSettings3d.maxRollAngle = v; }
    float getMaxRollAngle() const { return mSettings3d.maxRollAngle; }
    void setDriveRollControl(PlayerInputMap c) { mSettings3d.driveRollControl = c; }
    PlayerInputMap getDriveRollControl() const { return mSettings3d.driveRollControl; }
    void setDrivePitchControl(PlayerInputMap c) { mSettings3d.drivePitchControl = c; }
    PlayerInputMap getDrivePitchControl() const { return mSettings3d.drivePitchControl; }
    void setAimThrottleControl(PlayerInputMap c) { mSettings3d.aimThrottleControl = c; }
    PlayerInputMap getAimThrottleControl() const { return mSettings3d.aimThrottleControl; }
    void setAimRollControl(PlayerInputMap c) { mSettings3d.aimRollControl = c; }
    PlayerInputMap getAimRollControl() const { return mSettings3d.aimRollControl; }

private:
    ControlInfo3dSettings mSettings3d;
};

}  // namespace quor::gw::ai
