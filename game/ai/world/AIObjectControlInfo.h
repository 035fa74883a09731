#pragma once
// The control-info part of a player-control object's AI object: where the seat's camera is mounted now (the
// template's measured mount carried by the object), which directions it can turn to within the template's
// yaw and pitch limits, and how far the active camera is turned from its mount. Every answer is computed
// from the current transformations.
#include "core/SmartPtr.h"
#include "game/ai/api/AIPlugInTemplates.h"
#include "game/ai/path/MemoryPool.h"
#include "game/ai/world/AIObjectPlugIn.h"

namespace quor::gw::ai {

class AIObjectControlInfo final : public AIObjectPlugIn {
public:
    AIObjectControlInfo(AIObject* owner, IAIControlInfoTemplate* controlTemplate);

    int getId() const override { return AIOFControlInfo; }
    InformationPlugIn* createInformationPlugIn(unsigned int handle, bool real) override;
    // Lets the template measure the camera mount (again while no camera was found).
    void init() override;

    // The active camera of the object's seat, absolute; the object's own transformation without one.
    quor::tal2::Mat4 getCameraTransformation() const;
    // The mount carried by the object's current transformation.
    void getCameraBaseTransformation(quor::tal2::Mat4& out) const;
    // Where the mount is now: row 3 of the base transformation.
    void getCameraBasePos(quor::tal2::Vec3& out) const;
    // Unit directions, within both limits, the pitch limit only, the yaw limit only.
    bool validateCameraDirection(const quor::tal2::Vec3& direction) const;
    bool validateCameraDirectionPitch(const quor::tal2::Vec3& direction) const;
    bool validateCameraDirectionYaw(const quor::tal2::Vec3& direction) const;
    // Whether the mount can look at the target; false for a target at the mount.
    bool validateCameraDirectionByPos(const quor::tal2::Pos3& target) const;
    // The active camera's yaw (x) and pitch (y) relative to the mount; z is 0.
    void getCameraRelativeRotation(quor::tal2::Vec3& out) const;
    IAIControlInfoTemplate* getTemplate() const { return mTemplate; }

    TARVOS_AI_POOLED;

private:
    quor::tal2::Vec3 lowLimits() const;
    quor::tal2::Vec3 highLimits() const;
    bool pitchValid(const quor::tal2::Mat4& base, const quor::tal2::Vec3& direction) const;
    bool yawValid(const quor::tal2::Mat4& base, const quor::tal2::Vec3& direction) const;

    IAIControlInfoTemplate* mTemplate;
    quor::tal2::SmartPtr<quor::tal2::IBase> mTemplateShare;
};

// Yaw of a direction towards the base's right axis (past +-pi/2 when it points backwards), and its pitch
// below the base's horizon; the dot products are clamped first.
float cameraYaw(const quor::tal2::Mat4& base, const quor::tal2::Vec3& direction);
float cameraPitch(const quor::tal2::Mat4& base, const quor::tal2::Vec3& direction);

}  // namespace quor::gw::ai
